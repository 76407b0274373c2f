// The pictured buttons under the mouse, a pen or a finger, through pointer events on the canvas. The press
// captures the pointer, so its release comes back here wherever it happens; a pointer the browser takes away
// gets no release. Only the primary pointer works the unit, as the desktop's one mouse does. The canvas
// takes every touch for itself (touch-action: none), so a finger on the unit never scrolls or zooms the page.
function pagePointer(canvas) {
    // The unit's pixel under the pointer.
    const at = function (event) {
        const box = canvas.getBoundingClientRect();
        const unit = PageCanvas.unit;
        return [Math.floor((event.clientX - box.left) * unit.width / box.width),
                Math.floor((event.clientY - box.top) * unit.height / box.height)];
    };
    const shapes = ['default', 'pointer', 'help'];
    let pressed = null;

    canvas.addEventListener('pointerdown', function (event) {
        if (!event.isPrimary || event.button !== 0) return;
        event.preventDefault();
        pressed = event.pointerId;
        canvas.setPointerCapture(event.pointerId);
        const [x, y] = at(event);
        _page_pointer_down(x, y);
    });
    canvas.addEventListener('pointerup', function (event) {
        if (event.pointerId !== pressed || event.button !== 0) return;
        pressed = null;
        _page_pointer_up();
    });
    const lost = function (event) {
        if (event.pointerId !== pressed) return;
        pressed = null;
        _page_pointer_forget();
    };
    canvas.addEventListener('pointercancel', lost);
    canvas.addEventListener('lostpointercapture', lost);
    // The hand over a working button and its key as a tooltip, as on the desktop.
    canvas.addEventListener('pointermove', function (event) {
        if (event.pointerType !== 'mouse') return;
        const [x, y] = at(event);
        canvas.style.cursor = shapes[_page_pointer_shape(x, y)];
        canvas.title = UTF8ToString(_page_hint(x, y));
    });
    canvas.addEventListener('contextmenu', function (event) {
        event.preventDefault();
    });
}
