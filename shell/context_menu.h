#pragma once
// The main window's context menu (pm_0_menu): the menu items with their captions, shortcuts, ticks and
// enabled states as they are when it opens, the first item as the default.

#include "shell/menu_items.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace shell {

// Shows the menu at a point of the screen and runs the chosen item's command, if any, after the menu has
// closed. Qt keeps a menu inside the work area of the screen; given `over_panels`, the screen that the
// main window covers panels and all, the menu keeps inside that instead.
void pm_0_menu(QWidget* parent, const MenuItems& items, QPoint at, std::optional<QRect> over_panels = {});

// Where a menu of `size` opened at `at` goes inside `bounds`: its top-left corner at the point, or its
// right or bottom edge there where it would not fit, and moved inside if it still does not.
QPoint menu_position(QPoint at, QSize size, const QRect& bounds);

} // namespace shell
