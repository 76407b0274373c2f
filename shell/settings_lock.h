#pragma once
// Keeps the writes of several running copies of the program to one settings file apart, without ever
// making a write wait on a copy that is gone.
//
// QSettings guards its read-merge-replace with a lock file beside the settings file (KorvelQ50.conf.lock).
// A copy killed at the wrong moment leaves that file behind, sometimes empty so that it names no process,
// and QSettings then waits about 30 s for it to grow stale. So every write first takes a kernel lock on
// the settings file's folder: the kernel drops it the moment its holder dies, so it is never stale. While
// it is held no other copy can be inside QSettings' write, and any QSettings lock file found then is a
// leftover, removed at once.

#include <QString>

namespace shell {

class SettingsWriteLock {
  public:
    // Waits only for a live copy that is writing (a write takes milliseconds). Where the folder cannot be
    // locked, QSettings' own lock file still keeps writers apart.
    explicit SettingsWriteLock(const QString& settings_file);
    ~SettingsWriteLock();
    SettingsWriteLock(const SettingsWriteLock&) = delete;
    SettingsWriteLock& operator=(const SettingsWriteLock&) = delete;

  private:
    int folder_ = -1;
};

} // namespace shell
