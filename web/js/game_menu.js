// The in-window game menu of full-screen mode: the menu's items as rows of 32 pixels under the title bar,
// behind the button in the top-left corner. The module draws the button and the panel (its picture grows
// with the rows); the title and the rows are the page's text over it, sharp at any scale. The rows are
// taken from the items when the menu opens. A press on an enabled row and its release on the same row run
// its command; a press on a row closes the menu when it comes up, wherever that is; a press on a gap or a
// greyed row does nothing and leaves the menu open.
const PageGameMenu = {
    element: null,
    pressed: null,

    is_open: function () {
        return PageGameMenu.element !== null && !PageGameMenu.element.hidden;
    },

    // btn_game_menu_topClick.
    toggle: function () {
        if (PageGameMenu.is_open()) PageGameMenu.close();
        else PageGameMenu.open();
    },

    open: function () {
        const element = PageGameMenu.element || PageGameMenu.make();
        const rows = element.querySelector('.rows');
        rows.textContent = '';
        PageMenu.refresh_splash_tick();
        const items = PageMenu.items();
        items.forEach(function (item, n) {
            const row = document.createElement('div');
            row.className = 'row';
            if (item.caption !== '-') {
                row.textContent = '\u00a0\u00a0\u00a0' + item.caption + (item.checked ? ' [V]' : '');
                row.classList.add(item.enabled ? 'enabled' : 'greyed');
                row.dataset.item = n;
            }
            rows.appendChild(row);
        });
        PageGameMenu.items = items;
        element.hidden = false;
        // At 16 pixels the longest caption with its tick is wider than its row: the font is set smaller
        // until every caption fits, as on the desktop.
        let size = 16;
        rows.style.fontSize = size + 'px';
        const fits = function () {
            return Array.from(rows.children).every(function (row) { return row.scrollWidth <= row.clientWidth; });
        };
        while (!fits() && size > 9) rows.style.fontSize = --size + 'px';
        _page_game_menu(items.length);
    },

    close: function () {
        if (!PageGameMenu.is_open()) return;
        PageGameMenu.element.hidden = true;
        PageGameMenu.pressed = null;
        _page_game_menu(0);
    },

    // The enabled row under the pointer's event, if any.
    row_at: function (event) {
        const row = document.elementFromPoint(event.clientX, event.clientY);
        return row && row.classList.contains('enabled') ? Number(row.dataset.item) : null;
    },

    make: function () {
        const element = document.createElement('div');
        element.id = 'game_menu';
        element.innerHTML = '<div class="title">Game menu</div><div class="rows"></div>';
        document.body.appendChild(element);
        const rows = element.querySelector('.rows');
        rows.addEventListener('pointerdown', function (event) {
            if (event.button !== 0) return;
            event.preventDefault();
            PageGameMenu.pressed = PageGameMenu.row_at(event);
            rows.setPointerCapture(event.pointerId);
        });
        rows.addEventListener('pointerup', function (event) {
            if (event.button !== 0 || PageGameMenu.pressed === null) return;
            const item = PageGameMenu.row_at(event) === PageGameMenu.pressed ? PageGameMenu.items[PageGameMenu.pressed] : null;
            // The command first: it may close the menu itself (the full-screen switch).
            if (item) item.command();
            PageGameMenu.close();
        });
        rows.addEventListener('pointercancel', function () {
            PageGameMenu.pressed = null;
        });
        rows.addEventListener('contextmenu', function (event) {
            event.preventDefault();
            PageMenu.popup(event.clientX, event.clientY);
        });
        PageGameMenu.element = element;
        return element;
    },
};
