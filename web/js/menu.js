// The program's commands as the desktop's context menu lists them, with the same captions, shortcut keys,
// ticks and enabled states. Two of the desktop's items have no meaning in a page and are left out: "Edit
// configuration file" (the page's Config.ini is the server's file) and "Exit" (a page cannot end itself;
// Esc only closes whatever is open). The menu opens on a right click or a long touch on the unit; its
// shortcut keys work whenever no dialog is in front. In full-screen mode the game menu lists the same items.
const PageMenu = {
    // "Display splash screen at startup": read again from the store each time a menu opens, the splash
    // screen's box the default.
    splash_tick: true,
    element: null,

    items: function () {
        const item = function (caption, shortcut, command, state) {
            return Object.assign({caption: caption, shortcut: shortcut, command: command, enabled: true, checked: false}, state);
        };
        const gap = {caption: '-'};
        return [
            item('About...', 'F1', function () { PageAbout.show(); }, {default_item: true}),
            item("View 'Readme.txt'", 'F2', function () { PageDocuments.show('Readme.txt'); }),
            // Disabled as on the desktop, for the whole run.
            item("View 'Whatsnew.txt'", 'F3', function () { PageDocuments.show('Whatsnew.txt'); }, {enabled: false}),
            item('View manual', 'F4', function () { PageManual.show(); }),
            gap,
            item('Key settings', '', function () { PageKeysForm.show(); }),
            item('Reset Hiscores', '', PageMenu.pm_8_hiscoreClick),
            gap,
            item('Display in fullscreen mode', 'F12', PageScreen.pm_10_fullscreenClick,
                 {tickable: true, checked: _page_fullscreen_mode() !== 0}),
            item('Display splash screen at startup', '', PageMenu.pm_11_splashscreenClick,
                 {tickable: true, checked: PageMenu.splash_tick}),
        ];
    },

    refresh_splash_tick: function () {
        PageMenu.splash_tick = _page_splash_tick(PageSplash.checked() ? 1 : 0) !== 0;
    },

    // A shortcut key with no Shift, Ctrl or Alt runs its item; true when the key was one (F3 included,
    // which does nothing).
    shortcut: function (event) {
        if (!PageMain.started || event.shiftKey || event.ctrlKey || event.altKey || event.metaKey) return false;
        if (event.key === 'Escape') {
            if (!PageGameMenu.is_open()) return false;
            PageGameMenu.close();
            return true;
        }
        const chosen = PageMenu.items().find(function (item) { return item.shortcut && item.shortcut === event.key; });
        if (!chosen) return false;
        if (chosen.enabled && !event.repeat) chosen.command();
        return true;
    },

    pm_8_hiscoreClick: function () {
        _page_reset_hiscores();
        PageSamples.beep();
    },

    pm_11_splashscreenClick: function () {
        PageMenu.splash_tick = !PageMenu.splash_tick;
        _page_splash_tick_write(PageMenu.splash_tick ? 1 : 0);
    },

    // pm_0_menuPopup, then the menu at the page's point (x, y), kept inside the window.
    popup: function (x, y) {
        if (PageDialogs.is_shown(PageMenu.dialog)) return;
        _page_pointer_forget();
        PageMenu.refresh_splash_tick();
        PageGameMenu.close();
        const list = PageMenu.dialog.list;
        list.textContent = '';
        PageMenu.items().forEach(function (item) {
            if (item.caption === '-') {
                list.appendChild(document.createElement('hr'));
                return;
            }
            const row = document.createElement('button');
            row.type = 'button';
            row.className = 'menu_item' + (item.default_item ? ' default' : '');
            row.disabled = !item.enabled;
            row.setAttribute('role', item.tickable ? 'menuitemcheckbox' : 'menuitem');
            if (item.tickable) row.setAttribute('aria-checked', String(item.checked));
            row.innerHTML = '<span class="tick"></span><span class="caption"></span><span class="shortcut"></span>';
            row.querySelector('.tick').textContent = item.checked ? '\u2713' : '';
            row.querySelector('.caption').textContent = item.caption;
            row.querySelector('.shortcut').textContent = item.shortcut;
            // The command runs once the menu has closed, as the desktop's menu runs it.
            row.addEventListener('click', function () {
                PageMenu.close();
                item.command();
            });
            list.appendChild(row);
        });
        const element = PageMenu.dialog.element;
        PageDialogs.show(PageMenu.dialog);
        PageMenu.dialog.cover.hidden = false;
        element.style.transform = '';
        element.style.left = Math.max(0, Math.min(x, window.innerWidth - element.offsetWidth)) + 'px';
        element.style.top = Math.max(0, Math.min(y, window.innerHeight - element.offsetHeight)) + 'px';
        list.querySelector('button:not([disabled])').focus();
    },

    close: function () {
        PageDialogs.hide(PageMenu.dialog);
        PageMenu.dialog.cover.hidden = true;
    },

    // Up and Down move between the enabled items, Enter runs one (the browser's own for a focused button).
    key_down: function (event) {
        if (event.key === 'Escape') {
            event.preventDefault();
            PageMenu.close();
            return;
        }
        if (event.key !== 'ArrowDown' && event.key !== 'ArrowUp') return;
        event.preventDefault();
        const rows = Array.from(PageMenu.dialog.list.querySelectorAll('button:not([disabled])'));
        const at = rows.indexOf(document.activeElement);
        const next = (at + (event.key === 'ArrowDown' ? 1 : rows.length - 1)) % rows.length;
        rows[next].focus();
    },
};

(function () {
    // A press anywhere outside the open menu closes it, and does nothing else.
    const cover = document.createElement('div');
    cover.className = 'menu_cover';
    cover.hidden = true;
    document.body.appendChild(cover);
    const element = PageDialogs.make('context_menu', 'context_menu');
    element.setAttribute('role', 'menu');
    const list = document.createElement('div');
    element.appendChild(list);
    PageMenu.dialog = {element: element, list: list, cover: cover, key_down: PageMenu.key_down};
    cover.addEventListener('pointerdown', function (event) {
        event.preventDefault();
        PageMenu.close();
    });
    cover.addEventListener('contextmenu', function (event) {
        event.preventDefault();
    });
})();
