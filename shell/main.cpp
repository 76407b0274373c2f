// Program start: the windows are created in their order, each completely before the next, then the event
// loop runs until the program is asked to end: by Exit, by an installation failure, by a close of the main
// window or by a stop signal.

#include "input/key_layer.h"
#include "input/keys_form.h"
#include "shell/about_form.h"
#include "shell/command_line.h"
#include "shell/desktop_application.h"
#include "shell/desktop_links.h"
#include "shell/form1.h"
#include "shell/manual_form.h"
#include "shell/qt_messages.h"
#include "shell/splash_form.h"
#include "shell/stop_signals.h"
#include "shell/trace.h"
#include "sound/sound_system.h"

#include <QIcon>
#include <QTimer>

#include <cstdlib>

namespace {

// The window places, parks and shapes itself, which a Wayland session allows only to X11 clients.
void prefer_x11() {
    const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    const bool x11 = std::getenv("DISPLAY") != nullptr;
    if (wayland && x11 && std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "xcb");
}

// The taskbar's and the window list's picture of every window, in the sizes the generator makes.
QIcon program_icon(const std::filesystem::path& program_dir) {
    QIcon icon;
    for (const char* name : {"zendrathon_16.png", "zendrathon_32.png", "zendrathon_48.png", "zendrathon.png"})
        icon.addFile(QString::fromStdString((program_dir / "Graphics" / "Icon" / name).string()));
    return icon;
}

} // namespace

int main(int argc, char** argv) {
    if (const auto status = shell::run_command_line(argc, argv)) return *status;
    // The sound libraries open on a worker thread while the windows come up.
    sound::preload_mixer();
    prefer_x11();
    shell::DesktopApplication app(argc, argv);
    const shell::StopSignals stop_signals;
    shell::trace::start();
    // After the trace, so that the trace sees the key events the windows get.
    input::KeyLayer::install(app);
    QApplication::setOrganizationName("Velmora");
    QApplication::setApplicationName("KorvelQ50");
    // The program ends on its own requests (Exit, Escape, an installation failure) or when the main window
    // is closed, never because a dialog was the last window shown.
    QApplication::setQuitOnLastWindowClosed(false);

    const std::filesystem::path program_dir = QApplication::applicationDirPath().toStdString();
    QApplication::setWindowIcon(program_icon(program_dir));
    shell::QtMessages messages;
    shell::SystemDesktopLinks links;
    shell::SettingsStore settings_store(messages);

    shell::TForm1 Form1(program_dir, messages, settings_store, links);
    shell::trace::step("main window");
    shell::TAboutForm AboutForm(program_dir, links);
    shell::trace::step("about box");
    // Without a parent: the main window is disabled while the dialog is open, and a child would be too.
    input::TKeysForm KeysForm(Form1.bindings(), settings_store);
    QObject::connect(&KeysForm, &input::TKeysForm::closed, &Form1, [&] { Form1.setEnabled(true); });
    shell::trace::step("key settings");
    shell::TManualForm ManualForm(program_dir);
    shell::trace::step("manual");
    shell::TSplashForm SplashForm(Form1.skins(), program_dir, settings_store, Form1, links);
    shell::trace::step("splash screen");
    Form1.set_dialogs({
        .show_splash =
            [&] {
                SplashForm.show();
                SplashForm.raise();
                SplashForm.activateWindow();
            },
        .show_about = [&] { AboutForm.show_box(); },
        .show_manual =
            [&] {
                ManualForm.show();
                ManualForm.raise();
                ManualForm.activateWindow();
            },
        .show_keys = [&] { KeysForm.open_dialog(); },
    });
    SplashForm.FormCreate(shell::StoredChoices::read(settings_store), [&] { Form1.splash_pending = false; });
    shell::trace::step("start");

    // The main window stays unmapped until the splash screen places it, so its first activation is the
    // start of the event loop.
    QTimer::singleShot(0, &Form1, [&] { Form1.FormActivate(); });
    // A stop signal that came while the start showed a message box has ended that box, and ends the program
    // here as it would have from the event loop.
    if (stop_signals.received()) return 0;
    return QApplication::exec();
}
