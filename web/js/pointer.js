// The pictured buttons under the mouse, a pen or a finger, through pointer events on the canvas. The press
// captures the pointer, so its release comes back here wherever it happens; a pointer the browser takes away
// gets no release. Only the primary pointer works the unit, as the desktop's one mouse does. The canvas
// takes every touch for itself (touch-action: none), so a finger on the unit never scrolls or zooms the page.
// A right click, or a touch held still for long_touch_ms off the working buttons, opens the menu; the press under way is then
// forgotten, as the desktop's menu takes the pointer. In full-screen mode a press on the corner button and
// its release there open or close the game menu.
const long_touch_ms = 600;

function pagePointer(canvas) {
    // The unit's pixel under the pointer.
    const at = function (event) {
        const box = canvas.getBoundingClientRect();
        const unit = PageCanvas.unit;
        return [Math.floor((event.clientX - box.left) * unit.width / box.width),
                Math.floor((event.clientY - box.top) * unit.height / box.height)];
    };
    const on_menu_button = function (x, y) {
        return document.body.classList.contains('fullscreen') && x >= 0 && x < 36 && y >= 0 && y < 32;
    };
    const shapes = ['default', 'pointer', 'help'];
    let pressed = null;
    let menu_button_pressed = false;
    let long_touch = null;
    let touch_start = null;
    const stop_long_touch = function () {
        clearTimeout(long_touch);
        long_touch = null;
    };

    canvas.addEventListener('pointerdown', function (event) {
        if (!event.isPrimary || event.button !== 0) return;
        event.preventDefault();
        pressed = event.pointerId;
        canvas.setPointerCapture(event.pointerId);
        const [x, y] = at(event);
        menu_button_pressed = on_menu_button(x, y);
        _page_pointer_down(x, y);
        // Not on a working button: a finger holds those down in a game.
        if (event.pointerType === 'touch' && _page_pointer_shape(x, y) !== 1) {
            const [cx, cy] = [event.clientX, event.clientY];
            touch_start = [cx, cy];
            long_touch = setTimeout(function () {
                long_touch = null;
                pressed = null;
                PageMenu.popup(cx, cy);
            }, long_touch_ms);
        }
    });
    canvas.addEventListener('pointerup', function (event) {
        stop_long_touch();
        if (event.pointerId !== pressed || event.button !== 0) return;
        pressed = null;
        _page_pointer_up();
        const [x, y] = at(event);
        if (menu_button_pressed && on_menu_button(x, y)) PageGameMenu.toggle();
        menu_button_pressed = false;
    });
    const lost = function (event) {
        stop_long_touch();
        if (event.pointerId !== pressed) return;
        pressed = null;
        menu_button_pressed = false;
        _page_pointer_forget();
    };
    canvas.addEventListener('pointercancel', lost);
    canvas.addEventListener('lostpointercapture', lost);
    // The hand over a working button and its key as a tooltip, as on the desktop.
    canvas.addEventListener('pointermove', function (event) {
        // A finger that moves is no long touch.
        if (long_touch && Math.hypot(event.clientX - touch_start[0], event.clientY - touch_start[1]) > 8) stop_long_touch();
        if (event.pointerType !== 'mouse') return;
        const [x, y] = at(event);
        canvas.style.cursor = on_menu_button(x, y) ? 'pointer' : shapes[_page_pointer_shape(x, y)];
        canvas.title = UTF8ToString(_page_hint(x, y));
    });
    canvas.addEventListener('contextmenu', function (event) {
        event.preventDefault();
        PageMenu.popup(event.clientX, event.clientY);
    });
}
