#include "shell/settings_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace shell {

SettingsWriteLock::SettingsWriteLock(const QString& settings_file) {
    const QString folder = QFileInfo(settings_file).absolutePath();
    // The first write makes the folder; making it here already lets the lock cover that write too.
    QDir().mkpath(folder);
    folder_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) return;
    int locked = -1;
    do {
        locked = ::flock(folder_, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(folder_);
        folder_ = -1;
        return;
    }
    // The second name is the lock QSettings takes while it removes a stale first one.
    for (const char* leftover : {".lock", ".lock.rmlock"})
        QFile::remove(settings_file + QLatin1String(leftover));
}

SettingsWriteLock::~SettingsWriteLock() {
    // Closing the last descriptor releases the lock.
    if (folder_ >= 0) ::close(folder_);
}

} // namespace shell
