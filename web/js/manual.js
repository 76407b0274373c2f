// The manual viewer: the unit's printed manual as 24 page pictures, one at a time, in a borderless box of
// the size Config.ini names, the page at its own size from the top-left corner and clipped at the edges.
// Pages turn with the arrow buttons on the page (on their release) or the arrow keys (on the key's
// release: a held key only shows its button pressed); the close button or Esc (on its release) closes it.
// Dragging the page moves the box. The page last seen shows again at the next opening. A page that cannot be
// loaded shows the red placeholder square.
const PageManual = {
    page_count: 24,
    manual_page: 1,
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
        const actions = {left: [PageManual.Inp_left_down, PageManual.Inp_left_up],
                         right: [PageManual.Inp_right_down, PageManual.Inp_right_up],
                         close: [PageManual.Inp_esc_down, PageManual.Inp_esc_up]};
        // A press on a button and its release, wherever it comes up, act as the desktop's do.
        Object.keys(buttons).forEach(function (name) {
            const button = buttons[name];
            button.addEventListener('pointerdown', function (event) {
                if (event.button !== 0) return;
                event.preventDefault();
                button.setPointerCapture(event.pointerId);
                actions[name][0]();
            });
            button.addEventListener('pointerup', function (event) {
                if (event.button !== 0 || !button.classList.contains('pressed')) return;
                actions[name][1]();
            });
            button.addEventListener('pointercancel', function () {
                button.classList.remove('pressed');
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
        const {element, buttons} = PageManual.dialog;
        // Keys released while the box was hidden never reached it: nothing is held at an opening.
        Object.values(buttons).forEach(function (button) { button.classList.remove('pressed'); });
        element.style.left = '';
        element.style.top = '';
        PageDialogs.show(PageManual.dialog);
        PageManual.Vid_Show_Page();
    },

    Vid_Show_Page: function () {
        const {page, dir, buttons} = PageManual.dialog;
        page.classList.remove('placeholder');
        page.src = PageFiles.address(dir + PageManual.manual_page + '.bmp');
        // The other arrow is left as it is on the first and last page: it may be held down right now.
        if (PageManual.manual_page === 1) {
            buttons.left.hidden = true;
        } else if (PageManual.manual_page === PageManual.page_count) {
            buttons.right.hidden = true;
        } else {
            buttons.left.hidden = buttons.right.hidden = false;
        }
    },

    press: function (name, down) {
        PageManual.dialog.buttons[name].classList.toggle('pressed', down);
    },
    Inp_left_down: function () { PageManual.press('left', true); },
    Inp_left_up: function () {
        PageManual.press('left', false);
        PageManual.manual_page = Math.max(1, PageManual.manual_page - 1);
        PageManual.Vid_Show_Page();
    },
    Inp_right_down: function () { PageManual.press('right', true); },
    Inp_right_up: function () {
        PageManual.press('right', false);
        PageManual.manual_page = Math.min(PageManual.page_count, PageManual.manual_page + 1);
        PageManual.Vid_Show_Page();
    },
    Inp_esc_down: function () { PageManual.press('close', true); },
    Inp_esc_up: function () {
        PageManual.press('close', false);
        PageDialogs.hide(PageManual.dialog);
    },

    // The browser marks a held key's repeats: they change nothing. The page is tested again at the release.
    FormKeyDown: function (event) {
        if (event.key === 'Escape' || event.key === 'ArrowLeft' || event.key === 'ArrowRight') event.preventDefault();
        if (event.repeat) return;
        if (event.key === 'Escape') PageManual.Inp_esc_down();
        else if (event.key === 'ArrowLeft' && PageManual.manual_page > 1) PageManual.Inp_left_down();
        else if (event.key === 'ArrowRight' && PageManual.manual_page < PageManual.page_count) PageManual.Inp_right_down();
    },
    // An Esc that went down in another box (which it closed) does not close this one too.
    FormKeyUp: function (event) {
        if (event.key === 'Escape' && PageManual.dialog.buttons.close.classList.contains('pressed')) PageManual.Inp_esc_up();
        else if (event.key === 'ArrowLeft' && PageManual.manual_page > 1) PageManual.Inp_left_up();
        else if (event.key === 'ArrowRight' && PageManual.manual_page < PageManual.page_count) PageManual.Inp_right_up();
    },
};
