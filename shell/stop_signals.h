#pragma once
// SIGTERM (the end of a desktop session, `kill`), SIGINT (Ctrl+C in a terminal) and SIGHUP (the terminal
// closed) end the program as its Exit command does: the event loop stops, and with it any dialog's, and as
// the program returns from main its main window goes, freeing the samples and closing the sound output
// (Snd_Close). The settings are written as they change, so nothing stored is lost.
//
// A signal handler may do next to nothing safely, so it only writes a byte to a pipe; the event loop
// watches the other end and does the rest.

#include <array>
#include <memory>

#include <signal.h>

class QSocketNotifier;

namespace shell {

class StopSignals {
  public:
    // Needs the application object. Installs the handlers, except for a signal ignored from the start (as
    // `nohup` and a shell's background jobs do); the destructor puts back what was there before.
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // A stop signal arrived. One that arrives before the event loop has started ends any dialog that is
    // open then; the program checks this before it starts its loop.
    bool received() const { return received_; }

  private:
    void stop();

    static constexpr std::array<int, 3> handled = {SIGTERM, SIGINT, SIGHUP};

    std::unique_ptr<QSocketNotifier> notifier_;
    // What each handled signal did before.
    std::array<struct sigaction, handled.size()> previous_{};
    bool received_ = false;
};

} // namespace shell
