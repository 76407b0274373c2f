// The settings in localStorage, each value under the program's name. Storage the browser refuses (a private
// window, a full quota) reads as absent and takes no writes: the page carries on with its defaults.
mergeInto(LibraryManager.library, {
    $PageStore: {
        key: function (name) {
            return 'Velmora/KorvelQ50/' + name;
        },
    },

    page_store_read__deps: ['$PageStore'],
    page_store_read: function (name) {
        try {
            const text = window.localStorage.getItem(PageStore.key(UTF8ToString(name)));
            return text === null ? 0 : allocateUTF8(text);
        } catch (e) {
            return 0;
        }
    },

    page_store_write__deps: ['$PageStore'],
    page_store_write: function (name, text) {
        try {
            window.localStorage.setItem(PageStore.key(UTF8ToString(name)), UTF8ToString(text));
        } catch (e) {
            console.warn('The settings cannot be stored: ' + e);
        }
    },
});
