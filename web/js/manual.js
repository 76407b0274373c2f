// The manual viewer: the unit's printed manual as 24 page pictures, one at a time, in a borderless box of
// the size Config.ini names, the page at its own size from the top-left corner and clipped at the edges.
// Its rules are the module's (app/manual.h): pages turn with the arrow buttons on the page or the arrow keys,
// each on its release; the close button or Esc closes the box on its release; the page last seen shows
// again at the next opening. Dragging the page moves the box. A page that cannot be loaded shows the red
// placeholder square.
const PageManual = {
    // The module's numbers of the buttons and their keys.
    numbers: {left: 0, right: 1, close: 2},
    keys: {ArrowLeft: 'left', ArrowRight: 'right', Escape: 'close'},
    dialog: null,

    FormCreate: function () {
        const [dir, width, height] = UTF8ToString(_page_manual()).split('\n');
        const element = PageDialogs.make('manual_form', 'dialog manual_form');
        element.setAttribute('aria-label', 'Manual');
        element.style.width = width + 'px';
        element.style.height = height + 'px';
        element.innerHTML = '<img id="im_page_top" alt="" draggable="false"><div id="sh_page_top"></div>' +
            '<button id="btn_left" class="manual_button" type="button" aria-label="Previous page"></button>' +
            '<button id="btn_right" class="manual_button" type="button" aria-label="Next page"></button>' +
            '<button id="btn_close" class="manual_button" type="button" aria-label="Close"></button>';
        const page = element.querySelector('#im_page_top');
        page.addEventListener('error', function () {
            page.classList.add('placeholder');
        });
        const buttons = {left: element.querySelector('#btn_left'), right: element.querySelector('#btn_right'),
                         close: element.querySelector('#btn_close')};
        // A press on a button that takes it, and its release wherever it comes up.
        Object.keys(buttons).forEach(function (name) {
            const button = buttons[name], number = PageManual.numbers[name];
            let taken = false;
            button.addEventListener('pointerdown', function (event) {
                if (event.button !== 0) return;
                event.preventDefault();
                button.setPointerCapture(event.pointerId);
                taken = _page_manual_button_down(number) !== 0;
                PageManual.show_buttons();
            });
            button.addEventListener('pointerup', function (event) {
                if (event.button !== 0 || !taken) return;
                taken = false;
                PageManual.after(_page_manual_button_up(number));
            });
            button.addEventListener('pointercancel', function () {
                if (!taken) return;
                taken = false;
                _page_manual_button_cancel(number);
                PageManual.show_buttons();
            });
        });
        PageManual.drag(element, element.querySelector('#sh_page_top'));
        PageManual.dialog = {element: element, page: page, dir: dir, buttons: buttons,
                             key_down: PageManual.FormKeyDown, key_up: PageManual.FormKeyUp};
    },

    // Dragging the page moves the box by the pointer's offset, without limits.
    drag: function (element, frame) {
        let from = null;
        frame.addEventListener('pointerdown', function (event) {
            if (event.button !== 0) return;
            event.preventDefault();
            from = [event.clientX - element.offsetLeft, event.clientY - element.offsetTop];
            frame.setPointerCapture(event.pointerId);
        });
        frame.addEventListener('pointermove', function (event) {
            if (!from) return;
            element.style.left = (event.clientX - from[0]) + 'px';
            element.style.top = (event.clientY - from[1]) + 'px';
        });
        const stop = function () { from = null; };
        frame.addEventListener('pointerup', stop);
        frame.addEventListener('pointercancel', stop);
    },

    show: function () {
        if (!PageManual.dialog) PageManual.FormCreate();
        const element = PageManual.dialog.element;
        element.style.left = '';
        element.style.top = '';
        PageDialogs.show(PageManual.dialog);
        _page_manual_show();
        PageManual.Vid_Show_Page();
    },

    // The page the module shows, and its buttons.
    Vid_Show_Page: function () {
        const {page, dir} = PageManual.dialog;
        const file = PageFiles.address(dir + _page_manual_page() + '.bmp');
        if (page.getAttribute('src') !== file) {
            page.classList.remove('placeholder');
            page.src = file;
        }
        PageManual.show_buttons();
    },

    // Each button hidden, released or looking pressed.
    show_buttons: function () {
        Object.keys(PageManual.numbers).forEach(function (name) {
            const look = _page_manual_button(PageManual.numbers[name]);
            const button = PageManual.dialog.buttons[name];
            button.hidden = look === 0;
            button.classList.toggle('pressed', look === 2);
        });
    },

    // After a release: the box closes, or shows the page turned to.
    after: function (closes) {
        if (closes) {
            PageManual.show_buttons();
            PageDialogs.hide(PageManual.dialog);
        } else {
            PageManual.Vid_Show_Page();
        }
    },

    // The browser marks a held key's repeats: they change nothing.
    FormKeyDown: function (event) {
        const name = PageManual.keys[event.key];
        if (!name) return;
        event.preventDefault();
        if (event.repeat) return;
        _page_manual_key_down(PageManual.numbers[name]);
        PageManual.show_buttons();
    },
    FormKeyUp: function (event) {
        const name = PageManual.keys[event.key];
        if (name) PageManual.after(_page_manual_key_up(PageManual.numbers[name]));
    },
};
