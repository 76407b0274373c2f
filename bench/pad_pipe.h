#pragma once
// The bench's end of the gamepad that bench/gamepad_shim.cpp plugs into the simulator: the environment
// that loads the shim, and the pipe its button changes go through.

#include "trace_log.h"

#include <QStringList>
#include <QTemporaryDir>

namespace bench {

class PadPipe {
  public:
    // SDL's numbers of the buttons the bench presses.
    static constexpr int a = 0, y = 3, dpad_left = 13, dpad_right = 14;

    explicit PadPipe(const QString& shim);
    ~PadPipe();
    PadPipe(const PadPipe&) = delete;
    PadPipe& operator=(const PadPipe&) = delete;

    // For the program's environment.
    QStringList environment() const;
    // Waits for the program to plug the pad in; false when it did not in time.
    bool connect(int timeout_ms = 10000);
    // Down for `held_ms`, then up: long enough for the program to read it down.
    void press(int button, int held_ms = 50);
    // The pad's changes so far, stamped when each was made.
    Trace log() const;

  private:
    void send(int button, bool down);

    QString shim_;
    QTemporaryDir dir_;
    int fd_ = -1;
};

} // namespace bench
