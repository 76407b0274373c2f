// The skin's pictures, decoded by the browser before the skin is applied and handed to the skin loader by
// path (browser_picture_decoder.cpp). Colours and alpha stay as the file has them: no premultiplying and no
// colour conversion on decoding. They are kept, since switching the display mode applies the skin again.
mergeInto(LibraryManager.library, {
    $PagePictures: {
        // Path to ImageData (a library's members are written out as text, so no Map here).
        decoded: {},
        canvas: null,

        // Decodes the file's bytes; a file the browser cannot decode is left out, and the loader says so.
        decode: function (path, bytes) {
            return createImageBitmap(new Blob([bytes]), {premultiplyAlpha: 'none', colorSpaceConversion: 'none'})
                .then(function (bitmap) {
                    if (!PagePictures.canvas) PagePictures.canvas = document.createElement('canvas');
                    // The canvas only grows: sizing a canvas costs more than reading back a hundred small
                    // pictures.
                    const canvas = PagePictures.canvas;
                    if (canvas.width < bitmap.width) canvas.width = bitmap.width;
                    if (canvas.height < bitmap.height) canvas.height = bitmap.height;
                    const context = canvas.getContext('2d', {willReadFrequently: true});
                    context.clearRect(0, 0, bitmap.width, bitmap.height);
                    context.drawImage(bitmap, 0, 0);
                    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height);
                    bitmap.close();
                    PagePictures.decoded[path] = pixels;
                }, function () {});
        },
    },

    page_picture_size__deps: ['$PagePictures'],
    page_picture_size: function (path, width, height) {
        const pixels = PagePictures.decoded[UTF8ToString(path)];
        if (!pixels) return 0;
        HEAP32[width >> 2] = pixels.width;
        HEAP32[height >> 2] = pixels.height;
        return 1;
    },

    page_picture_pixels__deps: ['$PagePictures'],
    page_picture_pixels: function (path, rgba) {
        HEAPU8.set(PagePictures.decoded[UTF8ToString(path)].data, rgba);
    },
});
