// The page's main. The module's file system stands in for the program folder: the files the unit needs are
// fetched from beside the page into /program, in three steps that the module directs (Config.ini, the
// chosen skin's description file, then its pictures, which the browser decodes), and then the unit starts.
// The samples and Config.ini are fetched while the module compiles. The performance marks zendrathon-module,
// -skin-file, -pictures and -lit tell where a start goes.
const PageMain = {
    sample_files: ['Sound/Gameover.wav', 'Sound/Got.wav', 'Sound/Miss.wav', 'Sound/Move.wav', 'Sound/Start.wav'],

    // The file's bytes, or null when it is missing or cannot be fetched.
    fetch_file: function (path) {
        const url = path.split('/').map(encodeURIComponent).join('/');
        return fetch(url).then(function (response) {
            return response.ok ? response.arrayBuffer() : null;
        }).catch(function () {
            return null;
        });
    },

    // Into the module's program folder; a missing file stays missing.
    put_file: function (path, bytes) {
        if (!bytes) return;
        const full = '/program/' + path;
        FS.mkdirTree(full.substring(0, full.lastIndexOf('/')));
        FS.writeFile(full, new Uint8Array(bytes));
    },

    message: function (text) {
        const shown = document.getElementById('message');
        shown.textContent = shown.textContent ? shown.textContent + '\n' + text : text;
        shown.hidden = false;
        console.warn(text);
    },

    start: async function (config, samples) {
        // ?skin=2 chooses the second skin (and keeps it); ?sound=2 switches sound off, 0 or 1 on.
        const address = new URLSearchParams(window.location.search);
        const number = function (name, none) {
            const text = address.get(name);
            return text !== null && /^[0-9]+$/.test(text) ? parseInt(text, 10) : none;
        };
        performance.mark('zendrathon-module');
        PageMain.put_file('Config.ini', await config);
        const skin_file = UTF8ToString(_page_choose_skin(number('skin', 0), number('sound', -1)));
        if (!skin_file) return;
        PageMain.put_file(skin_file, await PageMain.fetch_file(skin_file));

        performance.mark('zendrathon-skin-file');
        const paths = new Set(UTF8ToString(_page_picture_files()).split('\n').filter(Boolean));
        await Promise.all(Array.from(paths, function (full) {
            const path = full.substring('/program/'.length);
            return PageMain.fetch_file(path).then(function (bytes) {
                PageMain.put_file(path, bytes);
                return bytes && PagePictures.decode(full, bytes);
            });
        }));
        performance.mark('zendrathon-pictures');
        if (!_page_start()) return;
        PagePictures.forget();
        performance.mark('zendrathon-lit');
        pagePointer(document.getElementById('unit'));
        if (_page_sound_wanted()) PageSamples.load(await samples);
    },
};

(function () {
    const config = PageMain.fetch_file('Config.ini');
    const samples = Promise.all(PageMain.sample_files.map(PageMain.fetch_file));
    Module['onRuntimeInitialized'] = function () {
        PageMain.start(config, samples).catch(function (error) {
            PageMain.message('The unit cannot start: ' + error);
        });
    };
})();
