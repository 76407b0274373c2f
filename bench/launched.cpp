/*
 * Runs a program for measurement in a temporary home folder that also holds its timing trace. It
 * runs on X through xcb with dummy sound, and its output is thrown away. The start stamp and the
 * trace share CLOCK_MONOTONIC, so start-up is a paint stamp minus started_ns(). Reads of /proc and
 * calls to xdotool use the live process id, so they only make sense while it runs.
 */
#include "launched.h"

#include "tests/support/sandbox.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <fstream>
#include <sstream>

#include <ctime>
#include <unistd.h>

namespace bench {

std::int64_t monotonic_ns() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

QString xdotool(const QStringList& arguments) {
    QProcess p;
    p.start("xdotool", arguments);
    // If xdotool has not ended within 10 s, whatever it printed so far is returned.
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

Launched::Launched(const QString& executable, const QStringList& arguments, const QStringList& settings,
                   const QString& folder, const QStringList& environment) {
    // With no settings, no settings file is written, as on a first start.
    if (!settings.isEmpty()) test_support::write_settings(home_.path(), settings);
    process_.setProcessEnvironment(test_support::sandboxed_environment(
        home_.path(), QStringList{"ZENDRATHON_TRACE=" + home_.filePath("trace"), "QT_QPA_PLATFORM=xcb",
                                  "SDL_AUDIODRIVER=dummy"} +
                          environment));
    process_.setWorkingDirectory(folder);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    // Stamped before start(), so the start-up span includes creating the process.
    started_ns_ = monotonic_ns();
    process_.start(executable, arguments);
    process_.waitForStarted(5000);
}

Launched::~Launched() {
    process_.kill();
    process_.waitForFinished(5000);
}

Trace Launched::trace() const {
    std::ifstream in(home_.filePath("trace").toStdString());
    return read_trace(in);
}

std::optional<std::int64_t> Launched::wait_for_paint(std::string_view title, int timeout_ms) const {
    const std::int64_t give_up = monotonic_ns() + std::int64_t{timeout_ms} * 1'000'000;
    // Stops early when the program has exited, since no paint can come any more.
    while (monotonic_ns() < give_up && process_.state() == QProcess::Running) {
        if (const auto painted = first_paint(trace(), title)) return painted;
        // Polling only decides when to look: the time taken is the one the program wrote.
        QThread::msleep(20);
    }
    return std::nullopt;
}

bool Launched::focus(const QString& title) {
    const QStringList windows =
        xdotool({"search", "--onlyvisible", "--pid", QString::number(process_.processId())})
            .split('\n', Qt::SkipEmptyParts);
    for (const QString& w : windows) {
        // Matches by prefix and focuses only the first matching window.
        if (xdotool({"getwindowname", w}).startsWith(title)) {
            xdotool({"windowfocus", "--sync", w});
            return true;
        }
    }
    return false;
}

double Launched::cpu_seconds() const {
    std::ifstream in("/proc/" + std::to_string(process_.processId()) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fields after the command name, which may hold spaces, begin with the state (field 3); user and
    // system time are fields 14 and 15.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    // Drops fields 3 to 13, eleven in all, leaving 14 and 15 next.
    for (int i = 3; i < 14; ++i)
        fields >> field;
    long long user = 0, system = 0;
    fields >> user >> system;
    // Ticks to seconds, e.g. 250 ticks at 100 per second is 2.5 s.
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long Launched::peak_rss_kib() const {
    std::ifstream in("/proc/" + std::to_string(process_.processId()) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    return 0;
}

} // namespace bench
