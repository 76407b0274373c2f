/*
 * Builds the About box by hand at fixed pixel positions: the author's picture, caption and value
 * labels taken from the rows of app/about.h, and two clickable links. keyPressEvent turns Qt's Esc
 * key into the key code that FormKeyDown checks. Each link handler opens its address through the
 * shared DesktopLinks and then closes the box. show_box shows it again after a close.
 */
#include "shell/about_form.h"

#include "app/about.h"
#include "shell/desktop_links.h"
#include "shell/dialog_widgets.h"

#include <QKeyEvent>
#include <QScreen>

namespace shell {

namespace {

// The key code that FormKeyDown takes; keyPressEvent maps Qt::Key_Escape to it.
constexpr int vk_escape = 27;

QString qtext(std::string_view text) {
    // The length comes from the view, so the text need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* make_label(QWidget* parent, std::string_view text, const QPoint& at, const QFont& font,
                   const QSize& size = {}) {
    auto* label = new QLabel(qtext(text), parent);
    label->setFont(font);
    label->move(at);
    // A default QSize is -1 by -1 and so invalid: without a size, the label takes the size its
    // text and font need.
    if (size.isValid())
        label->resize(size);
    else
        label->adjustSize();
    return label;
}

} // namespace

// A dialog with only a title and a close button; WindowStaysOnTopHint keeps it above the other
// windows.
TAboutForm::TAboutForm(const std::filesystem::path& program_dir, DesktopLinks& links, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      links_(links) {
    setWindowTitle(qtext(app::about::title));
    setFixedSize(397, 176);
    // Without auto-fill, the Window colour set below would not be painted behind the labels.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0x08, 0x29, 0x52));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    im_picture = new QLabel(this);
    im_picture->setPixmap(program_picture(program_dir, "Graphics/About/Author.png"));
    im_picture->setGeometry(8, 8, 116, 160);

    const QFont caption = dialog_font(11);
    const QFont value = dialog_font(11, true);
    // The rows of app/about.h, each with a place and size of its own.
    const auto& rows = app::about::author_rows;
    // Captions sit at x 132 and values at x 212, one row every 24 pixels from y 8; the hobby
    // caption alone takes its natural size.
    la_name_1 = make_label(this, rows[0].caption, {132, 8}, caption, {72, 14});
    la_name_2 = make_label(this, rows[0].value, {212, 8}, value, {147, 14});
    la_birthplace_1 = make_label(this, rows[1].caption, {132, 32}, caption, {72, 14});
    la_birthplace_2 = make_label(this, rows[1].value, {212, 32}, value, {101, 14});
    la_birthdate_1 = make_label(this, rows[2].caption, {132, 56}, caption, {72, 14});
    la_birthdate_2 = make_label(this, rows[2].value, {212, 56}, value, {101, 14});
    la_job_1 = make_label(this, rows[3].caption, {132, 80}, caption, {72, 14});
    la_job_2 = make_label(this, rows[3].value, {212, 80}, value, {133, 14});
    la_hobby_1 = make_label(this, rows[4].caption, {132, 104}, caption);
    la_hobby_2 = make_label(this, rows[4].value, {212, 104}, dialog_font(11, true, true), {93, 14});
    // The website comes first and the e-mail second, the same order as indices 0 and 1 in the
    // click handlers.
    const auto& [website, email] = app::about::links();
    la_website_1 = make_label(this, website.row.caption, {132, 128}, caption);
    la_email_1 = make_label(this, email.row.caption, {132, 152}, caption);

    const QFont link = dialog_font(12);
    la_website_2 = make_link(this, qtext(website.row.value), {212, 128, 168, 15}, link, Qt::yellow);
    la_website_2->on_click = [this] { la_website_2Click(); };
    la_email_2 = make_link(this, qtext(email.row.value), {212, 152, 168, 15}, link, Qt::yellow);
    la_email_2->on_click = [this] { la_email_2Click(); };

    // Centres the box on its screen: on a 1920 by 1080 screen the centres are (959, 539) and (198,
    // 87), so the box moves to (761, 452).
    move(screen()->geometry().center() - rect().center());
}

void TAboutForm::show_box() {
    show();
    raise();
    activateWindow();
}

void TAboutForm::FormKeyDown(int key_code) {
    if (key_code == vk_escape) close();
}

void TAboutForm::la_website_2Click() {
    links_.open(QUrl(qtext(app::about::links()[0].address)));
    // close() hides the box here, so show_box can show it again.
    close();
}

void TAboutForm::la_email_2Click() {
    links_.open(QUrl(qtext(app::about::links()[1].address)));
    close();
}

void TAboutForm::keyPressEvent(QKeyEvent* event) {
    // Other keys go to QWidget's handler, which leaves the event to the parent.
    if (event->key() == Qt::Key_Escape)
        FormKeyDown(vk_escape);
    else
        QWidget::keyPressEvent(event);
}

} // namespace shell
