// The splash screen, the page's start: the skin and the sound output, a preview of the skin, the splash
// screen at start, and PLAY (or Enter, or the "1" key). Its choices are stored under the desktop's names
// (Skin, SoundMode, SplashScreen); when they name a skin and a sound output and the splash screen is
// switched off, the next visit starts the unit at once without showing it. The page has two sound outputs:
// the browser's sound, stored as the desktop's first output (0), and "(no sound)" (2). Escape, which ends
// the desktop program here, does nothing: a page cannot end itself.
const PageSplash = {
    outputs: [{text: 'Browser sound (Web Audio)', mode: 0}, {text: '(no sound)', mode: 2}],
    skins: [],
    on_play: null,

    // Builds the dialog from the skins' names and the stored choices, and either shows it or plays at once.
    FormCreate: function (skins, on_play) {
        PageSplash.skins = skins;
        PageSplash.on_play = on_play;
        const stored = {
            skin: PageMain.stored('Skin', -1),
            sound: PageMain.stored('SoundMode', -1),
            splash: PageMain.stored('SplashScreen', 1) !== 0,
        };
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
        $('la_version').textContent = 'Version ' + UTF8ToString(_page_version()) + ' * Multi-skin System, Final *';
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
        link('la_email_2', 'mailto:' + PageMaker.email);
        link('btn_paypal', PageMaker.donation_page);

        const cb_skin = $('cb_skin'), cb_sound = $('cb_sound');
        skins.forEach(function (name) { cb_skin.add(new Option(name)); });
        PageSplash.outputs.forEach(function (output) { cb_sound.add(new Option(output.text)); });
        cb_skin.selectedIndex = stored.skin >= 1 && stored.skin <= skins.length ? stored.skin - 1 : -1;
        cb_sound.selectedIndex = PageSplash.outputs.findIndex(function (output) {
            // The desktop's second real output is the browser's sound here too.
            return output.mode === (stored.sound === 1 ? 0 : stored.sound);
        });
        $('chb_splashscreen').checked = stored.splash;
        cb_skin.addEventListener('change', PageSplash.cb_skinChange);
        cb_sound.addEventListener('change', PageSplash.update_play_button);
        $('btn_play').addEventListener('click', PageSplash.btn_playClick);

        PageSplash.dialog = {element: element, key_down: PageSplash.FormKeyDown};
        PageSplash.update_play_button();
        if (PageSplash.available() && !stored.splash) {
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

    selected: function (id) {
        const list = document.getElementById(id);
        return list.selectedIndex >= 0 && list.options[list.selectedIndex].text !== '' ? list.selectedIndex : -1;
    },

    available: function () {
        return PageSplash.selected('cb_skin') >= 0 && PageSplash.selected('cb_sound') >= 0;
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
        const skin = PageSplash.selected('cb_skin');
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
        const skin = PageSplash.selected('cb_skin') + 1;
        const sound = PageSplash.outputs[PageSplash.selected('cb_sound')].mode;
        const splash = document.getElementById('chb_splashscreen').checked;
        PageDialogs.hide(PageSplash.dialog);
        PageSplash.on_play(skin, sound, splash);
    },

    // The splash screen's box, which the menu's tick takes as its default.
    checked: function () {
        return document.getElementById('chb_splashscreen').checked;
    },
};
