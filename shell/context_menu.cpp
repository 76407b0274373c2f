#include "shell/context_menu.h"

#include <QKeySequence>
#include <QMenu>

namespace shell {

void pm_0_menu(QWidget* parent, const MenuItems& items, QPoint at) {
    QMenu menu(parent);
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
