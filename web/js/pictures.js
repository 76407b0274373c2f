// The skin's pictures, decoded by the browser before the skin is applied and handed to the skin loader by
// path (browser_picture_decoder.cpp). Colours and alpha stay as the file has them: no premultiplying and no
// colour conversion on decoding. They are kept, since switching the display mode applies the skin again.
// A picture is decoded only when the size its header gives fits in what is left of the skin's budget: the
// browser would take the memory first and the loader refuse the picture after.
mergeInto(LibraryManager.library, {
    $PagePictures: {
        // What a skin's pictures may take decoded, as picture_budget in skin/skin_pictures.h.
        budget: 256 * 1024 * 1024,
        // Path to the bytes a picture takes decoded, while it is being decoded or kept.
        taken: {},
        // Path to the picture: an ImageBitmap until the loader first asks for its pixels, then those as
        // ImageData; only its header's size ({width, height}) when it was left undecoded. (A library's
        // members are written out as text, so no Map here.)
        decoded: {},
        // The decisions to decode, one after another in the order the pictures were asked for, which is the
        // order the loader takes them in: the same pictures fit on the page as on the desktop.
        turn: null,
        // Once the unit's pictures are known, their paths: any other is let go.
        kept: null,
        canvas: null,

        // The picture's width and height as its header gives them, for the formats the loader takes (PNG,
        // JPEG, BMP), known by their first bytes as the browser knows them; null when the header gives none.
        header_size: function (bytes) {
            const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
            const valid = side => side > 0 && side <= 0x7fffffff;
            const sized = (width, height) => (valid(width) && valid(height) ? {width, height} : null);
            // PNG: the signature, then the IHDR chunk.
            if (bytes.length >= 24 && view.getUint32(0) === 0x89504e47 && view.getUint32(4) === 0x0d0a1a0a &&
                view.getUint32(12) === 0x49484452)
                return sized(view.getUint32(16), view.getUint32(20));
            // BMP: the info header after the 14 bytes of the file's; a 12-byte one holds 16-bit sizes, the
            // others signed 32-bit ones (a negative height is a picture stored top row first).
            if (bytes.length >= 26 && bytes[0] === 0x42 && bytes[1] === 0x4d) {
                if (view.getUint32(14, true) === 12) return sized(view.getUint16(18, true), view.getUint16(20, true));
                return sized(Math.abs(view.getInt32(18, true)), Math.abs(view.getInt32(22, true)));
            }
            // JPEG: the segments up to the first frame header (SOF0 to SOF15 but DHT, JPG and DAC).
            if (bytes.length < 4 || bytes[0] !== 0xff || bytes[1] !== 0xd8) return null;
            for (let at = 2; at + 4 <= bytes.length;) {
                const marker = bytes[at + 1];
                if (bytes[at] !== 0xff || marker === 0xda || marker === 0xd9) return null;
                if (marker === 0xff) {
                    at += 1; // a fill byte
                } else if (marker === 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {
                    at += 2; // a marker without a segment
                } else if (marker >= 0xc0 && marker <= 0xcf && marker !== 0xc4 && marker !== 0xc8 && marker !== 0xcc) {
                    return at + 9 <= bytes.length ? sized(view.getUint16(at + 7), view.getUint16(at + 5)) : null;
                } else {
                    at += 2 + view.getUint16(at + 2);
                }
            }
            return null;
        },

        // Lets go of a picture and of the memory it was given.
        release: function (path) {
            const picture = PagePictures.decoded[path];
            if (picture instanceof ImageBitmap) picture.close();
            delete PagePictures.decoded[path];
            delete PagePictures.taken[path];
        },

        used: function () {
            return Object.values(PagePictures.taken).reduce((sum, bytes) => sum + bytes, 0);
        },

        // Starts decoding the file (a Blob) when its header's size fits; a file the browser cannot decode is
        // left out, and the loader says so. Returns when it is decoded.
        start: function (path, file, bytes) {
            if (PagePictures.kept && !PagePictures.kept.has(path)) return null;
            const size = PagePictures.header_size(new Uint8Array(bytes));
            if (!size) return null;
            const needed = size.width * size.height * 4;
            if (needed > PagePictures.budget - PagePictures.used()) {
                PagePictures.decoded[path] = size;
                return null;
            }
            PagePictures.taken[path] = needed;
            return createImageBitmap(file, {premultiplyAlpha: 'none', colorSpaceConversion: 'none'})
                .then(function (bitmap) {
                    // Let go meanwhile, or larger than its header said.
                    if (PagePictures.taken[path] !== needed || bitmap.width * bitmap.height * 4 > needed) {
                        bitmap.close();
                        if (PagePictures.taken[path] === needed) delete PagePictures.taken[path];
                        return;
                    }
                    PagePictures.decoded[path] = bitmap;
                }, function () {
                    delete PagePictures.taken[path];
                });
        },

        // Decodes the picture at `path` once `file` (a promise of a Blob, or of null for a missing file)
        // arrives, after those asked for before it have taken their part of the budget. Resolves to the
        // file's bytes, or null, once the picture is decoded or left undecoded.
        decode: function (path, file) {
            const bytes = file.then(blob => blob && blob.arrayBuffer()).catch(() => null);
            const turn = Promise.all([file, bytes, PagePictures.turn]).then(function (read) {
                // In an object: the decoding's promise would otherwise hold up the next turn.
                return {decoding: read[1] && PagePictures.start(path, read[0], read[1])};
            });
            PagePictures.turn = turn;
            return turn.then(taken => taken.decoding).then(() => bytes);
        },

        // The unit takes these pictures (paths): any other asked for early is let go, with its memory.
        keep_only: function (paths) {
            PagePictures.kept = new Set(paths);
            for (const path of Object.keys(PagePictures.taken).concat(Object.keys(PagePictures.decoded)))
                if (!PagePictures.kept.has(path)) PagePictures.release(path);
        },

        // The picture's pixels, read back through a canvas. Read while the skin is applied, all at once:
        // reading each picture back as it arrives costs several times as much, between the page's other
        // work.
        pixels: function (path) {
            const picture = PagePictures.decoded[path];
            if (picture instanceof ImageData) return picture;
            if (!PagePictures.canvas) PagePictures.canvas = document.createElement('canvas');
            // The canvas only grows: sizing a canvas costs more than reading back a hundred small pictures.
            const canvas = PagePictures.canvas;
            if (canvas.width < picture.width) canvas.width = picture.width;
            if (canvas.height < picture.height) canvas.height = picture.height;
            const context = canvas.getContext('2d', {willReadFrequently: true});
            context.clearRect(0, 0, picture.width, picture.height);
            context.drawImage(picture, 0, 0);
            const pixels = context.getImageData(0, 0, picture.width, picture.height);
            picture.close();
            PagePictures.decoded[path] = pixels;
            return pixels;
        },
    },

    page_picture_size__deps: ['$PagePictures'],
    page_picture_size: function (path, width, height) {
        const picture = PagePictures.decoded[UTF8ToString(path)];
        if (!picture) return 0;
        HEAP32[width >> 2] = picture.width;
        HEAP32[height >> 2] = picture.height;
        return 1;
    },

    page_picture_decoded__deps: ['$PagePictures'],
    page_picture_decoded: function (path) {
        const picture = PagePictures.decoded[UTF8ToString(path)];
        return picture instanceof ImageBitmap || picture instanceof ImageData;
    },

    page_picture_pixels__deps: ['$PagePictures'],
    page_picture_pixels: function (path, rgba) {
        HEAPU8.set(PagePictures.pixels(UTF8ToString(path)).data, rgba);
    },
});
