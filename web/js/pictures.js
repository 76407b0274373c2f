// The skin's pictures, decoded by the browser before the skin is applied and handed to the skin loader by
// path (browser_picture_decoder.cpp). Colours and alpha stay as the file has them: no premultiplying and no
// colour conversion on decoding. They are kept, since switching the display mode applies the skin again.
mergeInto(LibraryManager.library, {
    $PagePictures: {
        // Path to the decoded picture: an ImageBitmap until the loader first asks for its pixels, then those
        // as ImageData (a library's members are written out as text, so no Map here).
        decoded: {},
        canvas: null,

        // Decodes the file (a Blob); a file the browser cannot decode is left out, and the loader says so.
        decode: function (path, file) {
            return createImageBitmap(file, {premultiplyAlpha: 'none', colorSpaceConversion: 'none'})
                .then(function (bitmap) {
                    PagePictures.decoded[path] = bitmap;
                }, function () {});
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

    page_picture_pixels__deps: ['$PagePictures'],
    page_picture_pixels: function (path, rgba) {
        HEAPU8.set(PagePictures.pixels(UTF8ToString(path)).data, rgba);
    },
});
