#include "skin/whole_file.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skin {
namespace {

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

std::string system_error() {
    return std::error_code(errno, std::generic_category()).message();
}

WholeFile failed(std::string why) {
    return {{}, std::move(why)};
}

WholeFile too_large(std::size_t max_size) {
    constexpr std::size_t megabyte = 1024 * 1024;
    return {{},
            "the file is too large (over " + std::to_string((max_size + megabyte - 1) / megabyte) + " MB)",
            true};
}

} // namespace

WholeFile read_whole_file(const std::filesystem::path& file, std::size_t max_size) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come; it is refused below.
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) return failed(system_error());
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return failed(system_error());
    if (!S_ISREG(info.st_mode)) return failed("not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > max_size) return too_large(max_size);

    // The size is only a hint: files under /proc say 0 and a file may grow while it is read.
    WholeFile result;
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::array<char, 65536> buffer;
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failed(system_error());
        if (got == 0) return result;
        if (static_cast<std::size_t>(got) > max_size - result.bytes.size()) return too_large(max_size);
        result.bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

} // namespace skin
