#pragma once
// Hands a web page, a "mailto:" address or a document to the desktop's default handler. The dialogs and
// the menu open their links through this, so tests can see what would have been opened.

#include <QUrl>

namespace shell {

class DesktopLinks {
  public:
    virtual ~DesktopLinks() = default;
    // Whether a handler was found is not reported: nothing the program does depends on it.
    virtual void open(const QUrl& url) = 0;
};

// The desktop's own handlers (QDesktopServices).
class SystemDesktopLinks final : public DesktopLinks {
  public:
    void open(const QUrl& url) override;
};

} // namespace shell
