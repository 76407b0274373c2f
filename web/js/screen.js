// Full-screen mode, the stored FullscreenMode: the skin's full-screen look (backdrop, logo, the unit
// placed by the skin's offsets, the game menu's button) composed by the module for the browser's window,
// which the Fullscreen API makes cover the screen. The browser grants full screen only in answer to the
// user's gesture (PLAY, a key, a menu command); a start without one keeps the full-screen look in the
// browser's window. Leaving full screen by the browser's own means (Esc, a gesture) switches to the windowed
// look, as F12 does.
const PageScreen = {
    // The look and the browser's full screen as the mode is now.
    follow_mode: function () {
        const full = _page_fullscreen_mode() !== 0;
        document.body.classList.toggle('fullscreen', full);
        const root = document.documentElement;
        if (full && !document.fullscreenElement && root.requestFullscreen) {
            root.requestFullscreen({navigationUI: 'hide'}).catch(function () {});
        } else if (!full && document.fullscreenElement) {
            document.exitFullscreen().catch(function () {});
        }
    },

    // "Display in fullscreen mode" (F12): the game menu closes, the mode switches and is stored, the skin is
    // applied again for it; the unit carries on.
    pm_10_fullscreenClick: function () {
        PageGameMenu.close();
        document.body.classList.toggle('fullscreen', _page_fullscreen_mode() === 0);
        _page_switch_fullscreen(window.innerWidth, window.innerHeight);
        PageScreen.follow_mode();
    },
};

(function () {
    document.addEventListener('fullscreenchange', function () {
        if (!document.fullscreenElement && PageMain.started && _page_fullscreen_mode()) PageScreen.pm_10_fullscreenClick();
    });
    window.addEventListener('resize', function () {
        if (PageMain.started) _page_screen_resized(window.innerWidth, window.innerHeight);
        PageDialogs.shown.forEach(function (dialog) { PageLayout.fit(dialog.element); });
    });
})();

// Dialogs keep their designed sizes in CSS pixels and are scaled down, whole, where the screen is smaller.
const PageLayout = {
    fit: function (element) {
        element.style.transform = '';
        // A dialog laid out for a narrow screen flows down the page instead.
        if (getComputedStyle(element).position !== 'fixed') return;
        const margin = 8;
        const scale = Math.min(1, (window.innerWidth - 2 * margin) / element.offsetWidth,
                               (window.innerHeight - 2 * margin) / element.offsetHeight);
        element.style.transform = 'translate(-50%, -50%) scale(' + scale + ')';
    },
};
