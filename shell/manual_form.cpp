/*
 * Runs the manual viewer window. It sizes and centres itself from the skin settings, places the
 * three buttons as pressed/released picture pairs, and paints the page, an outline and the buttons
 * itself. Keys and mouse presses go to the app::Manual model. After each one, show_manual copies
 * the model's page number and button flags into the element records and repaints, hiding the
 * window when the model says the press closes it. pressed_ remembers whether the left mouse button
 * went down on a button or on the page, so its moves and release go to the same place.
 */
#include "shell/manual_form.h"

#include "shell/manual_buttons.h"
#include "shell/qt_image.h"
#include "skin/picture.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <tuple>
#include <utility>

namespace shell {
namespace {

constexpr int button_margin = 4;

// The released pictures above the pressed ones, topmost last.
constexpr std::array button_layers = {&ManualElements::btn_left_down,  &ManualElements::btn_left_up,
                                      &ManualElements::btn_right_down, &ManualElements::btn_right_up,
                                      &ManualElements::btn_close_down, &ManualElements::btn_close_up};

// Both pictures share one rectangle and start visible; show_manual later decides which of the pair
// actually shows.
void set_button(lcd::Element& down, lcd::Element& up, ManualMark mark, int left, int top) {
    down.picture = manual_button_picture(mark, true);
    up.picture = manual_button_picture(mark, false);
    for (lcd::Element* e : {&down, &up}) {
        e->visible = true;
        e->left = left;
        e->top = top;
        e->width = manual_button_width;
        e->height = manual_button_height;
    }
}

bool contains(const lcd::Element& e, QPoint point) {
    return e.visible && QRect(e.left, e.top, e.width, e.height).contains(point);
}

void draw(QPainter& p, const lcd::Element& e) {
    if (e.visible && e.picture) p.drawImage(QPoint(e.left, e.top), qimage_of(e.picture));
}

} // namespace

TManualForm::TManualForm(const std::filesystem::path& program_dir, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    FormCreate(program_dir);
}

void TManualForm::FormCreate(const std::filesystem::path& program_dir) {
    setWindowTitle("Manual");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);

    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024×768 screen at the origin is assumed for sizing and
    // centring.
    const QRect screen_rect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    settings_ = skin::read_manual_settings(program_dir);
    const int w = skin::manual_side(settings_.manual_width, screen_rect.width());
    const int h = skin::manual_side(settings_.manual_height, screen_rect.height());
    setFixedSize(w, h);

    // The page shows at its own size from the corner and is clipped by the window's edges.
    elements_.im_page_top.visible = true;
    // Buttons sit button_margin pixels in from the edges: in a 400×300 window the bottom row is at
    // y 300-4-14 = 282 and the right column at x 400-4-16 = 380.
    const int bottom_row = h - button_margin - manual_button_height;
    const int right_column = w - button_margin - manual_button_width;
    set_button(elements_.btn_left_down, elements_.btn_left_up, ManualMark::chevron_left, button_margin,
               bottom_row);
    set_button(elements_.btn_right_down, elements_.btn_right_up, ManualMark::chevron_right, right_column,
               bottom_row);
    set_button(elements_.btn_close_down, elements_.btn_close_up, ManualMark::cross, right_column,
               button_margin);

    move(screen_rect.x() + (screen_rect.width() - w) / 2, screen_rect.y() + (screen_rect.height() - h) / 2);
}

void TManualForm::FormShow() {
    pressed_ = Press::none;
    // An empty first page means the pages were never loaded, so they are decoded on the first
    // showing only.
    if (!manual_pages_.front()) manual_pages_ = skin::load_manual_pages(settings_.manual_dir);
    manual.FormShow();
    show_manual();
}

void TManualForm::Vid_Show_Page() {
    manual.Vid_Show_Page();
    show_manual();
}

void TManualForm::show_manual(bool closes) {
    // manual_page counts from 1; the at() inside page_picture throws for a page outside the loaded
    // count.
    elements_.im_page_top.picture = page_picture(manual.manual_page);
    for (const auto& [pictures, down, up] :
         {std::tuple(&manual.left, &elements_.btn_left_down, &elements_.btn_left_up),
          std::tuple(&manual.right, &elements_.btn_right_down, &elements_.btn_right_up),
          std::tuple(&manual.close, &elements_.btn_close_down, &elements_.btn_close_up)}) {
        down->visible = pictures->down;
        up->visible = pictures->up;
    }
    update();
    // Closing only hides: the viewer lives for the whole run.
    if (closes) hide();
}

void TManualForm::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, such as a restore; only a show() from
    // the program restarts the viewer.
    if (!event->spontaneous()) FormShow();
}

void TManualForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The widget is marked opaque, so every pixel is filled here before the page is drawn, since
    // the page may be smaller than the window.
    p.fillRect(rect(), Qt::white);
    draw(p, elements_.im_page_top);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // Shrinking the rectangle by one keeps the one-pixel outline on the window's last row and
    // column instead of past them.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    for (auto layer : button_layers)
        draw(p, elements_.*layer);
}

namespace {

std::optional<app::ManualButton> key_button(int key) {
    switch (key) {
    case Qt::Key_Escape:
        return app::ManualButton::close;
    case Qt::Key_Left:
        return app::ManualButton::left;
    case Qt::Key_Right:
        return app::ManualButton::right;
    default:
        return std::nullopt;
    }
}

} // namespace

// A held key repeats its press, never its release, so the button stays pressed until the key goes up.
void TManualForm::keyPressEvent(QKeyEvent* event) {
    const auto button = key_button(event->key());
    if (!button) {
        // Other keys go to QWidget so they keep their usual handling.
        QWidget::keyPressEvent(event);
        return;
    }
    manual.key_down(*button);
    show_manual();
}

void TManualForm::keyReleaseEvent(QKeyEvent* event) {
    const auto button = key_button(event->key());
    if (!button) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    show_manual(manual.key_up(*button));
}

std::optional<app::ManualButton> TManualForm::button_at(QPoint point) const {
    // Only released pictures are hit-tested, so a button whose up picture the model hides cannot
    // be clicked.
    if (contains(elements_.btn_close_up, point)) return app::ManualButton::close;
    if (contains(elements_.btn_right_up, point)) return app::ManualButton::right;
    if (contains(elements_.btn_left_up, point)) return app::ManualButton::left;
    return std::nullopt;
}

TManualForm::Press TManualForm::press_at(QPoint point) const {
    if (button_at(point)) return Press::button;
    // A pressed picture showing alone belongs to a button held by its key: it neither acts nor drags.
    for (auto layer : button_layers)
        if (contains(elements_.*layer, point)) return Press::none;
    return Press::page;
}

void TManualForm::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    pressed_ = press_at(at);
    if (pressed_ == Press::page) {
        manual_drag_x = at.x();
        manual_drag_y = at.y();
    } else if (pressed_ == Press::button) {
        pressed_button_ = *button_at(at);
        // When the model refuses the press, pressed_ is cleared so the later release does nothing.
        if (!manual.button_down(pressed_button_)) pressed_ = Press::none;
        show_manual();
    }
}

void TManualForm::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ != Press::page || !(event->buttons() & Qt::LeftButton)) return;
    // Against the window's place now: the previous move may not have reached the window system yet.
    const QPoint at = event->globalPosition().toPoint() - geometry().topLeft();
    // Moves the window by the pointer's offset from where it went down: down at (10,10) and now at
    // (15,12) in client terms, the window moves 5 right and 2 down.
    move(pos() + at - QPoint(manual_drag_x, manual_drag_y));
}

void TManualForm::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Every left release resets pressed_, but only a release after a button press reaches the
    // model, and the model's answer decides whether the window hides.
    if (std::exchange(pressed_, Press::none) == Press::button) show_manual(manual.button_up(pressed_button_));
}

} // namespace shell
