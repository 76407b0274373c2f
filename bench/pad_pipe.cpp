/*
 * Creates a named pipe in a temporary folder and writes gamepad button changes into it as text
 * lines, for a preloaded shim in the child program to read. Use it in order: build the child's
 * environment from environment(), start the child, wait in connect() until the child has opened
 * the pipe, then press buttons. log() reads the log file named in the environment back as a trace
 * of the pad's changes.
 */
#include "pad_pipe.h"

#include "launched.h"

#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

namespace bench {

PadPipe::PadPipe(const QString& shim) : shim_(shim) {
    ::mkfifo(dir_.filePath("pad").toLocal8Bit().constData(), 0600);
}

PadPipe::~PadPipe() {
    if (fd_ >= 0) ::close(fd_);
}

QStringList PadPipe::environment() const {
    return {"LD_PRELOAD=" + shim_, "ZENDRATHON_BENCH_PAD=" + dir_.filePath("pad"),
            "ZENDRATHON_BENCH_PAD_LOG=" + dir_.filePath("log")};
}

bool PadPipe::connect(int timeout_ms) {
    const std::int64_t give_up = monotonic_ns() + std::int64_t{timeout_ms} * 1'000'000;
    // Opening a pipe for writing without waiting fails until its reader has opened it.
    while (fd_ < 0 && monotonic_ns() < give_up) {
        fd_ = ::open(dir_.filePath("pad").toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) QThread::msleep(20);
    }
    return fd_ >= 0;
}

void PadPipe::send(int button, bool down) {
    if (fd_ < 0) return;
    // Each change is one line of button number and state, so button 13 going down sends "13 1\n".
    const std::string line = std::to_string(button) + (down ? " 1\n" : " 0\n");
    // EPIPE means the reader has closed the pipe, so the descriptor is dropped and every later
    // send returns at once.
    if (::write(fd_, line.data(), line.size()) < 0 && errno == EPIPE) {
        ::close(fd_);
        fd_ = -1;
    }
}

void PadPipe::press(int button, int held_ms) {
    send(button, true);
    QThread::msleep(static_cast<unsigned long>(held_ms));
    send(button, false);
}

Trace PadPipe::log() const {
    std::ifstream in(dir_.filePath("log").toStdString());
    return read_trace(in);
}

} // namespace bench
