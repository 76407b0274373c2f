#include "shell/stop_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace shell {
namespace {

// The pipe lives as long as the process: a signal could still arrive while the handlers are being put back.
int pipe_ends[2] = {-1, -1};

void on_signal(int) {
    const int saved_errno = errno;
    const char byte = 1;
    // The pipe is non-blocking: when it is full, a stop is already on its way.
    [[maybe_unused]] const auto written = ::write(pipe_ends[1], &byte, 1);
    errno = saved_errno;
}

} // namespace

StopSignals::StopSignals() {
    if (pipe_ends[0] < 0 && ::pipe2(pipe_ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(pipe_ends[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { stop(); });
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    // Whatever the program was doing (a settings write waiting for its lock, say) carries on as if the
    // signal had not come; the stop follows once control is back in an event loop.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < handled.size(); ++i) {
        ::sigaction(handled[i], nullptr, &previous_[i]);
        if (previous_[i].sa_handler != SIG_IGN) ::sigaction(handled[i], &action, nullptr);
    }
}

StopSignals::~StopSignals() {
    if (!notifier_) return;
    for (std::size_t i = 0; i < handled.size(); ++i)
        ::sigaction(handled[i], &previous_[i], nullptr);
}

void StopSignals::stop() {
    char bytes[64];
    while (::read(pipe_ends[0], bytes, sizeof bytes) > 0) {
    }
    received_ = true;
    // Ends every event loop running: the main one, and any dialog's, also one shown before the main loop.
    QCoreApplication::exit(0);
}

} // namespace shell
