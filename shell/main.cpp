// Program start: the windows are created in their order, each completely before the next, then the event
// loop runs until the program is asked to end.

#include "shell/form1.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>

namespace {

class BoxMessages final : public shell::Messages {
  public:
    void error(const QString& text) override {
        QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
        box.exec();
    }
};

// The window places, parks and shapes itself, which a Wayland session allows only to X11 clients.
void prefer_x11() {
    const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    const bool x11 = std::getenv("DISPLAY") != nullptr;
    if (wayland && x11 && std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int main(int argc, char** argv) {
    prefer_x11();
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Velmora");
    QApplication::setApplicationName("KorvelQ50");

    BoxMessages messages;
    shell::SettingsStore settings_store(messages);
    shell::TForm1 form1(QApplication::applicationDirPath().toStdString(), messages, settings_store);

    const int stored = settings_store.read_integer("Skin", -1);
    const int skin_index = stored >= 1 && stored <= form1.skins().skin_count ? stored : 1;
    if (form1.skins().skin_count > 0 && form1.Snd_Init("(no sound)") && form1.Gfx_Init_Skin(skin_index)) {
        form1.place_window();
        form1.show();
        form1.start_unit();
    }
    return app.exec();
}
