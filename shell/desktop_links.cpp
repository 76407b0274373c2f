/*
 * Opens links through QDesktopServices; its return value is dropped.
 */
#include "shell/desktop_links.h"

#include <QDesktopServices>

namespace shell {

void SystemDesktopLinks::open(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

} // namespace shell
