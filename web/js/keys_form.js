// The key settings dialog: the module's lists and rules (app/key_settings.h), with the labels of lists that
// hold the same key marked red and "- ACCEPT -" disabled while any key is chosen twice. Esc closes without
// storing, and the lists keep what the user left in them for the next opening. While it is shown the unit
// hears no key and takes no pointer (the dialog's cover lies over it).
const PageKeysForm = {
    dialog: null,

    // Made at the first opening, from the bindings as they are then; kept for the rest of the visit.
    FormCreate: function () {
        const element = PageDialogs.make('keys_form', 'dialog keys_form');
        element.setAttribute('aria-label', 'Key settings');
        element.innerHTML =
            '<div class="caption">Key settings</div><div class="client">' +
            '<div id="la_main">Main operations</div><div id="la_controls">Game controls</div>' +
            '<select id="cb_1" aria-labelledby="la_1"></select><label id="la_1" for="cb_1">Game A</label>' +
            '<select id="cb_2" aria-labelledby="la_2"></select><label id="la_2" for="cb_2">Game B</label>' +
            '<select id="cb_3" aria-labelledby="la_3"></select><label id="la_3" for="cb_3">Time</label>' +
            '<label id="la_4" for="cb_4">Left</label><select id="cb_4" aria-labelledby="la_4"></select>' +
            '<label id="la_5" for="cb_5">Right</label><select id="cb_5" aria-labelledby="la_5"></select>' +
            '<button id="btn_accept" type="button">- ACCEPT -</button></div>';
        const texts = UTF8ToString(_page_key_texts()).split('\n');
        texts.pop();
        const combos = [1, 2, 3, 4, 5].map(function (n) { return element.querySelector('#cb_' + n); });
        const labels = [1, 2, 3, 4, 5].map(function (n) { return element.querySelector('#la_' + n); });
        combos.forEach(function (list, i) {
            texts.forEach(function (text) { list.add(new Option(text)); });
            list.selectedIndex = _page_key_row(i + 1) - 1;
            list.addEventListener('change', function () {
                _page_key_choose(i + 1, list.selectedIndex + 1);
                PageKeysForm.cbChange();
            });
        });
        element.querySelector('#btn_accept').addEventListener('click', PageKeysForm.btn_acceptClick);
        const cover = document.createElement('div');
        cover.className = 'dialog_cover';
        cover.hidden = true;
        document.body.insertBefore(cover, element);
        PageKeysForm.dialog = {element: element, cover: cover, combos: combos, labels: labels,
                               key_down: PageKeysForm.FormKeyDown};
        PageKeysForm.cbChange();
    },

    show: function () {
        if (!PageKeysForm.dialog) PageKeysForm.FormCreate();
        PageKeysForm.dialog.cover.hidden = false;
        PageDialogs.show(PageKeysForm.dialog);
        PageKeysForm.dialog.combos[0].focus();
    },

    close: function () {
        PageKeysForm.dialog.cover.hidden = true;
        PageDialogs.hide(PageKeysForm.dialog);
    },

    // Marks every label whose list shares its key with another list; true when any does.
    CheckKeys: function () {
        PageKeysForm.dialog.labels.forEach(function (label, i) {
            label.classList.toggle('marked', _page_key_marked(i + 1) !== 0);
        });
        return _page_key_can_accept() === 0;
    },

    cbChange: function () {
        PageKeysForm.dialog.element.querySelector('#btn_accept').disabled = PageKeysForm.CheckKeys();
    },

    btn_acceptClick: function () {
        if (_page_key_accept()) PageKeysForm.close();
    },

    // Enter accepts while it can; Esc closes. Left and Right step a list by the module's rule.
    FormKeyDown: function (event) {
        if (event.key === 'Enter') {
            event.preventDefault();
            if (!event.repeat) PageKeysForm.btn_acceptClick();
        } else if (event.key === 'Escape') {
            event.preventDefault();
            PageKeysForm.close();
        } else if ((event.key === 'ArrowLeft' || event.key === 'ArrowRight') && event.target.tagName === 'SELECT') {
            event.preventDefault();
            const list = event.target;
            const n = PageKeysForm.dialog.combos.indexOf(list) + 1;
            list.selectedIndex = _page_key_step(n, event.key === 'ArrowLeft' ? -1 : 1) - 1;
            PageKeysForm.cbChange();
        }
    },
};
