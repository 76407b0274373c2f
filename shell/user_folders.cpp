#include "shell/user_folders.h"

#include <QByteArray>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

namespace shell {

namespace {

// Found without QSettings or QStandardPaths: asked for a path alone, QSettings already reads the settings
// file, and with it other files of the organisation's name. A relative XDG folder is ignored, as the XDG
// rules say. Without $HOME (a service, a cleared environment) the home folder comes from the password
// database, not from the root folder.
QString xdg_folder(const char* variable, const QString& below_home) {
    const QByteArray xdg = qgetenv(variable);
    if (xdg.startsWith('/')) return QFile::decodeName(xdg);
    QByteArray home = qgetenv("HOME");
    if (home.isEmpty()) {
        if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
            home = user->pw_dir;
    }
    return QFile::decodeName(home) + u'/' + below_home;
}

} // namespace

QString configuration_folder() {
    return xdg_folder("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

} // namespace shell
