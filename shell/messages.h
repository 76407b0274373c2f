#pragma once
// The one way the program tells the user about a failure. The main window shows a modal box; tests record
// the texts, so no test ever waits on a box.

#include <QString>

namespace shell {

class Messages {
  public:
    virtual ~Messages() = default;
    // An error box with one OK button; returns once the user has confirmed it.
    virtual void error(const QString& text) = 0;
};

} // namespace shell
