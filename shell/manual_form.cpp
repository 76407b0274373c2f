#include "shell/manual_form.h"

#include "shell/manual_buttons.h"
#include "shell/qt_image.h"
#include "skin/picture.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace shell {
namespace {

constexpr int button_margin = 4;

// The released pictures above the pressed ones, topmost last.
constexpr std::array button_layers = {&ManualElements::btn_left_down,  &ManualElements::btn_left_up,
                                      &ManualElements::btn_right_down, &ManualElements::btn_right_up,
                                      &ManualElements::btn_close_down, &ManualElements::btn_close_up};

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
    const QRect screen_rect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    settings_ = skin::read_manual_settings(program_dir);
    const int w = skin::manual_side(settings_.manual_width, screen_rect.width());
    const int h = skin::manual_side(settings_.manual_height, screen_rect.height());
    setFixedSize(w, h);

    // The page shows at its own size from the corner and is clipped by the window's edges.
    elements_.im_page_top.visible = true;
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
    // Keys released while the window was hidden never reached it: nothing is held at an opening.
    elements_.btn_left_up.visible = elements_.btn_right_up.visible = elements_.btn_close_up.visible = true;
    pressed_ = Press::none;
    if (!manual_pages_.front()) manual_pages_ = skin::load_manual_pages(settings_.manual_dir);
    Vid_Show_Page();
}

void TManualForm::Vid_Show_Page() {
    elements_.im_page_top.picture = page_picture(manual_page);
    // The other arrow is left as it is on the first and last page: it may be held down right now.
    if (manual_page == 1) {
        elements_.btn_left_down.visible = elements_.btn_left_up.visible = false;
    } else if (manual_page == skin::manual_page_count) {
        elements_.btn_right_down.visible = elements_.btn_right_up.visible = false;
    } else {
        elements_.btn_left_down.visible = elements_.btn_left_up.visible = true;
        elements_.btn_right_down.visible = elements_.btn_right_up.visible = true;
    }
    update();
}

void TManualForm::Inp_left_down() {
    elements_.btn_left_up.visible = false;
    update();
}

// The ends are checked once more here: a pointer press and an arrow key together could otherwise turn
// past them.
void TManualForm::Inp_left_up() {
    manual_page = std::max(1, manual_page - 1);
    Vid_Show_Page();
}

void TManualForm::Inp_right_down() {
    elements_.btn_right_up.visible = false;
    update();
}

void TManualForm::Inp_right_up() {
    manual_page = std::min(skin::manual_page_count, manual_page + 1);
    Vid_Show_Page();
}

void TManualForm::Inp_esc_down() {
    elements_.btn_close_up.visible = false;
    update();
}

void TManualForm::Inp_esc_up() {
    elements_.btn_close_up.visible = true;
    update();
    // Closing only hides: the viewer lives for the whole run.
    hide();
}

void TManualForm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) FormShow();
}

void TManualForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    draw(p, elements_.im_page_top);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    for (auto layer : button_layers)
        draw(p, elements_.*layer);
}

// A held key repeats its press, never its release, so the button stays pressed until the key goes up.
void TManualForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        Inp_esc_down();
        break;
    case Qt::Key_Left:
        if (manual_page > 1) Inp_left_down();
        break;
    case Qt::Key_Right:
        if (manual_page < skin::manual_page_count) Inp_right_down();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TManualForm::keyReleaseEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        Inp_esc_up();
        break;
    case Qt::Key_Left:
        if (manual_page > 1) Inp_left_up();
        break;
    case Qt::Key_Right:
        if (manual_page < skin::manual_page_count) Inp_right_up();
        break;
    default:
        QWidget::keyReleaseEvent(event);
    }
}

TManualForm::Press TManualForm::press_at(QPoint point) const {
    if (contains(elements_.btn_close_up, point)) return Press::close;
    if (contains(elements_.btn_right_up, point)) return Press::right;
    if (contains(elements_.btn_left_up, point)) return Press::left;
    // A pressed picture showing alone belongs to a button held by its key: it neither acts nor drags.
    for (auto layer : button_layers)
        if (contains(elements_.*layer, point)) return Press::none;
    return Press::page;
}

void TManualForm::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    pressed_ = press_at(at);
    switch (pressed_) {
    case Press::page:
        manual_drag_x = at.x();
        manual_drag_y = at.y();
        break;
    case Press::left:
        Inp_left_down();
        break;
    case Press::right:
        Inp_right_down();
        break;
    case Press::close:
        Inp_esc_down();
        break;
    case Press::none:
        break;
    }
}

void TManualForm::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ != Press::page || !(event->buttons() & Qt::LeftButton)) return;
    // Against the window's place now: the previous move may not have reached the window system yet.
    const QPoint at = event->globalPosition().toPoint() - geometry().topLeft();
    move(pos() + at - QPoint(manual_drag_x, manual_drag_y));
}

void TManualForm::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const Press pressed = std::exchange(pressed_, Press::none);
    switch (pressed) {
    case Press::left:
        Inp_left_up();
        break;
    case Press::right:
        Inp_right_up();
        break;
    case Press::close:
        Inp_esc_up();
        break;
    default:
        break;
    }
}

} // namespace shell
