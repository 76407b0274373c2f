// The unit's local time: the browser's clock in the browser's time zone.
mergeInto(LibraryManager.library, {
    page_local_time: function (fields) {
        const now = new Date();
        const values = [now.getFullYear(), now.getMonth() + 1, now.getDate(), now.getHours(), now.getMinutes(),
                        now.getSeconds(), now.getMilliseconds()];
        HEAP32.set(values, fields >> 2);
    },
});
