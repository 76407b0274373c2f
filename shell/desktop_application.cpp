#include "shell/desktop_application.h"

#include <QGuiApplication>
#include <QMessageLogContext>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace shell {
namespace {

// A message Qt gave while the display was being opened, to pass on once it is open.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::string program_name;
QtMessageHandler previous_handler = nullptr;
std::mutex held_mutex;
std::vector<HeldMessage> held;
std::atomic<bool> opening{false};
std::atomic<xcb_connection_t*> x11_connection{nullptr};

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

[[noreturn]] void end_with(const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", program_name.c_str(), line.c_str());
    std::fflush(stderr);
    // Nothing is left to save: the settings are written as they change. Running the destructors of a
    // program whose windows are still up is what could go wrong now.
    std::_Exit(1);
}

// The window places, parks and shapes itself, which a Wayland session allows only to X11 clients: the
// program runs on X11 (XWayland in a Wayland session) whatever QT_QPA_PLATFORM says, since desktop profiles
// often set it for every program. ZENDRATHON_QPA_PLATFORM names another of Qt's platforms to try instead.
void choose_platform() {
    const std::string own = environment("ZENDRATHON_QPA_PLATFORM");
    const bool x11 = !environment("DISPLAY").empty();
    const bool wayland = !environment("WAYLAND_DISPLAY").empty();
    if (!own.empty())
        setenv("QT_QPA_PLATFORM", own.c_str(), 1);
    else if (x11 || wayland)
        setenv("QT_QPA_PLATFORM", "xcb", 1);
}

bool held_message_contains(const char* text) {
    const std::lock_guard lock(held_mutex);
    for (const HeldMessage& m : held)
        if (m.text.contains(QLatin1String(text))) return true;
    return false;
}

// What Qt itself said first about the platform it could not start, in one line.
std::string first_held_words() {
    const std::lock_guard lock(held_mutex);
    for (const HeldMessage& m : held)
        if (m.type != QtDebugMsg && m.type != QtInfoMsg) return m.text.simplified().toStdString();
    return "the window system could not be started";
}

std::string cannot_open() {
    const std::string platform = environment("QT_QPA_PLATFORM");
    if (!platform.empty() && platform != "xcb")
        return "cannot start the platform \"" + platform + "\": " + first_held_words();
    const std::string x11 = environment("DISPLAY");
    const std::string wayland = environment("WAYLAND_DISPLAY");
    if (x11.empty() && wayland.empty())
        return "no display found (DISPLAY or WAYLAND_DISPLAY is not set). Start the game from a desktop "
               "session.";
    if (x11.empty())
        return "this Wayland session (" + wayland +
               ") offers no X display (DISPLAY is not set); the game needs XWayland, since it places and "
               "shapes its own window.";
    if (held_message_contains("could not connect to display"))
        return "cannot open the display " + x11 + " (is its X server running, and may this user use it?).";
    return "cannot start on the display " + x11 + ": " + first_held_words();
}

bool display_lost() {
    xcb_connection_t* connection = x11_connection.load();
    return connection != nullptr && xcb_connection_has_error(connection) != 0;
}

// Qt and Xlib each report a broken connection to the X server with a warning, and then call exit(): the
// first warning given while the connection is broken is the moment to end the program in one line.
void on_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (opening.load()) {
        if (type == QtFatalMsg) end_with(cannot_open());
        const std::lock_guard lock(held_mutex);
        held.push_back({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    if (type != QtDebugMsg && type != QtInfoMsg && display_lost())
        end_with("the connection to the display was lost (did the X server stop?).");
    previous_handler(type, context, text);
}

void pass_on_held_messages() {
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(held_mutex);
        messages.swap(held);
    }
    for (const HeldMessage& m : messages) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
}

// Qt's messages wait while the application opens the display, and Qt's fatal error about it becomes the
// program's one line. Returns argc, so that it runs before QApplication's constructor.
int& watch_opening(int& argc, char** argv) {
    choose_platform();
    program_name = std::filesystem::path(argc > 0 ? argv[0] : "zendrathon").filename().string();
    opening = true;
    previous_handler = qInstallMessageHandler(on_message);
    return argc;
}

} // namespace

DesktopApplication::DesktopApplication(int& argc, char** argv)
    : QApplication(watch_opening(argc, argv), argv) {
    if (const auto* x11 = nativeInterface<QNativeInterface::QX11Application>())
        x11_connection = x11->connection();
    opening = false;
    pass_on_held_messages();
}

void DesktopApplication::end_process(int status) {
#if defined(__SANITIZE_ADDRESS__)
    // The leak check that exit() would have run.
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    std::_Exit(status);
}

DesktopApplication::~DesktopApplication() {
    // The connection closes with the application.
    x11_connection = nullptr;
    qInstallMessageHandler(previous_handler);
}

} // namespace shell
