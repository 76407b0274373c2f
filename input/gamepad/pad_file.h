#pragma once
// A pad's device file (/dev/input/event<n>), opened beside SDL's own: the kernel makes it readable when the
// pad reports a change, so an idle pad costs the program nothing. What it reports is only read away, to
// know that there was something; SDL reads the change from its own copy.

#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace input {

class PadFile {
  public:
    // A file that cannot be opened (no path, no permission) gives a PadFile that is not open.
    PadFile(const char* path, std::function<void()> news);
    ~PadFile();
    PadFile(const PadFile&) = delete;
    PadFile& operator=(const PadFile&) = delete;

    bool is_open() const { return fd_ >= 0; }
    // Reads away what the pad reported; true when it reported anything. A file that ends or fails (the pad
    // was unplugged) is closed, which counts as news.
    bool drain();
    // Whether news wakes the program; off while it reads anyway.
    void watch(bool on);

  private:
    void close();

    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace input
