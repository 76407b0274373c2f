/*
 * Builds the start dialog at fixed positions, fills it from an app::Splash model and turns its
 * choices into the Play action. The constructor only lays out the widgets and wires their signals.
 * FormCreate must follow: until it runs, model_ is empty and the skin list, the preview and the
 * Play button hold nothing. Each list change goes to the model first, and the Play button and the
 * preview then read back from the model. Keys reach FormKeyDown both through the filter on the
 * children and through the dialog's own keyPressEvent. played_, set after a successful play(),
 * tells closeEvent whether a close from the window manager still ends the program.
 */
#include "shell/splash_form.h"

#include "app/about.h"
#include "app/application_title.h"
#include "app/publisher.h"
#include "core/stored_values.h"
#include "input/key_mapping.h"
#include "shell/desktop_links.h"
#include "shell/dialog_widgets.h"
#include "shell/settings_store.h"
#include "shell/unit_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QScreen>

namespace shell {

namespace {

// Compared in FormKeyDown against what input::virtual_key_code makes of each key press.
constexpr int vk_return = 13;
constexpr int vk_escape = 27;
constexpr int vk_1 = 49;

// The parent owns the label, so Qt deletes it with the dialog. Geometry is absolute because the
// dialog has a fixed 800×450 size and no layout.
QLabel* make_label(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setGeometry(geometry);
    return label;
}

// The alignment places the picture inside the geometry when their sizes differ.
QLabel* make_picture(QWidget* parent, const QPixmap& picture, const QRect& geometry,
                     Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setPixmap(picture);
    label->setAlignment(alignment);
    label->setGeometry(geometry);
    return label;
}

PictureButton* make_picture_button(QWidget* parent, const QPixmap& picture, const QRect& geometry) {
    auto* button = new PictureButton(parent);
    button->set_picture(picture);
    button->setGeometry(geometry);
    button->setCursor(Qt::PointingHandCursor);
    // The keyboard belongs to the lists: Enter plays from wherever the focus is.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The popup shows three entries at a time and scrolls for more.
QComboBox* make_list(QWidget* parent, const QRect& geometry, const QFont& font) {
    auto* list = new QComboBox(parent);
    list->setFont(font);
    list->setMaxVisibleItems(3);
    list->setGeometry(geometry);
    return list;
}

} // namespace

// CustomizeWindowHint with only WindowTitleHint asks for a title bar without close, minimise or
// maximise buttons.
TSplashForm::TSplashForm(const skin::SkinList& skins, std::filesystem::path program_dir, SettingsStore& store,
                         UnitWindow& unit, DesktopLinks& links, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), skins_(skins),
      program_dir_(std::move(program_dir)), store_(store), unit_(unit), links_(links) {
    setWindowTitle(QStringLiteral("About this game..."));
    setFixedSize(800, 450);
    setAutoFillBackground(true);
    // autoFillBackground paints the Window role, so the whole dialog is white behind the pictures.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    const QFont font = dialog_font(11);
    const QFont bold = dialog_font(11, true);
    setFont(font);

    // The lambda binds program_dir_, so each call below names only the file beneath the program
    // folder.
    const auto picture = [this](std::string_view file) { return program_picture(program_dir_, file); };
    // Created first, so every later sibling is stacked above it.
    im_background = make_picture(this, picture("Graphics/Splash/Background.png"), {0, 0, 800, 450},
                                 Qt::AlignLeft | Qt::AlignTop);
    im_box_picture =
        make_picture(this, picture("Graphics/Splash/Title.png"), {0, 56, 460, 160}, Qt::AlignCenter);
    // These three are left empty here; FormCreate sets their text.
    la_game_title = make_label(this, {}, {0, 12, 460, 15}, bold, Qt::AlignCenter);
    la_version = make_label(this, {}, {0, 28, 460, 15}, bold, Qt::AlignCenter);
    la_release_date = make_label(this, {}, {0, 236, 460, 15}, font, Qt::AlignCenter);

    const QColor link_colour(24, 82, 148);
    la_website_1 = make_label(this, QStringLiteral("website:"), {118, 259, 56, 15}, font);
    la_website_2 = make_link(this, QString::fromUtf8(app::publisher::website_text), {174, 259, 168, 15}, font,
                             link_colour);
    la_website_2->on_click = [this] { la_website_2Click(); };
    la_email_1 = make_label(this, QStringLiteral("email:"), {118, 282, 56, 15}, font);
    la_email_2 =
        make_link(this, QString::fromUtf8(app::publisher::email), {174, 282, 168, 15}, font, link_colour);
    la_email_2->on_click = [this] { la_email_2Click(); };

    la_skin_select = make_label(this, QStringLiteral("Select skin/theme:"), {50, 308, 116, 15}, font);
    cb_skin = make_list(this, {169, 308, 240, 21}, font);
    la_sound_select = make_label(this, QStringLiteral("Select sound driver:"), {50, 338, 116, 15}, font);
    cb_sound = make_list(this, {169, 338, 240, 21}, font);
    // The sound list is filled only once, here, from the same desktop_sound_entries that
    // splash_model hands to the model, so list rows and model rows match. FormCreate only selects
    // a row in it.
    for (const app::SoundEntry& entry : app::desktop_sound_entries)
        cb_sound->addItem(QString::fromUtf8(entry.text.data(), static_cast<qsizetype>(entry.text.size())));

    btn_play = make_picture_button(this, picture("Graphics/Splash/Play.png"), {116, 370, 107, 30});
    // Takes Play's exact place; update_play_button shows exactly one of the two.
    btn_play_disabled =
        make_picture(this, picture("Graphics/Splash/PlayDisabled.png"), {116, 370, 107, 30}, Qt::AlignCenter);
    btn_play_disabled->setCursor(Qt::WhatsThisCursor);
    btn_play_disabled->setToolTip(QStringLiteral("please select sound driver first"));
    btn_play_disabled->hide();
    btn_paypal = make_picture_button(this, picture("Graphics/Splash/Donate.png"), {237, 370, 107, 30});

    // Empty until Vid_im_skin_preview sets a pixmap.
    im_skin_preview = make_picture(this, {}, {460, 52, 340, 358}, Qt::AlignCenter);
    la_preview = make_label(this, QStringLiteral("SKIN PREVIEW"), {585, 392, 91, 13}, bold, Qt::AlignCenter);

    chb_splashscreen = new QCheckBox(QStringLiteral("Display this splash screen at startup"), this);
    chb_splashscreen->setGeometry(12, 421, 444, 17);
    // The default only; FormCreate sets the stored choice.
    chb_splashscreen->setChecked(true);
    chb_splashscreen->setBackgroundRole(QPalette::Window);
    chb_splashscreen->setAutoFillBackground(true);
    QPalette strip = chb_splashscreen->palette();
    strip.setColor(QPalette::Window, QColor(8, 41, 82));
    strip.setColor(QPalette::WindowText, Qt::white);
    chb_splashscreen->setPalette(strip);

    connect(cb_skin, &QComboBox::currentIndexChanged, this, [this] { cb_skinChange(); });
    connect(cb_sound, &QComboBox::currentIndexChanged, this, [this] { cb_soundChange(); });
    // Before FormCreate there is no model, so a toggle then changes nothing but the box.
    connect(chb_splashscreen, &QCheckBox::toggled, this, [this](bool checked) {
        if (model_) model_->splash_at_start = checked;
    });
    connect(btn_play, &QAbstractButton::clicked, this, [this] { btn_playClick(); });
    connect(btn_paypal, &QAbstractButton::clicked, this, [this] { btn_paypalClick(); });

    // The dialog sees every key before its controls do, so Enter, "1" and Escape work whichever list has
    // the focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// Names follow skins.skin_list order; Vid_im_skin_preview maps list row r back to skins.entry(r +
// 1).
app::Splash splash_model(const skin::SkinList& skins, const app::StoredChoices& stored) {
    std::vector<std::string> names;
    for (const skin::skin_entry& entry : skins.skin_list)
        names.push_back(entry.name);
    return app::Splash(std::move(names), app::desktop_sound_entries, stored);
}

// The skin is stored before sound starts, and the splash flag only after. A failing Snd_Init
// therefore returns with the skin stored but the flag unchanged. Index 0 stores no skin, yet it
// still reaches Gfx_Init_Skin.
bool play(UnitWindow& unit, SettingsStore& store, int skin_index, std::string_view sound_entry,
          bool splash_at_start) {
    if (skin_index >= 1) store.write_integer(core::stored::skin.name, skin_index);
    if (!unit.Snd_Init(sound_entry)) return false;
    store.write_boolean(core::stored::splash_screen.name, splash_at_start);
    unit.set_splash_tick(splash_at_start);
    if (!unit.Gfx_Init_Skin(skin_index)) return false;
    unit.place_window();
    unit.start_unit();
    return true;
}

void TSplashForm::FormCreate(const app::StoredChoices& stored,
                             const std::function<void()>& clear_splash_pending) {
    la_game_title->setText(QString::fromUtf8(app::application_title));
    la_version->setText(QString::fromStdString(app::splash_version_line()));
    la_release_date->setText(QString::fromUtf8(app::publisher::release_text));

    // Filling and restoring the lists must not reach the change handlers one entry at a time: the Play
    // button and the preview are brought up to date once, below.
    const QSignalBlocker skin_blocker(cb_skin);
    const QSignalBlocker sound_blocker(cb_sound);
    // Replaces any earlier model. The skin list is cleared before refilling so that a second call
    // does not duplicate entries.
    model_.emplace(splash_model(skins_, stored));
    cb_skin->clear();
    for (const std::string& name : model_->skin_names())
        cb_skin->addItem(QString::fromStdString(name));
    cb_skin->setCurrentIndex(model_->skin_row());
    cb_sound->setCurrentIndex(model_->sound_row());
    // Not blocked: toggled fires and writes the same value back into the model.
    chb_splashscreen->setChecked(model_->splash_at_start);
    // Called directly because the blockers keep cb_skinChange from running.
    Vid_im_skin_preview();

    // The dialog is moved off screen, above and to the left, by its own size. The return skips
    // centring and the Play button. The blockers are still alive while btn_playClick runs.
    if (model_->start_at_once()) {
        move(-width(), -height());
        if (clear_splash_pending) clear_splash_pending();
        btn_playClick();
        return;
    }
    centre_on_screen();
    update_play_button();
}

// Runs on every activation, through event().
void TSplashForm::FormActivate() {
    cb_skin->setFocus(Qt::ActiveWindowFocusReason);
}

// The model is updated first because update_play_button reads play_available from it.
void TSplashForm::cb_skinChange() {
    if (model_) model_->choose_skin(cb_skin->currentIndex());
    update_play_button();
    Vid_im_skin_preview();
}

void TSplashForm::cb_soundChange() {
    if (model_) model_->choose_sound(cb_sound->currentIndex());
    update_play_button();
}

// When play() fails, played_ stays false and the dialog stays as it is.
void TSplashForm::btn_playClick() {
    if (!model_ || !play(unit_, store_, model_->skin_index(), model_->sound_text(), model_->splash_at_start))
        return;
    played_ = true;
    hide();
}

// Escape ends the program even before a model exists. Enter and "1" return false when Play is
// unavailable, so a "1" then reaches the focused list as usual.
bool TSplashForm::FormKeyDown(int key_code) {
    if (key_code == vk_escape) {
        unit_.end_program();
        return true;
    }
    if ((key_code == vk_return || key_code == vk_1) && model_ && model_->play_available()) {
        btn_playClick();
        return true;
    }
    return false;
}

void TSplashForm::btn_paypalClick() {
    links_.open(QUrl(QString::fromUtf8(app::publisher::donation_page)));
}

void TSplashForm::la_website_2Click() {
    links_.open(QUrl(QString::fromUtf8(app::publisher::website)));
}

void TSplashForm::la_email_2Click() {
    links_.open(QUrl(QString::fromStdString(app::about::mail_address())));
}

// Cleared first so that an empty list (row -1) leaves no old picture. Row 0 shows skins.entry(1),
// its path joined to its preview file name.
void TSplashForm::Vid_im_skin_preview() {
    im_skin_preview->clear();
    const int selected = cb_skin->currentIndex();
    if (selected < 0) return;
    const skin::skin_entry& entry = skins_.entry(selected + 1);
    im_skin_preview->setPixmap(program_picture(program_dir_, entry.path + entry.preview));
}

// FormActivate runs before the base class handles the activation.
bool TSplashForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(event);
}

// Returning true swallows the key, so a list does not also act on Enter or Escape. The type is
// checked before the cast to QKeyEvent.
bool TSplashForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        FormKeyDown(input::virtual_key_code(*static_cast<QKeyEvent*>(event))))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Keys sent to the dialog itself; a key FormKeyDown does not act on goes on to QWidget.
void TSplashForm::keyPressEvent(QKeyEvent* event) {
    if (!FormKeyDown(input::virtual_key_code(*event))) QWidget::keyPressEvent(event);
}

// A close() called from the program is not spontaneous, so it leaves the program running.
void TSplashForm::closeEvent(QCloseEvent* event) {
    // Escape is the only way out the dialog offers; a close by the window manager before Play means the
    // same, or the program would go on running with nothing on the screen.
    if (event->spontaneous() && !played_) unit_.end_program();
    QWidget::closeEvent(event);
}

// Play is disabled as well as hidden, so it never takes a click while unavailable.
void TSplashForm::update_play_button() {
    const bool available = model_ && model_->play_available();
    btn_play->setEnabled(available);
    btn_play->setVisible(available);
    btn_play_disabled->setVisible(!available);
}

// Uses the full screen geometry and moves the dialog so the two centres meet. On a 1920×1080
// screen at 0,0 the centre is (959,539); the dialog's rect centre is (399,224), so the dialog
// moves to (560,315).
void TSplashForm::centre_on_screen() {
    const QRect area = screen()->geometry();
    move(area.center() - rect().center());
}

} // namespace shell
