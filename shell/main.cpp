// Program start: the main window is made, then the splash screen unless the stored choices start the unit at
// once; the other windows are made when first shown. Then the event loop runs until the program is asked to
// end: by Exit, by an installation failure, by a close of the main window or by a stop signal.

#include "input/key_layer.h"
#include "shell/about_form.h"
#include "shell/command_line.h"
#include "shell/desktop_application.h"
#include "shell/desktop_links.h"
#include "shell/form1.h"
#include "shell/keys_form.h"
#include "shell/manual_form.h"
#include "shell/program_folder.h"
#include "shell/qt_messages.h"
#include "shell/splash_form.h"
#include "shell/stop_signals.h"
#include "shell/trace.h"

#include <QEvent>
#include <QIcon>
#include <QTimer>

#include <optional>
#include <string>
#include <utility>

namespace {

// The taskbar's and the window list's picture of every window, in the sizes the generator makes.
QIcon program_icon(const std::filesystem::path& program_dir) {
    QIcon icon;
    for (const int size : {16, 32, 48, 256}) {
        const std::string name =
            size == 256 ? "zendrathon.png" : "zendrathon_" + std::to_string(size) + ".png";
        icon.addFile(QString::fromStdString((program_dir / "Graphics" / "Icon" / name).string()),
                     QSize(size, size));
    }
    return icon;
}

// The window icon, set once the first window has painted: its pictures take a few milliseconds to read,
// which nothing on the screen waits for. Every window shown by then takes it at once.
class IconAfterFirstPaint : public QObject {
  public:
    IconAfterFirstPaint(QObject& application, std::filesystem::path program_dir)
        : application_(application), program_dir_(std::move(program_dir)) {
        application.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::Paint || !receiver->isWidgetType()) return false;
        application_.removeEventFilter(this);
        // Queued twice: the paint, its flush to the display and whatever the paint itself queued go first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                QMetaObject::invokeMethod(
                    this, [this] { QApplication::setWindowIcon(program_icon(program_dir_)); },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        return false;
    }

  private:
    QObject& application_;
    std::filesystem::path program_dir_;
};

// The program's windows from the first to the end of the event loop; its exit status.
int run(shell::DesktopApplication& app) {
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
    const IconAfterFirstPaint icon(app, program_dir);
    shell::QtMessages messages;
    shell::SystemDesktopLinks links;
    shell::SettingsStore settings_store(messages);

    shell::TForm1 Form1(program_dir, messages, settings_store, links);
    shell::trace::step("main window");

    // The other windows are made when they are first shown: each shows and stores exactly what it would
    // have had it been made now, and a start that shows none of them does not wait for them.
    std::optional<shell::TAboutForm> AboutForm;
    std::optional<shell::TKeysForm> KeysForm;
    std::optional<shell::TManualForm> ManualForm;
    std::optional<shell::TSplashForm> SplashForm;
    const app::StoredChoices stored = app::StoredChoices::read(settings_store);
    const auto make_splash = [&] {
        SplashForm.emplace(Form1.skins(), program_dir, settings_store, Form1, links);
        SplashForm->FormCreate(stored, [&] { Form1.splash_pending = false; });
    };
    const auto bring_up = [](QWidget& window) {
        window.show();
        window.raise();
        window.activateWindow();
    };
    Form1.set_dialogs({
        .show_splash =
            [&] {
                if (!SplashForm) make_splash();
                bring_up(*SplashForm);
            },
        .show_about =
            [&] {
                if (!AboutForm) AboutForm.emplace(program_dir, links);
                AboutForm->show_box();
            },
        .show_manual =
            [&] {
                if (!ManualForm) ManualForm.emplace(program_dir);
                bring_up(*ManualForm);
            },
        .show_keys =
            [&] {
                if (!KeysForm) {
                    // Without a parent: the main window is disabled while the dialog is open, and a child
                    // would be too.
                    KeysForm.emplace(Form1.bindings(), settings_store);
                    QObject::connect(&*KeysForm, &shell::TKeysForm::closed, &Form1,
                                     [&] { Form1.setEnabled(true); });
                }
                KeysForm->open_dialog();
            },
    });
    if (const app::Splash choices = shell::splash_model(Form1.skins(), stored); choices.start_at_once()) {
        Form1.splash_pending = false;
        shell::play(Form1, settings_store, choices.skin_index(), choices.sound_text(),
                    choices.splash_at_start);
    } else {
        make_splash();
    }
    shell::trace::step("start");

    // The main window stays unmapped until the splash screen places it, so its first activation is the
    // start of the event loop.
    QTimer::singleShot(0, &Form1, [&] { Form1.FormActivate(); });
    // A stop signal that came while the start showed a message box has ended that box, and ends the program
    // here as it would have from the event loop.
    if (stop_signals.received()) return 0;
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    // Before anything is read, --check-skin included.
    if (!shell::enter_program_folder()) return 1;
    if (const auto status = shell::run_command_line(argc, argv)) return *status;
    shell::DesktopApplication app(argc, argv);
    shell::DesktopApplication::end_process(run(app));
}
