// The program as a desktop process: for each command line, environment and event (a stop signal, the X
// server going away), how it ends, what it prints and how soon. The rows that run the program do so in real
// windows, on the display ctest started or on one of the row's own.

#include "desktop.h"
#include "tests/support/sandbox.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <csignal>
#include <memory>

#include <sys/stat.h>

namespace {

using desktop::Desktop;

// What happens to the running program: nothing, a signal by its number, or the X server going away.
constexpr int no_event = 0;
constexpr int display_gone = -1;

enum class Settings {
    first_run,
    // The choices that start the unit at once, and a high score that must outlive the run.
    stored_choices,
    named_pipe,
};

const QByteArrayList stored_choices_lines = {"[General]", "Skin=1", "SoundMode=0", "SplashScreen=0",
                                             "HiScore1=120"};

struct Case {
    const char* name;
    QStringList arguments = {};
    // "NAME=value" sets a variable, "NAME" alone removes it.
    QStringList environment = {};
    Settings settings = Settings::first_run;
    int event = no_event;
    int status = 0;
    // The start of each line the program prints; "..." lets any further lines follow.
    QStringList out = {};
    QStringList err = {};
    // From the event, or from the start for a run without one.
    int ends_within_ms = 10000;
};

const QString usage = "usage: zendrathon [--check-skin | --help | --version]";
const QStringList no_display = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

const Case cases[] = {
    {.name = "no display", .environment = no_display, .status = 1, .err = {"zendrathon: no display found"}},
    {.name = "a display nobody serves",
     .environment = {"DISPLAY=:1999", "WAYLAND_DISPLAY"},
     .status = 1,
     .err = {"zendrathon: cannot open the display :1999"}},
    // The window places and shapes itself, which only X11 allows it: it runs on X11 wherever there is a
    // display, whatever the desktop's profile asks of Qt programs.
    {.name = "QT_QPA_PLATFORM=wayland with a working display",
     .environment = {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-0"},
     .settings = Settings::stored_choices,
     .event = SIGTERM,
     .ends_within_ms = 5000},
    {.name = "a Wayland session without XWayland",
     .environment = {"DISPLAY", "WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=wayland"},
     .status = 1,
     .err = {"zendrathon: this Wayland session (wayland-0) offers no X display"}},
    {.name = "a platform Qt does not have, by the program's own variable",
     .environment = {"ZENDRATHON_QPA_PLATFORM=nosuch"},
     .status = 1,
     .err = {"zendrathon: cannot start the platform \"nosuch\": "}},
    {.name = "--help", .arguments = {"--help"}, .environment = no_display, .out = {usage, "..."}},
    {.name = "-h", .arguments = {"-h"}, .environment = no_display, .out = {usage, "..."}},
    {.name = "--version",
     .arguments = {"--version"},
     .environment = no_display,
     .out = {"Korvel: Zendrathon (Pentavox) Simulator 5.00"}},
    {.name = "a misspelt option",
     .arguments = {"--check-skins"},
     .environment = no_display,
     .status = 2,
     .err = {"zendrathon: unknown option '--check-skins'", usage, "..."}},
    // The unit runs with a sound output open: starting SDL's audio is when SDL would take these signals.
    {.name = "SIGTERM while the unit runs",
     .settings = Settings::stored_choices,
     .event = SIGTERM,
     .ends_within_ms = 5000},
    {.name = "SIGINT while the unit runs",
     .settings = Settings::stored_choices,
     .event = SIGINT,
     .ends_within_ms = 5000},
    {.name = "SIGHUP while the unit runs",
     .settings = Settings::stored_choices,
     .event = SIGHUP,
     .ends_within_ms = 5000},
    {.name = "SIGTERM while the splash screen waits", .event = SIGTERM, .ends_within_ms = 5000},
    // The program tells the user it cannot read the file, in a box that the signal ends.
    {.name = "SIGTERM with a named pipe for the settings file",
     .settings = Settings::named_pipe,
     .event = SIGTERM,
     .ends_within_ms = 5000},
    {.name = "the X server goes away",
     .settings = Settings::stored_choices,
     .event = display_gone,
     .status = 1,
     .err = {"zendrathon: the connection to the display was lost"},
     .ends_within_ms = 5000},
};

QStringList lines(const QByteArray& output) {
    return QString::fromUtf8(output).split('\n', Qt::SkipEmptyParts);
}

// Each printed line starts with the expected one, and there are no more lines unless "..." allows them.
void expect_lines(const QStringList& printed, const QStringList& expected, const char* channel) {
    const bool more_allowed = !expected.isEmpty() && expected.last() == "...";
    const qsizetype wanted = expected.size() - (more_allowed ? 1 : 0);
    if (more_allowed)
        EXPECT_GE(printed.size(), wanted) << channel << ":\n" << printed.join('\n').toStdString();
    else
        EXPECT_EQ(printed.size(), wanted) << channel << ":\n" << printed.join('\n').toStdString();
    for (qsizetype i = 0; i < std::min(wanted, printed.size()); ++i)
        EXPECT_TRUE(printed[i].startsWith(expected[i]))
            << channel << " line " << i + 1 << ": " << printed[i].toStdString();
}

// An X server of the row's own, to take away under the program.
class OwnDisplay {
  public:
    OwnDisplay() {
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        // Xvfb writes the display's number once it accepts clients.
        QDeadlineTimer deadline(10000);
        while (!server_.canReadLine() && !deadline.hasExpired())
            server_.waitForReadyRead(100);
        name_ = ':' + QString::fromUtf8(server_.readLine()).trimmed();
    }
    ~OwnDisplay() { stop(); }
    const QString& name() const { return name_; }
    void stop() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        server_.waitForFinished(5000);
    }

  private:
    QProcess server_;
    QString name_;
};

// The real-window harness, for the rows that run the program up to its first window.
class Process : public Desktop {
  protected:
    void run_case(const Case& c);
};

void Process::run_case(const Case& c) {
    // A row that failed half-way may have left its program running.
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(5000);
    }
    QTemporaryDir user_home;
    const QString settings_file = user_home.filePath("config/Velmora/KorvelQ50.conf");
    QDir().mkpath(QFileInfo(settings_file).path());
    if (c.settings == Settings::named_pipe) {
        ASSERT_EQ(mkfifo(QFile::encodeName(settings_file).constData(), 0600), 0);
    } else if (c.settings == Settings::stored_choices) {
        QFile file(settings_file);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(stored_choices_lines.join('\n') + '\n');
    }
    std::unique_ptr<OwnDisplay> own_display;
    QFile::remove(trace_path());
    QStringList settings = {"QT_QPA_PLATFORM=xcb", "SDL_AUDIODRIVER=dummy",
                            "ZENDRATHON_TRACE=" + trace_path()};
    if (c.event == display_gone) {
        own_display = std::make_unique<OwnDisplay>();
        ASSERT_NE(own_display->name(), ":") << "Xvfb started";
        settings.append("DISPLAY=" + own_display->name());
    }
    const QProcessEnvironment env =
        test_support::sandboxed_environment(user_home.path(), settings + c.environment);
    const QString display = env.value("DISPLAY");

    program.setProcessEnvironment(env);
    program.setWorkingDirectory(program_dir());
    // As a desktop starts it: a signal the test's own starter ignores is not ignored by the program's.
    program.setChildProcessModifier([] {
        for (const int s : {SIGTERM, SIGINT, SIGHUP})
            std::signal(s, SIG_DFL);
    });
    program.start(program_dir() + "/zendrathon", c.arguments);
    ASSERT_TRUE(program.waitForStarted(5000));
    QElapsedTimer since_event;
    since_event.start();
    if (c.event != no_event) {
        // The start has finished once the event loop has put a window's first paint on the display: the unit
        // running, the splash screen or the message box waiting.
        ASSERT_TRUE(wait_until([&] { return !trace_lines().filter(" paint ").isEmpty(); }, 20000))
            << "the program shows a window on " << display.toStdString() << "; it "
            << (program.state() == QProcess::Running ? "runs" : "has ended") << ", saying:\n"
            << program.readAllStandardError().toStdString();
        since_event.restart();
        if (c.event == display_gone)
            own_display->stop();
        else
            ::kill(static_cast<pid_t>(program.processId()), c.event);
    }
    const bool ended = program.waitForFinished(c.ends_within_ms);
    const qint64 took = since_event.elapsed();
    if (!ended) {
        program.kill();
        program.waitForFinished(5000);
    }
    EXPECT_TRUE(ended) << "still running after " << took << " ms";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit)
        << "ended by a signal, exit code " << program.exitCode();
    EXPECT_EQ(program.exitCode(), c.status);
    expect_lines(lines(program.readAllStandardOutput()), c.out, "standard output");
    expect_lines(lines(program.readAllStandardError()), c.err, "standard error");

    if (c.settings == Settings::named_pipe) {
        struct stat info {};
        EXPECT_TRUE(::stat(QFile::encodeName(settings_file).constData(), &info) == 0 &&
                    S_ISFIFO(info.st_mode))
            << "the named pipe is left as it was";
    } else if (c.settings == Settings::stored_choices) {
        QFile file(settings_file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArrayList after = file.readAll().split('\n');
        for (const QByteArray& value : stored_choices_lines)
            EXPECT_TRUE(after.contains(value)) << value.constData() << " in\n"
                                               << after.join('\n').constData();
    }
}

TEST_F(Process, StartsStopsAndFailsAsOneWithAClearWord) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run_case(c);
    }
}

} // namespace
