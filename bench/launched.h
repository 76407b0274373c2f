#pragma once
// A program started for measuring: its own settings folder and timing trace, its processor time and peak
// resident size read from /proc, its windows found and typed on with xdotool. Ended when dropped.

#include "trace_log.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <optional>
#include <string_view>

namespace bench {

// CLOCK_MONOTONIC, the clock of the trace.
std::int64_t monotonic_ns();
QString xdotool(const QStringList& arguments);

class Launched {
  public:
    // `settings`: the lines of the settings file after "[General]"; none for a program without one.
    // `environment`: more of the program's environment, as NAME=value.
    Launched(const QString& executable, const QStringList& arguments, const QStringList& settings,
             const QString& folder, const QStringList& environment = {});
    ~Launched();
    Launched(const Launched&) = delete;
    Launched& operator=(const Launched&) = delete;

    // Just before the program was started.
    std::int64_t started_ns() const { return started_ns_; }
    Trace trace() const;
    // The end of the first paint of a window titled `title`, once it came; none when it did not in time.
    std::optional<std::int64_t> wait_for_paint(std::string_view title, int timeout_ms = 20000) const;
    // Gives the keyboard to the program's visible window titled `title` (Xvfb has no window manager).
    bool focus(const QString& title);
    // User and system processor time so far, in seconds.
    double cpu_seconds() const;
    // VmHWM, in KiB.
    long peak_rss_kib() const;

  private:
    QTemporaryDir home_;
    QProcess process_;
    std::int64_t started_ns_ = 0;
};

} // namespace bench
