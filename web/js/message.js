// Messages for the user (a missing file, a skin value that cannot be used) shown on the page.
mergeInto(LibraryManager.library, {
    page_message: function (text) {
        PageMain.message(UTF8ToString(text));
    },
});
