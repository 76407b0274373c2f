// The unit on the page's canvas. The frame's changed areas go to a canvas of the unit's own size, and from
// there to the shown canvas, whose backing store has as many pixels as the screen gives it (device pixel
// ratio), so the unit stays crisp on high-density screens; it is scaled to fit the window (see layout). Only
// the changed areas are drawn.
mergeInto(LibraryManager.library, {
    $PageCanvas: {
        unit: null,
        shown: null,

        // Sizes the shown canvas for the window and draws the whole unit on it again.
        layout: function () {
            const unit = PageCanvas.unit, shown = PageCanvas.shown;
            if (!unit) return;
            const room = document.documentElement;
            const css = {width: room.clientWidth, height: room.clientHeight};
            // Full screen: the frame was composed for the window, in its proportions (larger than it where
            // the unit would not fit), and fills it. Windowed: a narrow portrait screen (a phone) takes the
            // unit across its whole width, larger than its pixels if need be, so the buttons are big enough
            // to touch; elsewhere the unit shows at most at its own size.
            if (!document.body.classList.contains('fullscreen')) {
                const narrow = room.clientWidth < 600 && room.clientHeight > room.clientWidth;
                const margin = narrow ? 4 : 16;
                const scale = Math.min(narrow ? Infinity : 1, (room.clientWidth - margin) / unit.width,
                                       (room.clientHeight - margin) / unit.height);
                css.width = Math.max(1, Math.floor(unit.width * scale));
                css.height = Math.max(1, Math.floor(unit.height * scale));
            }
            shown.style.width = css.width + 'px';
            shown.style.height = css.height + 'px';
            shown.width = Math.round(css.width * window.devicePixelRatio);
            shown.height = Math.round(css.height * window.devicePixelRatio);
            // The game menu's text lies over the frame's panel at the frame's scale.
            room.style.setProperty('--unit-scale', css.width / unit.width);
            PageCanvas.copy(0, 0, unit.width, unit.height);
        },

        // The unit's area (left, top, width, height) onto the shown canvas, each shown pixel taking the unit's
        // pixel under its centre; drawn scaled down, the unit's pixels are mixed instead.
        copy: function (left, top, width, height) {
            const unit = PageCanvas.unit, shown = PageCanvas.shown;
            const kx = shown.width / unit.width, ky = shown.height / unit.height;
            const x0 = Math.floor(left * kx), y0 = Math.floor(top * ky);
            const x1 = Math.ceil((left + width) * kx), y1 = Math.ceil((top + height) * ky);
            const context = shown.getContext('2d');
            context.save();
            context.beginPath();
            context.rect(x0, y0, x1 - x0, y1 - y0);
            context.clip();
            context.clearRect(x0, y0, x1 - x0, y1 - y0);
            context.imageSmoothingEnabled = kx < 1 || ky < 1;
            context.imageSmoothingQuality = 'high';
            context.drawImage(unit, 0, 0, shown.width, shown.height);
            context.restore();
        },
    },

    page_canvas_size__deps: ['$PageCanvas'],
    page_canvas_size: function (width, height) {
        if (!PageCanvas.shown) {
            PageCanvas.shown = document.getElementById('unit');
            PageCanvas.unit = document.createElement('canvas');
            window.addEventListener('resize', PageCanvas.layout);
        }
        PageCanvas.unit.width = width;
        PageCanvas.unit.height = height;
        PageCanvas.layout();
    },

    page_canvas_put__deps: ['$PageCanvas'],
    page_canvas_put: function (pixels, left, top, width, height) {
        // Only the area's rows are copied out of the module's memory: an ImageData over the whole frame in
        // that memory costs the browser a copy of all of it at every put.
        const unit = PageCanvas.unit;
        const area = new ImageData(width, height);
        for (let y = 0; y < height; ++y) {
            const from = pixels + ((top + y) * unit.width + left) * 4;
            area.data.set(HEAPU8.subarray(from, from + width * 4), y * width * 4);
        }
        unit.getContext('2d').putImageData(area, left, top);
        PageCanvas.copy(left, top, width, height);
    },
});
