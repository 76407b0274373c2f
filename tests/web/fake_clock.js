// Put in the page before its own scripts: the page's clock (Date, performance.now) and its timeouts run on
// the test's time, which moves only when the test calls __advance(ms). The unit's timers then tick at exact
// moments, as the reference renderer's virtual time does.
(function (start) {
    const RealDate = Date;
    let now = 0;
    let next_id = 1;
    const timers = new Map();
    window.setTimeout = function (callback, ms, ...args) {
        const id = next_id++;
        timers.set(id, {at: now + Math.max(0, Number(ms) || 0), id, callback, args});
        return id;
    };
    window.clearTimeout = function (id) {
        timers.delete(id);
    };
    performance.now = function () {
        return now;
    };
    window.Date = class extends RealDate {
        constructor(...args) {
            if (args.length) super(...args);
            else super(start + now);
        }
        static now() {
            return start + now;
        }
    };
    window.__advance = function (ms) {
        const end = now + ms;
        for (;;) {
            let first = null;
            for (const timer of timers.values())
                if (timer.at <= end && (!first || timer.at < first.at || (timer.at === first.at && timer.id < first.id)))
                    first = timer;
            if (!first) break;
            timers.delete(first.id);
            now = first.at;
            first.callback(...first.args);
        }
        now = end;
    };
})(START);
