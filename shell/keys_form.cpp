/*
 * Builds the key settings dialog at a fixed size, with five lists of selectable keys, their labels
 * and an Accept button. Each list is tied to a 1-based row of the key settings model. A change
 * goes to model_.choose, and cbChange then recolours the labels and enables Accept only while no
 * key is chosen twice. Accept, Enter and Return all go through btn_acceptClick, which closes the
 * dialog only after the model has written the bindings and the store. done() emits closed()
 * however the dialog ends.
 */
#include "shell/keys_form.h"

#include "input/selectable_keys.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <functional>

namespace shell {

namespace {

const QColor background(0x08, 0x29, 0x52);
const QColor unmarked(0xff, 0xff, 0xff);
const QColor marked(0xff, 0x00, 0x00);

// The families the dialog was drawn with are Windows fonts; where they are missing a plain sans-serif
// of the same pixel size keeps the layout.
QFont dialog_font(const QString& family, int pixel_size, bool bold, bool underline = false) {
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// A widget's palette is a value, so it is copied, changed in one role and set back.
void set_colour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

QLabel* make_label(QWidget* parent, const char* text, QRect geometry, const QFont& font,
                   Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setGeometry(geometry);
    label->setFont(font);
    // Top alignment is always added, so labels of different heights line up by their first line.
    label->setAlignment(alignment | Qt::AlignTop);
    set_colour(*label, QPalette::WindowText, unmarked);
    return label;
}

// Left and Right step through the entries by the key settings' rule (app/key_settings.h).
class DropDownList : public QComboBox {
  public:
    using QComboBox::QComboBox;

    std::function<void(int by)> step;

  protected:
    // Only Left and Right with no modifier go to step; every other key keeps the combo box's own
    // handling. step is set in the constructor, before any key can arrive.
    void keyPressEvent(QKeyEvent* event) override {
        const bool left = event->key() == Qt::Key_Left;
        if ((!left && event->key() != Qt::Key_Right) || event->modifiers() != Qt::NoModifier) {
            QComboBox::keyPressEvent(event);
            return;
        }
        step(left ? -1 : 1);
    }
};

DropDownList* make_list(QWidget* parent, QRect geometry) {
    auto* list = new DropDownList(parent);
    list->setGeometry(geometry);
    // Drawn with a 13-pixel cell height, which for Arial (ascent and descent 1.15 em) is an 11-pixel em.
    list->setFont(dialog_font("Arial", 11, false));
    QPalette palette = list->palette();
    for (const auto role : {QPalette::Base, QPalette::Button, QPalette::Window})
        palette.setColor(role, Qt::white);
    for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(role, Qt::black);
    list->setPalette(palette);
    // Items follow the order of input::selectable_keys, so list index i stands for model choice i
    // + 1.
    for (const auto& key : input::selectable_keys)
        list->addItem(QString::fromLatin1(key.text.data(), static_cast<qsizetype>(key.text.size())));
    return list;
}

} // namespace

TKeysForm::TKeysForm(input::KeyBindings& bindings, input::BindingStore& store, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      bindings_(bindings), store_(store), model_(bindings) {
    setWindowTitle(QStringLiteral("Key settings"));
    setFixedSize(448, 163);
    setAutoFillBackground(true);
    set_colour(*this, QPalette::Window, background);

    const QFont heading = dialog_font("MS Sans Serif", 11, true, true);
    const QFont label = dialog_font("Arial", 11, true);
    la_main = make_label(this, "Main operations", {8, 8, 104, 13}, heading);
    la_controls = make_label(this, "Game controls", {336, 8, 104, 13}, heading, Qt::AlignRight);
    cb_1 = make_list(this, {8, 29, 120, 21});
    la_1 = make_label(this, "Game A", {136, 33, 72, 14}, label);
    cb_2 = make_list(this, {8, 61, 120, 21});
    la_2 = make_label(this, "Game B", {136, 65, 72, 14}, label);
    cb_3 = make_list(this, {8, 93, 120, 21});
    la_3 = make_label(this, "Time", {136, 97, 72, 14}, label);
    la_4 = make_label(this, "Left", {216, 33, 96, 14}, label, Qt::AlignRight);
    cb_4 = make_list(this, {320, 29, 120, 21});
    la_5 = make_label(this, "Right", {216, 65, 96, 14}, label, Qt::AlignRight);
    cb_5 = make_list(this, {320, 61, 120, 21});

    btn_accept = new QPushButton(QStringLiteral("- ACCEPT -"), this);
    btn_accept->setGeometry(183, 130, 82, 25);
    btn_accept->setFont(dialog_font("MS Sans Serif", 11, true));
    // The caption was set in the 3-D light colour, which themed Windows buttons never drew; on a light
    // button face it would be unreadable, so the caption keeps the style's text colour.
    btn_accept->setCursor(Qt::PointingHandCursor);
    // Enter is the dialog's own key: it accepts only while the choices can be accepted.
    btn_accept->setAutoDefault(false);

    key_labels = {la_1, la_2, la_3, la_4, la_5};
    key_combos = {cb_1, cb_2, cb_3, cb_4, cb_5};
    for (int list = 1; list <= input::button_count; ++list) {
        QComboBox* combo = key_combos[static_cast<std::size_t>(list - 1)];
        // The model counts from 1 and the list from 0. A row of 0 gives index -1, which leaves the
        // list with no current item.
        combo->setCurrentIndex(model_.row(list) - 1);
        // Every list comes from make_list, so each one is a DropDownList.
        static_cast<DropDownList*>(combo)->step = [this, combo, list](int by) {
            // setCurrentIndex emits currentIndexChanged when the index changes. A step therefore
            // updates the model and the marks through the same handler as a mouse choice.
            combo->setCurrentIndex(model_.step(list, by) - 1);
        };
        connect(combo, &QComboBox::currentIndexChanged, this, [this, list](int index) {
            model_.choose(list, index + 1);
            cbChange();
        });
    }
    connect(btn_accept, &QPushButton::clicked, this, &TKeysForm::btn_acceptClick);
    // Runs once at start so the labels and Accept already reflect the loaded bindings before the
    // first change.
    cbChange();
}

void TKeysForm::open_dialog() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    emit opened();
}

bool TKeysForm::CheckKeys() {
    for (int list = 1; list <= input::button_count; ++list)
        set_colour(*key_labels[static_cast<std::size_t>(list - 1)], QPalette::WindowText,
                   model_.marked(list) ? marked : unmarked);
    // The result is inverted: true means the choices cannot be accepted, and cbChange negates it
    // again for the button.
    return !model_.can_accept();
}

void TKeysForm::cbChange() {
    btn_accept->setEnabled(!CheckKeys());
}

void TKeysForm::btn_acceptClick() {
    if (model_.accept(bindings_, store_)) accept();
}

void TKeysForm::done(int result) {
    // QDialog::done runs first, so closed() comes after accepted() or rejected(), and the bindings
    // are already the new ones on accept.
    QDialog::done(result);
    emit closed();
}

bool TKeysForm::event(QEvent* event) {
    // Each time the dialog becomes active, focus goes back to the first list.
    if (event->type() == QEvent::WindowActivate) cb_1->setFocus();
    return QDialog::event(event);
}

void TKeysForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter follows the same path as the button, so it does nothing while a key is chosen
        // twice.
        btn_acceptClick();
        break;
    case Qt::Key_Escape:
        reject();
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace shell
