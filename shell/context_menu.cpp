#include "shell/context_menu.h"

#include <QEvent>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>

namespace shell {
namespace {

// Moves the menu to its place inside the given bounds as it shows, before its window is mapped.
class MenuBounds : public QObject {
  public:
    MenuBounds(QPoint at, QRect bounds) : at_(at), bounds_(bounds) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* menu = static_cast<QWidget*>(watched);
            menu->move(menu_position(at_, menu->size(), bounds_));
        }
        return false;
    }

  private:
    QPoint at_;
    QRect bounds_;
};

} // namespace

QPoint menu_position(QPoint at, QSize size, const QRect& bounds) {
    QPoint p = at;
    if (p.x() + size.width() > bounds.right() + 1) p.rx() -= size.width();
    if (p.y() + size.height() > bounds.bottom() + 1) p.ry() -= size.height();
    p.setX(std::clamp(p.x(), bounds.left(), std::max(bounds.left(), bounds.right() + 1 - size.width())));
    p.setY(std::clamp(p.y(), bounds.top(), std::max(bounds.top(), bounds.bottom() + 1 - size.height())));
    return p;
}

void pm_0_menu(QWidget* parent, const MenuItems& items, QPoint at, std::optional<QRect> over_panels) {
    std::optional<MenuBounds> bounds;
    if (over_panels) bounds.emplace(at, *over_panels);
    QMenu menu(parent);
    if (bounds) menu.installEventFilter(&*bounds);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        if (item.separator()) {
            menu.addSeparator();
            continue;
        }
        // "&" would be taken for an accelerator mark; captions are shown as written. The shortcut is only
        // shown (after a tab): the main window runs the shortcuts itself, whether the menu is open or not.
        QString text = QString(item.caption).replace('&', "&&");
        if (item.shortcut != 0) text += '\t' + QKeySequence(item.shortcut).toString(QKeySequence::NativeText);
        QAction* action = menu.addAction(text);
        action->setData(static_cast<int>(i));
        action->setEnabled(item.enabled);
        if (item.checked) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        if (i == 0) menu.setDefaultAction(action);
    }
    const QAction* chosen = menu.exec(at);
    if (!chosen) return;
    const MenuItem& item = items[static_cast<std::size_t>(chosen->data().toInt())];
    if (item.enabled && item.command) item.command();
}

} // namespace shell
