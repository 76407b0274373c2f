// The unit's samples through Web Audio. They are decoded once, while the page loads, into buffers that any
// audio context plays; the context itself is made at the first key press or touch, since browsers let a page
// sound only after one. Each play starts a new source, so samples overlap as on the desktop. Without Web
// Audio, or with sound switched off, nothing plays.
mergeInto(LibraryManager.library, {
    $PageSamples: {
        buffers: [],
        context: null,

        // The five files' bytes, in the order of page_play_sample's numbers (null for a file that is missing).
        load: function (files) {
            const Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
            if (!Offline || !(window.AudioContext || window.webkitAudioContext)) return;
            // Decoding needs a context but no gesture; the buffers play on the real context later.
            const decoder = new Offline(1, 1, 48000);
            files.forEach(function (bytes, n) {
                if (!bytes) return;
                decoder.decodeAudioData(bytes).then(function (buffer) {
                    PageSamples.buffers[n] = buffer;
                }, function () {
                    console.warn('A sample does not decode; it stays silent.');
                });
            });
            const start = function () {
                if (!PageSamples.context) PageSamples.context = new (window.AudioContext || window.webkitAudioContext)();
                if (PageSamples.context.state === 'suspended') PageSamples.context.resume();
                window.removeEventListener('keydown', start, true);
                window.removeEventListener('pointerdown', start, true);
            };
            // Ahead of the unit's own handlers, so the press that starts the sound can already play one.
            window.addEventListener('keydown', start, true);
            window.addEventListener('pointerdown', start, true);
        },

        // The short tone that stands for the system's beep ("Reset Hiscores"); silent without sound.
        beep: function () {
            const context = PageSamples.context;
            if (!context) return;
            const tone = context.createOscillator(), level = context.createGain();
            tone.frequency.value = 880;
            level.gain.value = 0.1;
            tone.connect(level).connect(context.destination);
            tone.start();
            tone.stop(context.currentTime + 0.12);
        },
    },

    page_play_sample__deps: ['$PageSamples'],
    page_play_sample: function (n) {
        const context = PageSamples.context, buffer = PageSamples.buffers[n];
        if (!context || !buffer) return;
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(context.destination);
        source.start();
    },
});
