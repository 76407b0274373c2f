// The page's main. The module's file system stands in for the program folder: the files the unit needs are
// fetched from beside the page into /program as the module asks for them. Config.ini first, for the
// splash screen's skin list; then, on PLAY, the chosen skin's description file and its pictures, which the
// browser decodes; then the unit starts, and its samples are fetched if it plays them. Config.ini is
// fetched while the module compiles, and so are the files of the unit last lit in this browser, which
// index.html asks for from a note this script keeps (note_unit_files).
// The performance marks zendrathon-module, -skin-file, -pictures and -lit tell where a start goes.
const PageMain = {
    playing: false, // PLAY was given
    started: false, // the unit is lit
    kept: false, // the service worker is registered
    folders: new Set(), // of the program folder, made by put_file
    early_pictures: {}, // path to the promise of fetch_picture for a picture index.html asked for
    high_scores_read: null, // the promise of PageHighScores.read

    // The file as a Blob, or null when it is missing or cannot be fetched. A returning player's unit was
    // asked for by the page itself, before this script arrived (index.html).
    fetch_blob: function (path) {
        const early = window.PageEarly && PageEarly.files.get(path);
        if (early) {
            PageEarly.files.delete(path);
            return early;
        }
        return fetch(PageFiles.address(path)).then(function (response) {
            return response.ok ? response.blob() : null;
        }).catch(function () {
            return null;
        });
    },

    // The file's bytes, or null.
    fetch_file: function (path) {
        return PageMain.fetch_blob(path).then(function (blob) {
            return blob && blob.arrayBuffer();
        });
    },

    // The picture's bytes, once the browser has decoded them (or found it cannot, or the page left it
    // undecoded).
    fetch_picture: function (path) {
        const early = PageMain.early_pictures[path];
        if (early) {
            delete PageMain.early_pictures[path];
            return early;
        }
        return PagePictures.decode('/program/' + path, PageMain.fetch_blob(path));
    },

    // Decodes the pictures index.html asked for as they arrive, not once the module has read the skin file
    // and asks for them: a returning player's unit waits for their decoding last, not their fetching. Run
    // once this whole script has, as the pictures' library (js/pictures.js) comes after it.
    decode_early_pictures: function () {
        if (!window.PageEarly) return;
        for (const path of PageEarly.pictures) PageMain.early_pictures[path] = PageMain.fetch_picture(path);
    },

    // Which skin file's unit was last lit, and the pictures it took, for index.html to ask for on the next
    // visit: the page's own note, not a setting.
    note_unit_files: function (skin_file, pictures) {
        try {
            localStorage.setItem('Velmora/KorvelQ50/page/UnitFiles', JSON.stringify({skin_file: skin_file, pictures: pictures}));
        } catch (e) {}
    },

    // Into the module's program folder; a missing file stays missing.
    put_file: function (path, bytes) {
        if (!bytes) return;
        const full = '/program/' + path;
        const folder = full.substring(0, full.lastIndexOf('/'));
        // Made once: making a folder that is there costs the file system an error for each of its parts.
        if (!PageMain.folders.has(folder)) {
            FS.mkdirTree(folder);
            PageMain.folders.add(folder);
        }
        FS.writeFile(full, new Uint8Array(bytes));
    },

    message: function (text) {
        const shown = document.getElementById('message');
        shown.textContent = shown.textContent ? shown.textContent + '\n' + text : text;
        shown.hidden = false;
        console.warn(text);
    },

    // Plays with no network once it has been opened: the page's files are kept by a service worker. Its
    // installation fetches every file of the page that this visit has not, so it is registered only once the
    // unit is lit, or while the splash screen waits for the player, never while the unit's own files are on
    // their way.
    keep_for_offline: function () {
        if (PageMain.kept || !('serviceWorker' in navigator) || !window.isSecureContext) return;
        PageMain.kept = true;
        navigator.serviceWorker.register('service_worker.js').catch(function (error) {
            console.warn('The page cannot be kept for offline use: ' + error);
        });
    },

    start: async function (config) {
        performance.mark('zendrathon-module');
        PageMain.high_scores_read = PageHighScores.read();
        PageMaker.read();
        PageMain.put_file('Config.ini', await config);
        const names = _page_skin_names();
        if (!names) return;
        const skins = UTF8ToString(names).split('\n');
        skins.pop();
        PageSplash.FormCreate(skins, function (skin, sound, splash) {
            PageMain.play(skin, sound, splash).catch(function (error) {
                PageMain.message('The unit cannot start: ' + error);
            });
        });
        if (!PageMain.playing) PageMain.keep_for_offline();
    },

    // The splash screen's Play action, after it stored nothing yet: the choices are stored, the skin is
    // fetched and applied for the stored display mode, and the unit starts.
    play: async function (skin, sound, splash) {
        PageMain.playing = true;
        const skin_file = UTF8ToString(_page_play(skin, sound, splash ? 1 : 0));
        // While PLAY still counts as the user's gesture, which the browser wants for full screen.
        PageScreen.follow_mode();
        PageMain.put_file(skin_file, await PageMain.fetch_file(skin_file));

        performance.mark('zendrathon-skin-file');
        const pictures = Array.from(new Set(UTF8ToString(_page_picture_files()).split('\n').filter(Boolean)),
                                    function (full) {
                                        return full.substring('/program/'.length);
                                    });
        // What index.html asked for and this unit does not take (a note of another skin's unit) leaves the
        // skin's budget to the unit's own pictures.
        PagePictures.keep_only(pictures.map(path => '/program/' + path));
        await Promise.all(pictures.map(function (path) {
            return PageMain.fetch_picture(path).then(function (bytes) {
                PageMain.put_file(path, bytes);
            });
        }));
        // What index.html asked for and this unit did not take (a note of another skin's unit) is let go.
        if (window.PageEarly) PageEarly.files.clear();
        PageMain.early_pictures = {};
        performance.mark('zendrathon-pictures');
        // The first ready screen shows the stored high scores.
        await PageMain.high_scores_read;
        const canvas = document.getElementById('unit');
        canvas.hidden = false;
        if (!_page_start(window.innerWidth, window.innerHeight)) return;
        PageMain.started = true;
        performance.mark('zendrathon-lit');
        PageMain.note_unit_files(skin_file, pictures);
        PageMain.keep_for_offline();
        pagePointer(canvas);
        if (!_page_sound_wanted()) return;
        const sample_files = UTF8ToString(_page_sample_files()).split('\n').filter(Boolean);
        PageSamples.load(await Promise.all(sample_files.map(PageMain.fetch_file)));
    },
};

(function () {
    const config = PageMain.fetch_file('Config.ini');
    queueMicrotask(PageMain.decode_early_pictures);
    Module['onRuntimeInitialized'] = function () {
        PageMain.start(config).catch(function (error) {
            PageMain.message('The unit cannot start: ' + error);
        });
    };
})();
