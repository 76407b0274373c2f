#pragma once
// The start dialog: the user picks a skin and a sound output, sees a preview of the skin, and Play starts
// the unit. It stays hidden after Play for the rest of the run. When the user has switched it off and both
// choices are stored, the program starts the unit without making it at all.

#include "app/splash.h"
#include "skin/config_file.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

class QCheckBox;
class QComboBox;
class QLabel;

namespace shell {

class ClickLabel;
class DesktopLinks;
class PictureButton;
class SettingsStore;
class UnitWindow;

// The splash screen's rules over the skins of the list and the desktop's sound outputs.
app::Splash splash_model(const skin::SkinList& skins, const app::StoredChoices& stored);

// The Play action: stores the choices, starts sound, applies the skin (skin_index counted from 1; 0 for
// none chosen), places the main window and starts the unit. False when sound or the skin cannot be
// installed: the program is then ending.
bool play(UnitWindow& unit, SettingsStore& store, int skin_index, std::string_view sound_entry,
          bool splash_at_start);

class TSplashForm : public QWidget {
  public:
    // Lays out the controls; FormCreate fills them. Everything passed in must outlive the dialog.
    TSplashForm(const skin::SkinList& skins, std::filesystem::path program_dir, SettingsStore& store,
                UnitWindow& unit, DesktopLinks& links, QWidget* parent = nullptr);

    // Fills the lists, restores the stored choices and shows the preview. When the choices start the unit
    // at once, it calls clear_splash_pending and then runs the Play action, so the main window's first
    // activation does not bring up a dialog that is never meant to show.
    void FormCreate(const app::StoredChoices& stored, const std::function<void()>& clear_splash_pending);
    void FormActivate();
    void cb_skinChange();
    void cb_soundChange();
    // The Play action with the dialog's choices, then hides the dialog.
    void btn_playClick();
    // Windows key codes: Enter (13) and "1" (49) play when Play is available, Escape (27) ends the program.
    // True when the key was acted on, so no control sees it.
    bool FormKeyDown(int key_code);
    void btn_paypalClick();
    void la_website_2Click();
    void la_email_2Click();
    void Vid_im_skin_preview();

    QLabel* im_background;
    QLabel* im_box_picture;
    QLabel* la_game_title;
    QLabel* la_version;
    QLabel* la_release_date;
    QLabel* la_website_1;
    ClickLabel* la_website_2;
    QLabel* la_email_1;
    ClickLabel* la_email_2;
    QLabel* la_skin_select;
    QComboBox* cb_skin;
    QLabel* la_sound_select;
    QComboBox* cb_sound;
    PictureButton* btn_play;
    QLabel* btn_play_disabled;
    PictureButton* btn_paypal;
    QLabel* im_skin_preview;
    QLabel* la_preview;
    QCheckBox* chb_splashscreen;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void update_play_button();
    void centre_on_screen();

    const skin::SkinList& skins_;
    std::filesystem::path program_dir_;
    SettingsStore& store_;
    UnitWindow& unit_;
    DesktopLinks& links_;
    bool played_ = false;
    std::optional<app::Splash> model_;
};

} // namespace shell
