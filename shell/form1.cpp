#include "shell/form1.h"

#include "app/application_title.h"
#include "app/settings.h"
#include "frame/game_menu_picture.h"
#include "lcd/stacking.h"
#include "shell/qt_image.h"
#include "shell/trace.h"
#include "shell/window_shape.h"
#include "shell/work_area.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include <cmath>
#include <ranges>
#include <utility>

namespace shell {

using lcd::ElementId;

namespace {

// Qt takes an empty mask for no mask at all, which would show the whole window and let it take every press.
// A shape without a drawn pixel goes to the window system as one pixel just outside the window, which it
// cuts away: nothing of the window shows or takes the pointer, and the window keeps the keyboard.
QRegion window_mask(const QRegion& shape) {
    return shape.isEmpty() ? QRegion(-1, -1, 1, 1) : shape;
}

QRegion region_of(const std::vector<frame::Rect>& rects) {
    QRegion region;
    for (const frame::Rect& r : rects)
        region += QRect(r.left, r.top, r.width, r.height);
    return region;
}

// The frame's shape comes in bands from top to bottom, each sorted from left to right, as QRegion keeps its
// own: taken over in one go.
QRegion shape_region(const std::vector<frame::Rect>& rects) {
    std::vector<QRect> qrects;
    qrects.reserve(rects.size());
    for (const frame::Rect& r : rects)
        qrects.emplace_back(r.left, r.top, r.width, r.height);
    QRegion region;
    region.setRects(qrects.data(), static_cast<int>(qrects.size()));
    return region;
}

} // namespace

TForm1::TForm1(std::filesystem::path program_dir, Messages& messages, SettingsStore& settings_store,
               DesktopLinks& links, SchedulerDriver::Clock clock)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), program_dir_(std::move(program_dir)),
      messages_(messages), settings_store_(settings_store), links_(links),
      sound_(settings_store_, [this](std::string_view text) { messages_.error(QString::fromUtf8(text)); }),
      unit_(lcd_, clock_, random_, sound_, settings_store_),
      driver_(unit_.timers(), std::move(clock), [this] { refresh(); }), unit_buttons_(unit_), buttons_(*this),
      key_router_(bindings_, buttons_), pointer_router_(buttons_),
      // Like keys, gamepads work the unit while it has the keyboard: not while a menu has it.
      gamepads_(buttons_, [this] { return isActiveWindow() && !QApplication::activePopupWidget(); }) {
    FormCreate();
    qApp->installEventFilter(this);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    // The title names the program. (No application display name: Qt would append it to every window's
    // title, the dialogs' included.)
    setWindowTitle(QString::fromUtf8(app::application_title));
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    park_window();

    skin::LoadError error;
    if (auto list = skin::read_skin_list(program_dir_, &error)) {
        skin_list_ = std::move(*list);
    } else {
        messages_.error(QString::fromStdString(skin::config_failure_message(error)));
        end_program();
    }
    fullscreen_mode_ = app::settings::read_boolean(settings_store_, core::stored::fullscreen_mode);
    if (!fullscreen_mode_) set_see_through(true);
    game_menu_open_ = false;
    bindings_.Key_Load_Bindings(settings_store_);
    fill_menu_items();
    unit_.hiscore_a = settings_store_.read_integer(core::stored::high_scores[0].name, unit_.hiscore_a);
    unit_.hiscore_b = settings_store_.read_integer(core::stored::high_scores[1].name, unit_.hiscore_b);
    unit_.held_shared = unit_.held_game_a = unit_.held_game_b = unit_.hero_active = false;
}

QScreen* TForm1::unit_screen() {
    if (!unit_screen_) unit_screen_ = QGuiApplication::screenAt(QCursor::pos());
    if (!unit_screen_) unit_screen_ = QGuiApplication::primaryScreen();
    return unit_screen_;
}

void TForm1::note_unit_screen() {
    if (!isVisible()) return;
    if (QScreen* shown_on = QGuiApplication::screenAt(geometry().center())) unit_screen_ = shown_on;
}

QRect TForm1::screen_rect() {
    const QScreen* s = unit_screen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

QRect TForm1::work_area() {
    const QScreen* s = unit_screen();
    return s ? shell::work_area(*s) : screen_rect();
}

bool TForm1::Snd_Init(std::string_view sound_entry) {
    sound_.trace_output(trace::output_trace());
    const bool installed = sound_.Snd_Init(sound_entry);
    trace::step("sound");
    if (!installed) end_program();
    return installed;
}

bool TForm1::Gfx_Init_Skin(int skin_index) {
    if (skin_index < 1 || skin_index > skin_list_.skin_count) return false;
    const QRect screen = screen_rect();
    // Only full screen shows the game menu.
    if (fullscreen_mode_) frame::give_game_menu_picture(lcd_);
    const auto applied = skin::Gfx_Init_Skin(lcd_, program_dir_, skin_list_.entry(skin_index),
                                             fullscreen_mode_, screen.width(), screen.height());
    trace::step("skin");
    for (const std::string& text : applied.messages)
        messages_.error(QString::fromStdString(text));
    if (!applied.look) {
        end_program();
        return false;
    }
    skin_index_ = skin_index;
    const skin::SkinLook& look = *applied.look;
    setFixedSize(look.client_width, look.client_height);
    frame_.set_look(look, lcd_);
    refresh();
    update();
    return true;
}

void TForm1::set_see_through(bool see_through) {
    // The shaped window's see-through pixels must reach the window system as alpha 0, which takes a native
    // window with an alpha channel. Full screen has none to show, and a screen-sized window with an alpha
    // channel takes the display several milliseconds longer to make. So each look has a native window of
    // its own kind, made anew at every switch, and a window manager takes its size, place and state as it
    // takes a new window's: a window it has shown full screen and sees again after a withdrawal keeps the
    // full-screen state, or its size, under openbox, mutter, xfwm4 and KWin alike.
    if (testAttribute(Qt::WA_TranslucentBackground) == see_through) return;
    const bool made = testAttribute(Qt::WA_WState_Created);
    if (made) hide();
    setAttribute(Qt::WA_TranslucentBackground, see_through);
    if (made) destroy();
}

void TForm1::park_window() {
    // Unmapped as well: a window manager takes a new size and state best from a window it does not show.
    note_unit_screen();
    hide();
    show_unit_at({parked_position(screen_rect()), 0});
}

void TForm1::place_window() {
    // The window stays unmapped while parked: a window manager would pull a parked window onto the screen.
    if (fullscreen_mode_) {
        // Over the unit's monitor, and in the full-screen state: a window manager keeps its panels over a
        // window that is merely as large as the screen, or moves it below a top panel.
        move(screen_rect().topLeft());
        showFullScreen();
    } else {
        if (isFullScreen()) setWindowState(windowState() & ~Qt::WindowFullScreen);
        show_unit_at({windowed_position(work_area(), size()), 0});
        show();
    }
    raise();
    activateWindow();
}

void TForm1::show_unit_at(const UnitPlace& place) {
    move(place.window);
    if (place.shift == shift_) return;
    shift_ = place.shift;
    apply_shape();
    update();
}

void TForm1::apply_shape() {
    // On X at a whole number of device pixels to the unit's pixel the outline is set at device pixels. Qt
    // scales its mask to other ratios as it scales the picture, which keeps the two together there.
    const qreal ratio = devicePixelRatioF();
    const bool at_device_pixels = device_shapes() && ratio == std::floor(ratio);
    if (!frame_.look().colour_key || !at_device_pixels) {
        device_shape_ = {};
        device_shape_revision_ = -1;
    } else if (device_shape_revision_ != frame_.shape_revision() || device_shape_ratio_ != ratio) {
        device_shape_ = frame::device_shape(frame_.width(), frame_.height(), ratio,
                                            [this](int x, int y) { return frame_.pixel(x, y) >> 24 != 0; });
        device_shape_revision_ = frame_.shape_revision();
        device_shape_ratio_ = ratio;
    }
    if (!at_device_pixels) {
        if (frame_.look().colour_key)
            setMask(window_mask(shape_region(frame_.shape()).translated(0, -shift_)));
        else
            clearMask();
        return;
    }
    // A native window made anew takes the shape once it exists (QEvent::WinIdChange).
    if (!testAttribute(Qt::WA_WState_Created)) return;
    if (!mask().isEmpty()) clearMask();
    if (frame_.look().colour_key)
        set_device_shape(*this, device_shape_.rects, -qRound(shift_ * ratio));
    else
        clear_device_shape(*this);
}

void TForm1::FormActivate() {
    if (!splash_pending) return;
    splash_pending = false;
    if (dialogs_.show_splash) dialogs_.show_splash();
}

void TForm1::start_unit() {
    run_on_unit([this] {
        unit_.game_mode = core::mode_startup;
        unit_.Gam_Set_Mode();
    });
}

void TForm1::set_splash_tick(bool checked) {
    splash_checkbox_ = checked;
    menu_item("pm_11_splashscreen").checked = checked;
}

void TForm1::end_program() {
    // The request takes effect once the event loop runs, also when made before it started.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

template <typename Action> void TForm1::run_on_unit(Action action) {
    driver_.catch_up();
    action();
    driver_.rearm();
    refresh();
}

void TForm1::refresh() {
    const QRegion changed = region_of(frame_.update(lcd_));
    if (frame_.shape_revision() != shape_revision_) {
        // The shaped window takes its see-through pixels as its mask; full screen has none.
        shape_revision_ = frame_.shape_revision();
        apply_shape();
    }
    if (!changed.isEmpty()) update(changed.translated(0, -shift_));
}

std::optional<ElementId> TForm1::element_at(QPoint point) const {
    for (ElementId id : lcd::stacking_order | std::views::reverse) {
        const lcd::Element& e = lcd_.element(id);
        if (e.visible && QRect(e.left, e.top, e.width, e.height).contains(point)) return id;
    }
    return std::nullopt;
}

void TForm1::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QImage image = borrowed_frame_image(frame_);
    for (const QRect& r : event->region())
        p.drawImage(r, image, r.translated(0, shift_));
    // The device pixels that the outline adds beside its diagonal steps.
    const qreal ratio = devicePixelRatioF();
    for (const frame::DeviceShape::Fill& f : device_shape_.fills) {
        const QRectF at(f.x / ratio, f.y / ratio - shift_, 1 / ratio, 1 / ratio);
        if (event->region().intersects(at.toAlignedRect()))
            p.fillRect(at, QColor::fromRgba(qUnpremultiply(frame_.pixel(f.from_x, f.from_y))));
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    game_menu_.paint(p);
    // Once this first paint has gone to the display.
    if (!gamepads_.started() && isVisible())
        QMetaObject::invokeMethod(
            this, [this] { start_gamepads(); }, Qt::QueuedConnection);
}

void TForm1::start_gamepads(const std::filesystem::path& devices) {
    gamepads_.start(devices);
}

void TForm1::DrivenButtons::press(input::Button button) {
    const core::Unit& unit = form_.unit_;
    const bool& held = button == input::Button::game_a   ? unit.held_game_a
                       : button == input::Button::game_b ? unit.held_game_b
                                                         : unit.held_shared;
    const bool acts = !held;
    form_.run_on_unit([&] { form_.unit_buttons_.press(button); });
    trace::button(input::index_of(button), acts ? "press" : "repeat", unit.game_mode, unit.hero_pos);
}

void TForm1::DrivenButtons::release(input::Button button) {
    form_.run_on_unit([&] { form_.unit_buttons_.release(button); });
    trace::button(input::index_of(button), "release", form_.unit_.game_mode, form_.unit_.hero_pos);
}

void TForm1::forget_presses() {
    pointer_router_.forget();
    gamepads_.forget();
    drag_element_.reset();
    pressed_element_.reset();
}

void TForm1::mousePressEvent(QMouseEvent* event) {
    const QPoint point = unit_point(event->position().toPoint());
    const auto id = element_at(point);
    if (event->button() != Qt::LeftButton) return;
    drag_element_.reset();
    pressed_element_ = id;
    // The open game menu lies above every element and takes the presses on its panel.
    if (game_menu_.is_open()) game_menu_.press(point);
    if (!id || (game_menu_.is_open() && GameMenu::area().contains(point))) return;
    if (pointer_router_.press(*id, event->button()) == input::PointerPress::start_drag && !fullscreen_mode_) {
        const lcd::Element& e = lcd_.element(*id);
        drag_element_ = id;
        const QPoint at = point - QPoint(e.left, e.top);
        // From wherever the unit is now, and within its monitor: a window manager may have placed or moved
        // its window.
        note_unit_screen();
        drag_.press(at.x(), at.y(), unit_position().y(), work_area().top());
    }
}

void TForm1::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click is a second press.
    mousePressEvent(event);
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = unit_point(event->position().toPoint());
    const auto id = element_at(point);
    if (game_menu_.is_open()) {
        if (const QRect changed = game_menu_.hover(point); !changed.isEmpty()) update(changed);
    }
    const bool on_entry = game_menu_.entry_at(point).has_value() || id == ElementId::btn_game_menu_top;
    setCursor(on_entry ? Qt::PointingHandCursor : id ? input::pointer_shape(*id) : Qt::ArrowCursor);
    if (!drag_element_ || fullscreen_mode_ || !(event->buttons() & Qt::LeftButton)) return;
    const lcd::Element& e = lcd_.element(*drag_element_);
    const QPoint at = event->globalPosition().toPoint() - unit_position() - QPoint(e.left, e.top);
    show_unit_at(drag_.move(unit_position(), height(), at.x(), at.y()));
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = unit_point(event->position().toPoint());
    const auto pressed = std::exchange(pressed_element_, std::nullopt);
    drag_element_.reset();
    pointer_router_.release(event->button());
    if (game_menu_.is_open()) {
        if (const GameMenu::Release released = game_menu_.release(point); released.close) {
            // The command first; it may close the menu itself (the full-screen switch).
            if (released.item) {
                const MenuItem& chosen = menu_items_[static_cast<std::size_t>(*released.item)];
                if (chosen.command) chosen.command();
            }
            close_game_menu();
            return;
        }
    }
    if (pressed == ElementId::btn_game_menu_top && element_at(point) == ElementId::btn_game_menu_top)
        btn_game_menu_topClick();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // The menu's shortcuts come first, so none of them reaches the unit's buttons.
    const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (plain && !event->isAutoRepeat() && run_shortcut(event->key())) return;
    key_router_.key_event(*event);
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
    key_router_.key_event(*event);
}

bool TForm1::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        FormActivate();
        break;
    case QEvent::WinIdChange:
        apply_shape();
        break;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
    case QEvent::EnabledChange:
        forget_presses();
        break;
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        const auto id = element_at(unit_point(help->pos()));
        const std::string_view hint = id ? bindings_.hint(*id) : std::string_view();
        if (hint.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(),
                               QString::fromUtf8(hint.data(), static_cast<qsizetype>(hint.size())), this);
        return true;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Hide || watched == this || !watched->isWidgetType()) return false;
    const auto* closed = static_cast<QWidget*>(watched);
    if (!closed->isWindow() || closed->windowType() == Qt::ToolTip) return false;
    // Some window managers (XWayland under Weston) leave the focus on the window that closed, so keys go
    // nowhere until the user clicks the unit. Once the close is through, the unit takes the keyboard back
    // unless another window has it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QWidget* active = QApplication::activeWindow();
            if (isVisible() && !QApplication::activePopupWidget() && (!active || !active->isVisible()))
                activateWindow();
        },
        Qt::QueuedConnection);
    return false;
}

void TForm1::closeEvent(QCloseEvent* event) {
    sound_.Snd_Close();
    event->accept();
    QCoreApplication::quit();
}

} // namespace shell
