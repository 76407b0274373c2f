// The unit's high scores in IndexedDB (high_scores.h): the database "Velmora/KorvelQ50", its object store
// "values", each score a number under the program's name for it (the module's page_high_score_names). A
// database the browser refuses (storage switched off) keeps no high score: the page plays on and says so on
// the console.
mergeInto(LibraryManager.library, {
    $PageHighScores: {
        opened: null,

        // The open database, opened once.
        database: function () {
            if (!PageHighScores.opened) {
                PageHighScores.opened = new Promise(function (resolve, reject) {
                    const request = indexedDB.open('Velmora/KorvelQ50', 1);
                    request.onupgradeneeded = function () {
                        request.result.createObjectStore('values');
                    };
                    request.onsuccess = function () {
                        // A later version of the page, in another tab, may need the database for itself.
                        request.result.onversionchange = function () {
                            request.result.close();
                            PageHighScores.opened = null;
                        };
                        resolve(request.result);
                    };
                    request.onerror = function () {
                        reject(request.error);
                    };
                });
            }
            return PageHighScores.opened;
        },

        // Runs `work(values, answer)` in one transaction; resolves to the answer once the transaction is done.
        transaction: function (mode, work) {
            return PageHighScores.database().then(function (database) {
                return new Promise(function (resolve, reject) {
                    const transaction = database.transaction('values', mode);
                    const answer = {};
                    work(transaction.objectStore('values'), answer);
                    transaction.oncomplete = function () {
                        resolve(answer);
                    };
                    transaction.onabort = function () {
                        reject(transaction.error);
                    };
                });
            });
        },

        // A stored score, or null for anything else (nothing stored, or a value put there by other means).
        score: function (value) {
            return Number.isInteger(value) && value >= -2147483648 && value <= 2147483647 ? value : null;
        },

        tell_unit: function (name, value) {
            const text = allocateUTF8(name);
            _page_high_score_stored(text, value);
            _free(text);
        },

        warn: function (error) {
            console.warn('The high scores cannot be stored: ' + error);
        },

        // Hands the stored scores to the unit; resolves once that is done, or the database failed.
        read: function () {
            return PageHighScores.transaction('readonly', function (values, answer) {
                UTF8ToString(_page_high_score_names()).split('\n').filter(Boolean).forEach(function (name) {
                    values.get(name).onsuccess = function (event) {
                        answer[name] = PageHighScores.score(event.target.result);
                    };
                });
            }).then(function (answer) {
                for (const name in answer)
                    if (answer[name] !== null) PageHighScores.tell_unit(name, answer[name]);
            }).catch(PageHighScores.warn);
        },
    },

    page_high_score_raise__deps: ['$PageHighScores'],
    page_high_score_raise: function (name, value, default_value) {
        const key = UTF8ToString(name);
        PageHighScores.transaction('readwrite', function (values, answer) {
            values.get(key).onsuccess = function (event) {
                const stored = PageHighScores.score(event.target.result);
                const known = stored === null ? default_value : stored;
                answer.kept = _page_high_score_kept(known, value);
                if (answer.kept !== known) values.put(answer.kept, key);
            };
        }).then(function (answer) {
            PageHighScores.tell_unit(key, answer.kept);
        }, PageHighScores.warn);
    },

    page_high_score_write__deps: ['$PageHighScores'],
    page_high_score_write: function (name, value) {
        const key = UTF8ToString(name);
        PageHighScores.transaction('readwrite', function (values) {
            values.put(value, key);
        }).catch(PageHighScores.warn);
    },
});
