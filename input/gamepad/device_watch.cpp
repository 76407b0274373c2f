#include "input/gamepad/device_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>

namespace input {

DeviceWatch::DeviceWatch(const std::filesystem::path& folder, std::function<void()> changed) {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) return;
    if (inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_ATTRIB | IN_ONLYDIR) < 0) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this, changed = std::move(changed)] {
        // What changed does not matter, only that something did: the reports are read to be done with.
        std::array<char, 4096> reports{};
        while (::read(fd_, reports.data(), reports.size()) > 0) {
        }
        changed();
    });
}

DeviceWatch::~DeviceWatch() {
    notifier_.reset();
    if (fd_ >= 0) ::close(fd_);
}

} // namespace input
