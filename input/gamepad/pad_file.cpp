/*
 * Opens the pad's device file read-only and non-blocking and ties a Qt socket notifier to it, so
 * the file turning readable calls the given callback; drain reads until the kernel has nothing
 * left, and watch switches the notifier on or off.
 */
#include "input/gamepad/pad_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace input {

PadFile::PadFile(const char* path, std::function<void()> news) {
    if (!path) return;
    fd_ = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) return;
    // The notifier exists only once the open succeeded, so a file that failed to open has none and
    // watch does nothing on it.
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, std::move(news));
}

PadFile::~PadFile() {
    close();
}

void PadFile::close() {
    // The notifier goes first, so it is gone before its descriptor is closed.
    notifier_.reset();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool PadFile::drain() {
    if (fd_ < 0) return false;
    std::array<char, 1024> reports{};
    bool news = false;
    for (;;) {
        // The bytes read are thrown away; only whether anything came matters.
        const ssize_t got = ::read(fd_, reports.data(), reports.size());
        if (got > 0) {
            news = true;
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && errno == EAGAIN) return news;
        // End of file (got is 0) or any error other than EINTR and EAGAIN closes the file and is
        // reported as news.
        close();
        return true;
    }
}

void PadFile::watch(bool on) {
    if (notifier_) notifier_->setEnabled(on);
}

} // namespace input
