// The About box ("About the author..."): the author's picture and details and two links; a link opens and
// closes the box. Esc or the close box closes it; it does not keep the unit from running or from its
// pointer.
const PageAbout = {
    dialog: null,

    FormCreate: function () {
        const element = PageDialogs.make('about_form', 'dialog about_form');
        element.setAttribute('aria-label', 'About the author...');
        const rows = [['la_name', 'Name:', PageMaker.author_name], ['la_birthplace', 'Birthplace:', PageMaker.author_birthplace],
                      ['la_birthdate', 'Birth date:', PageMaker.author_birth_date], ['la_job', 'Occupation:', PageMaker.author_job],
                      ['la_hobby', 'Hobby:', PageMaker.author_hobby]];
        element.innerHTML = '<div class="caption">About the author...<button class="close_box" type="button" aria-label="Close">\u00d7</button></div>' +
            '<div class="client"><img id="im_picture" src="' + PageFiles.address('Graphics/About/Author.png') + '" alt="">' +
            rows.map(function (row, n) {
                return '<div class="name" style="top:' + (8 + 24 * n) + 'px" id="' + row[0] + '_1"></div>' +
                       '<div class="value" style="top:' + (8 + 24 * n) + 'px" id="' + row[0] + '_2"></div>';
            }).join('') +
            '<div class="name" style="top:128px">Website:</div><a id="la_website_2" class="link" style="top:128px" href="#"></a>' +
            '<div class="name" style="top:152px">Email:</div><a id="la_email_2" class="link" style="top:152px" href="#"></a></div>';
        rows.forEach(function (row) {
            element.querySelector('#' + row[0] + '_1').textContent = row[1];
            element.querySelector('#' + row[0] + '_2').textContent = row[2];
        });
        const link = function (id, text, address) {
            const a = element.querySelector('#' + id);
            a.textContent = text;
            a.addEventListener('click', function (event) {
                event.preventDefault();
                PageMaker.open(address);
                PageAbout.close();
            });
        };
        link('la_website_2', PageMaker.website_text, PageMaker.simulator_page);
        link('la_email_2', PageMaker.email, 'mailto:' + PageMaker.email);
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
