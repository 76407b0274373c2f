// The key settings dialog: one list of the 44 selectable keys per button of the unit. Lists that hold the
// same key have their labels marked red, and while any key is chosen twice "- ACCEPT -" is disabled (a
// click or Enter does nothing). Accepting stores Key1..Key5 and makes them the bindings at once; Esc closes
// without storing, and the lists keep what the user left in them for the next opening. While it is shown
// the unit hears no key and takes no pointer (the dialog's cover lies over it).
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
            const choice = _page_key_choice(i + 1);
            list.selectedIndex = choice >= 1 && choice <= texts.length ? choice - 1 : -1;
            list.addEventListener('change', PageKeysForm.cbChange);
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

    // Marks every label whose list shares its text with another list; true when any does.
    CheckKeys: function () {
        const {combos, labels} = PageKeysForm.dialog;
        const text = function (list) { return list.selectedIndex >= 0 ? list.options[list.selectedIndex].text : ''; };
        let duplicate = false;
        labels.forEach(function (label) { label.classList.remove('marked'); });
        combos.forEach(function (j, m) {
            combos.forEach(function (k, n) {
                if (m === n || text(j) !== text(k)) return;
                labels[m].classList.add('marked');
                labels[n].classList.add('marked');
                duplicate = true;
            });
        });
        return duplicate;
    },

    cbChange: function () {
        PageKeysForm.dialog.element.querySelector('#btn_accept').disabled = PageKeysForm.CheckKeys();
    },

    btn_acceptClick: function () {
        if (PageKeysForm.CheckKeys()) return;
        const choices = PageKeysForm.dialog.combos.map(function (list) { return list.selectedIndex + 1; });
        _page_store_key_choices.apply(null, choices);
        PageKeysForm.close();
    },

    // Enter accepts while it can; Esc closes. Left and Right step a list as Up and Down do, as a Windows
    // drop-down list does.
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
            const next = list.selectedIndex + (event.key === 'ArrowLeft' ? -1 : 1);
            if (next < 0 || next >= list.options.length) return;
            list.selectedIndex = next;
            PageKeysForm.cbChange();
        }
    },
};
