#pragma once
// The program's failure messages as modal error boxes on the desktop.

#include "shell/messages.h"

class QWidget;

namespace shell {

class QtMessages final : public Messages {
  public:
    // The box is centred over parent, or over the screen without one.
    explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}

    void error(const QString& text) override;

  private:
    QWidget* parent_;
};

} // namespace shell
