#pragma once
// The main window's context menu (pm_0_menu): the menu items with their captions, shortcuts, ticks and
// enabled states as they are when it opens, the first item as the default.

#include "shell/menu_items.h"

#include <QPoint>

class QWidget;

namespace shell {

// Shows the menu at a point of the screen and runs the chosen item's command, if any, after the menu has
// closed.
void pm_0_menu(QWidget* parent, const MenuItems& items, QPoint at);

} // namespace shell
