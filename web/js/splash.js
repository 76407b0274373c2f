// The splash screen, the page's start: the skin and the sound output, a preview of the skin, the splash
// screen at start, and PLAY (or Enter, or the "1" key). Its rules are the module's (app/splash.h): the
// stored choices it restores, when PLAY is available, and the start at once without showing it. The page
// has two sound outputs: the browser's sound, stored as the desktop's first output, and "(no sound)".
// Escape, which ends the desktop program here, does nothing: a page cannot end itself.
const PageSplash = {
    on_play: null,

    // Builds the dialog from the skins' names and the stored choices, and either shows it or plays at once.
    FormCreate: function (skins, on_play) {
        PageSplash.on_play = on_play;
        const outputs = UTF8ToString(_page_splash_create()).split('\n').filter(Boolean);
        const element = PageDialogs.make('splash', 'dialog splash');
        element.setAttribute('aria-label', 'About this game...');
        element.innerHTML =
            '<img id="im_background" data-src="Graphics/Splash/Background.png" alt="">' +
            '<div id="la_game_title"></div><div id="la_version"></div>' +
            '<img id="im_box_picture" data-src="Graphics/Splash/Title.png" alt="">' +
            '<div id="la_release_date"></div>' +
            '<div id="la_website_1">website:</div><a id="la_website_2" class="link" href="#"></a>' +
            '<div id="la_email_1">email:</div><a id="la_email_2" class="link" href="#"></a>' +
            '<label id="la_skin_select" for="cb_skin">Select skin/theme:</label><select id="cb_skin"></select>' +
            '<label id="la_sound_select" for="cb_sound">Select sound driver:</label><select id="cb_sound"></select>' +
            '<div id="play_row"><button id="btn_play" type="button"><img data-src="Graphics/Splash/Play.png" alt="PLAY"></button>' +
            '<img id="btn_play_disabled" data-src="Graphics/Splash/PlayDisabled.png" alt="PLAY" title="please select sound driver first">' +
            '<button id="btn_paypal" type="button"><img data-src="Graphics/Splash/Donate.png" alt="Donate"></button></div>' +
            '<div id="preview_box"><img id="im_skin_preview" alt=""><div id="la_preview">SKIN PREVIEW</div></div>' +
            '<label id="chb_splashscreen_strip"><input id="chb_splashscreen" type="checkbox">' +
            'Display this splash screen at startup</label>';
        const $ = function (id) { return element.querySelector('#' + id); };
        $('la_game_title').textContent = PageMaker.title;
        $('la_version').textContent = UTF8ToString(_page_splash_version());
        $('la_release_date').textContent = PageMaker.release;
        $('la_website_2').textContent = PageMaker.website_text;
        $('la_email_2').textContent = PageMaker.email;
        const link = function (id, address) {
            $(id).addEventListener('click', function (event) {
                event.preventDefault();
                PageMaker.open(address);
            });
        };
        link('la_website_2', PageMaker.website);
        link('la_email_2', PageMaker.mail_address);
        link('btn_paypal', PageMaker.donation_page);

        const cb_skin = $('cb_skin'), cb_sound = $('cb_sound');
        skins.forEach(function (name) { cb_skin.add(new Option(name)); });
        outputs.forEach(function (text) { cb_sound.add(new Option(text)); });
        cb_skin.selectedIndex = _page_splash_skin_row();
        cb_sound.selectedIndex = _page_splash_sound_row();
        $('chb_splashscreen').checked = _page_splash_checked() !== 0;
        cb_skin.addEventListener('change', PageSplash.cb_skinChange);
        cb_sound.addEventListener('change', PageSplash.update_play_button);
        $('chb_splashscreen').addEventListener('change', function (event) {
            _page_splash_check(event.target.checked ? 1 : 0);
        });
        $('btn_play').addEventListener('click', PageSplash.btn_playClick);

        PageSplash.dialog = {element: element, key_down: PageSplash.FormKeyDown};
        PageSplash.update_play_button();
        if (_page_splash_start_at_once()) {
            PageSplash.btn_playClick();
            return;
        }
        // The pictures are fetched only now: a returning player who starts at once never needs them.
        element.querySelectorAll('img[data-src]').forEach(function (picture) {
            picture.src = PageFiles.address(picture.dataset.src);
        });
        PageSplash.Vid_im_skin_preview();
        PageDialogs.show(PageSplash.dialog);
        cb_skin.focus();
    },

    // The lists' rows as the module's; PLAY is available as it says.
    available: function () {
        _page_splash_choose(document.getElementById('cb_skin').selectedIndex,
                            document.getElementById('cb_sound').selectedIndex);
        return _page_splash_play_available() !== 0;
    },

    update_play_button: function () {
        const available = PageSplash.available();
        document.getElementById('btn_play').hidden = !available;
        document.getElementById('btn_play_disabled').hidden = available;
    },

    cb_skinChange: function () {
        PageSplash.update_play_button();
        PageSplash.Vid_im_skin_preview();
    },

    Vid_im_skin_preview: function () {
        const preview = document.getElementById('im_skin_preview');
        const skin = _page_splash_skin_row();
        const file = skin >= 0 ? UTF8ToString(_page_skin_preview(skin + 1)) : '';
        if (file) {
            preview.src = PageFiles.address(file);
            preview.hidden = false;
        } else {
            preview.removeAttribute('src');
            preview.hidden = true;
        }
    },

    // Enter and the main keyboard's "1" play while PLAY is available. Enter is the dialog's key even when
    // it is not: it never opens the list that has the focus.
    FormKeyDown: function (event) {
        if (event.key === 'Enter') event.preventDefault();
        if ((event.key === 'Enter' || event.code === 'Digit1') && !event.repeat && PageSplash.available()) {
            event.preventDefault();
            PageSplash.btn_playClick();
        }
    },

    btn_playClick: function () {
        PageDialogs.hide(PageSplash.dialog);
        PageSplash.on_play(_page_splash_skin_row() + 1, _page_splash_sound_mode(), _page_splash_checked() !== 0);
    },

    // The splash screen's box, which the menu's tick takes as its default.
    checked: function () {
        return document.getElementById('chb_splashscreen').checked;
    },
};
