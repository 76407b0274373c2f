#pragma once
// Tells when a device file appears in a folder of device files (/dev/input), or its permissions change
// (the system grants the user a newly plugged device a moment after its file appears): the moments to look
// for a new gamepad, so that nothing needs to look while nothing happens. The kernel reports these through
// inotify; the event loop wakes only when it does.

#include <QSocketNotifier>

#include <filesystem>
#include <functional>
#include <memory>

namespace input {

class DeviceWatch {
  public:
    // A folder that cannot be watched (it does not exist) gives a watch that never reports.
    DeviceWatch(const std::filesystem::path& folder, std::function<void()> changed);
    ~DeviceWatch();
    DeviceWatch(const DeviceWatch&) = delete;
    DeviceWatch& operator=(const DeviceWatch&) = delete;

  private:
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace input
