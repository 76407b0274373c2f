// The page's windows over the unit: the splash screen, the menus, the key settings, the manual, About and
// the documents. The one shown last has the keyboard, as the window in front has it on the desktop: its
// keys go to it and none reaches the unit, so a dialog also stands for the desktop's disabled main window.
// With none shown, the menu's shortcut keys come first, then the unit's keys (the module listens after
// this script, so stopping an event here keeps it from the unit).
const PageDialogs = {
    shown: [],

    // A box on the page, hidden until shown. A dialog is {element, key_down(event), key_up(event)}, the
    // handlers optional; each closes itself on Esc.
    make: function (id, class_name) {
        const element = document.createElement('div');
        element.id = id;
        element.className = class_name;
        element.hidden = true;
        element.setAttribute('role', 'dialog');
        document.body.appendChild(element);
        return element;
    },

    show: function (dialog) {
        PageDialogs.hide(dialog);
        PageDialogs.shown.push(dialog);
        dialog.element.hidden = false;
        PageLayout.fit(dialog.element);
        PageDialogs.changed();
    },

    hide: function (dialog) {
        const at = PageDialogs.shown.indexOf(dialog);
        if (at >= 0) PageDialogs.shown.splice(at, 1);
        dialog.element.hidden = true;
        PageDialogs.changed();
    },

    is_shown: function (dialog) {
        return PageDialogs.shown.indexOf(dialog) >= 0;
    },

    top: function () {
        return PageDialogs.shown[PageDialogs.shown.length - 1] || null;
    },

    // The unit hears the keys only while no dialog is in front.
    changed: function () {
        _page_unit_keys(PageDialogs.shown.length === 0 ? 1 : 0);
    },
};

(function () {
    const route = function (event) {
        const top = PageDialogs.top();
        if (top) {
            const handler = event.type === 'keydown' ? top.key_down : top.key_up;
            // A key typed into a list or a check box of the dialog reaches it as usual.
            if (handler) handler(event);
            event.stopImmediatePropagation();
            return;
        }
        if (event.type === 'keydown' && typeof PageMenu !== 'undefined' && PageMenu.shortcut(event)) {
            event.preventDefault();
            event.stopImmediatePropagation();
        }
    };
    window.addEventListener('keydown', route, true);
    window.addEventListener('keyup', route, true);
})();
