// Who made the program and where to reach them, as the desktop's dialogs show them: the texts come from
// the module (app/publisher.h and app/application_title.h, which a distributor changes), read once the
// module is ready and before any dialog shows them.
const PageMaker = {
    read: function () {
        UTF8ToString(_page_publisher()).split('\n').forEach(function (line) {
            const at = line.indexOf('=');
            if (at > 0) PageMaker[line.substring(0, at)] = line.substring(at + 1);
        });
    },

    // A link opens in a tab of its own, so the unit keeps running in this one.
    open: function (address) {
        window.open(address, '_blank', 'noopener');
    },
};
