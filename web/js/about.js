// The About box ("About the author..."): the author's picture and details and two links; a link opens and
// closes the box. Esc or the close box closes it; it does not keep the unit from running or from its
// pointer.
const PageAbout = {
    dialog: null,

    FormCreate: function () {
        // The title, then the author's rows and the two links (app/about.h): name, caption, value, address.
        const lines = UTF8ToString(_page_about()).split('\n').filter(Boolean);
        const title = lines.shift();
        const rows = lines.map(function (line) { return line.split('\t'); });
        const element = PageDialogs.make('about_form', 'dialog about_form');
        element.setAttribute('aria-label', title);
        element.innerHTML = '<div class="caption"><button class="close_box" type="button" aria-label="Close">\u00d7</button></div>' +
            '<div class="client"><img id="im_picture" src="' + PageFiles.address('Graphics/About/Author.png') + '" alt="">' +
            rows.map(function (row, n) {
                const top = 'style="top:' + (8 + 24 * n) + 'px"';
                return '<div class="name" ' + top + ' id="' + row[0] + '_1"></div>' +
                       (row[3] ? '<a class="link" ' + top + ' id="' + row[0] + '_2" href="#"></a>'
                               : '<div class="value" ' + top + ' id="' + row[0] + '_2"></div>');
            }).join('') + '</div>';
        element.querySelector('.caption').prepend(title);
        rows.forEach(function (row) {
            element.querySelector('#' + row[0] + '_1').textContent = row[1];
            const value = element.querySelector('#' + row[0] + '_2');
            value.textContent = row[2];
            if (!row[3]) return;
            value.addEventListener('click', function (event) {
                event.preventDefault();
                PageMaker.open(row[3]);
                PageAbout.close();
            });
        });
        element.querySelector('.close_box').addEventListener('click', PageAbout.close);
        PageAbout.dialog = {element: element, key_down: function (event) {
            if (event.key === 'Escape') PageAbout.close();
        }};
    },

    // Shown again while shown, it only comes to the front: there is one About box.
    show: function () {
        if (!PageAbout.dialog) PageAbout.FormCreate();
        PageDialogs.show(PageAbout.dialog);
    },

    close: function () {
        PageDialogs.hide(PageAbout.dialog);
    },
};
