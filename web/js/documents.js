// The program's documents (Readme.txt, Whatsnew.txt), which the desktop opens in the system's text viewer,
// shown in the page: the text as shipped, in a box that scrolls, closed by Esc or its close box.
const PageDocuments = {
    dialog: null,

    show: function (file) {
        if (!PageDocuments.dialog) {
            const element = PageDialogs.make('document', 'dialog document');
            element.innerHTML = '<div class="caption"><span class="name"></span>' +
                '<button class="close_box" type="button" aria-label="Close">\u00d7</button></div><pre tabindex="0"></pre>';
            element.querySelector('.close_box').addEventListener('click', PageDocuments.close);
            PageDocuments.dialog = {element: element, key_down: function (event) {
                if (event.key === 'Escape') PageDocuments.close();
            }};
        }
        const element = PageDocuments.dialog.element;
        element.setAttribute('aria-label', file);
        element.querySelector('.name').textContent = file;
        const text = element.querySelector('pre');
        text.textContent = '';
        PageDialogs.show(PageDocuments.dialog);
        fetch(PageFiles.address(file)).then(function (response) {
            if (!response.ok) throw new Error(response.status);
            return response.text();
        }).then(function (content) {
            text.textContent = content;
        }, function () {
            text.textContent = file + ' cannot be read.';
        });
        text.focus();
    },

    close: function () {
        PageDialogs.hide(PageDocuments.dialog);
    },
};
