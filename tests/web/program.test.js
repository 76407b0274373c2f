// The program around the unit: the splash screen as the page's start and its stored choices, the context
// menu's items and shortcut keys, the key settings, the manual, full screen with the game menu, phones,
// the page playing offline once it has been opened, and a new build of it taking over.
const assert = require('assert');
const child_process = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const test = require('node:test');
const driver = require('./page_driver');

const clock = 1773485000000;
const stored = (page, name) => page.evaluate(n => localStorage.getItem('Velmora/KorvelQ50/' + n), name);
const shown = (page, selector) => page.$eval(selector, e => !e.hidden && getComputedStyle(e).display !== 'none').catch(() => false);
const menu_captions = ['About...', "View 'Readme.txt'", "View 'Whatsnew.txt'", 'View manual', 'Key settings',
                       'Reset Hiscores', 'Display in fullscreen mode', 'Display splash screen at startup'];

// The context menu by a right click on the unit: its items' captions, shortcuts, ticks and states.
async function open_menu(page) {
    const box = await page.$eval('#unit', e => { const r = e.getBoundingClientRect(); return {x: r.x, y: r.y}; });
    await page.mouse.click(box.x + 150, box.y + 120, {button: 'right'});
    return page.$$eval('#context_menu .menu_item', rows => rows.map(row => ({
        caption: row.querySelector('.caption').textContent, shortcut: row.querySelector('.shortcut').textContent,
        ticked: row.querySelector('.tick').textContent !== '', enabled: !row.disabled})));
}

async function choose_menu_item(page, caption) {
    await open_menu(page);
    const rows = await page.$$('#context_menu .menu_item');
    for (const row of rows)
        if (await row.$eval('.caption', e => e.textContent) === caption) return row.click();
    throw new Error('no menu item ' + caption);
}

test('a first visit: the splash screen, PLAY, the lit unit full screen, then the time of day', async function () {
    const {url} = await driver.serve();
    const browser = await driver.launch();
    try {
        const page = await driver.open_page(browser, url, {clock, first_visit: true});
        await page.waitForSelector('#splash', {visible: true});
        assert.deepStrictEqual(await page.evaluate(() => [cb_skin.selectedIndex, cb_sound.selectedIndex]), [-1, -1]);
        assert.strictEqual(await shown(page, '#btn_play'), false);
        assert.strictEqual(await page.$eval('#btn_play_disabled', e => e.title), 'please select sound driver first');
        assert.strictEqual(await page.$eval('#chb_splashscreen', e => e.checked), true);
        // Enter and "1" do nothing while PLAY is unavailable; a skin alone keeps it so.
        await page.keyboard.press('Enter');
        await page.select('#cb_skin', 'Midnight (classic unit)');
        await page.keyboard.press('Digit1');
        assert.strictEqual(await shown(page, '#btn_play'), false);
        assert.match(await page.$eval('#im_skin_preview', e => e.src), /Graphics\/Skin1\/SkinPreview\.png\?v=\w+$/);
        await page.select('#cb_sound', '(no sound)');
        assert.strictEqual(await shown(page, '#btn_play'), true);
        await page.keyboard.press('Enter');
        await driver.lit(page);
        assert.strictEqual(await shown(page, '#splash'), false);
        assert.deepStrictEqual(await Promise.all(['Skin', 'SoundMode', 'SplashScreen'].map(n => stored(page, n))), ['1', '2', '1']);
        // Full screen, as a first start on the desktop: the frame is the window's size, the unit on its backdrop.
        assert.deepStrictEqual(await page.evaluate(() => [document.body.className, unit.width, unit.height]), ['fullscreen', 800, 900]);
        const lit = await driver.canvas_pixels(page);
        await driver.advance(page, 30000);
        assert.notDeepStrictEqual((await driver.canvas_pixels(page)).bytes, lit.bytes, 'the time of day after 30 s');
    } finally {
        await browser.close();
    }
});

test('with the splash screen switched off the next visit starts the unit at once', async function () {
    const {url} = await driver.serve();
    const browser = await driver.launch();
    try {
        const page = await driver.open_page(browser, url, {clock, first_visit: true, store: {FullscreenMode: '0'}});
        await page.click('#chb_splashscreen');
        await driver.play(page, 1, 0);
        assert.deepStrictEqual(await Promise.all(['Skin', 'SoundMode', 'SplashScreen'].map(n => stored(page, n))), ['2', '0', '0']);
        await page.reload();
        await driver.lit(page);
        assert.strictEqual(await shown(page, '#splash'), false);
        // The second skin, in its windowed look, its pictures asked for before the module had started.
        assert.deepStrictEqual(await page.evaluate(() => [document.body.className, _page_splash_skin_row()]), ['', 1]);
        assert.ok(await page.evaluate(function () {
            const picture = performance.getEntriesByType('resource').find(e => e.name.includes('/Graphics/Skin2/'));
            return picture.startTime < performance.getEntriesByName('zendrathon-module')[0].startTime;
        }));
    } finally {
        await browser.close();
    }
});

// The page hidden (another tab in front of it, a minimised window) or shown again, as the browser tells it.
// Headless Chromium changes document.hidden for a tab behind another without always sending the event, so
// the test tells the page itself.
function set_hidden(page, hidden) {
    return page.evaluate(function (hidden) {
        Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});
        Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => hidden ? 'hidden' : 'visible'});
        document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
}

test('a hidden page: its game stands still, and its watch shows the time of day again when it shows', async function () {
    const {url} = await driver.serve();
    const browser = await driver.launch();
    try {
        // Two pages start game A at the same moment; one is hidden for 40 s after 3 s of the game.
        const pages = [await driver.open_page(browser, url, {clock}), await driver.open_page(browser, url, {clock})];
        for (const page of pages) {
            await driver.key(page, 'down', 'game_a');
            await driver.key(page, 'up', 'game_a');
            await driver.key(page, 'down', 'game_a');
            await driver.key(page, 'up', 'game_a');
            await driver.advance(page, 3000);
        }
        await set_hidden(pages[0], true);
        await driver.advance(pages[0], 40000);
        await set_hidden(pages[0], false);
        for (const page of pages) await driver.advance(page, 2000);
        const [played, wanted] = [await driver.canvas_pixels(pages[0]), await driver.canvas_pixels(pages[1])];
        assert.deepStrictEqual(played.bytes, wanted.bytes, 'the game where it was, 2 s on');

        // The watch, hidden for ten minutes, shows the time of day; as a page opened then shows it.
        const watch = await driver.open_page(browser, url, {clock});
        await driver.advance(watch, 31000);
        const before = await driver.canvas_pixels(watch);
        await set_hidden(watch, true);
        await driver.advance(watch, 600000);
        await set_hidden(watch, false);
        await driver.advance(watch, 1000);
        const later = await driver.open_page(browser, url, {clock: clock + 600000});
        await driver.advance(later, 32000);
        const shown = await driver.canvas_pixels(watch);
        assert.notDeepStrictEqual(shown.bytes, before.bytes, 'ten minutes later');
        assert.deepStrictEqual(shown.bytes, (await driver.canvas_pixels(later)).bytes, 'the time of day');
    } finally {
        await browser.close();
    }
});

test('the context menu: its items, each command and the shortcut keys', async function () {
    const {url} = await driver.serve();
    const browser = await driver.launch();
    try {
        const page = await driver.open_page(browser, url, {clock, store: {HiScore1: '120', HiScore2: '40'}});
        const items = await open_menu(page);
        assert.deepStrictEqual(items.map(i => i.caption), menu_captions);
        assert.deepStrictEqual(items.map(i => i.shortcut), ['F1', 'F2', 'F3', 'F4', '', '', 'F12', '']);
        assert.deepStrictEqual(items.map(i => i.enabled), [true, true, false, true, true, true, true, true]);
        assert.deepStrictEqual(items.map(i => i.ticked), [false, false, false, false, false, false, false, false]);
        await page.keyboard.press('Escape');
        assert.strictEqual(await shown(page, '#context_menu'), false);

        // About, the readme and the manual, by their items and by their keys; Esc closes each.
        for (const [caption, key, dialog] of [['About...', 'F1', '#about_form'], ["View 'Readme.txt'", 'F2', '#document'],
                                              ['View manual', 'F4', '#manual_form']]) {
            await choose_menu_item(page, caption);
            assert.strictEqual(await shown(page, dialog), true, caption);
            await page.keyboard.press('Escape');
            assert.strictEqual(await shown(page, dialog), false, caption + ' closed');
            await page.keyboard.press(key);
            assert.strictEqual(await shown(page, dialog), true, key);
            await page.keyboard.press('Escape');
        }
        // The About box shows the module's rows; a link opens its address and closes the box.
        await page.keyboard.press('F1');
        assert.deepStrictEqual(await page.$$eval('#about_form [id$="_1"], #about_form [id$="_2"]', e => e.map(x => x.textContent)),
                               ['Name:', 'Aurel Vantrosk', 'Birthplace:', 'Port Alder', 'Birth date:', '14 May 1979',
                                'Occupation:', 'Software engineer', 'Hobby:', 'LCD games', 'Website:', 'www.velmora.example',
                                'Email:', 'zendrathon@velmora.example']);
        await page.evaluate(() => { window.open = address => { window.opened = address; }; });
        await page.click('#about_form #la_email_2');
        assert.strictEqual(await page.evaluate(() => window.opened), 'mailto:zendrathon@velmora.example');
        assert.strictEqual(await shown(page, '#about_form'), false);
        await page.keyboard.press('F2');
        await page.waitForFunction(() => document.querySelector('#document pre').textContent.startsWith('Korvel: Zendrathon'));
        await page.keyboard.press('Escape');
        // F3 is the greyed item's: nothing opens.
        await page.keyboard.press('F3');
        assert.strictEqual(await page.evaluate(() => PageDialogs.shown.length), 0);

        await choose_menu_item(page, 'Key settings');
        assert.strictEqual(await shown(page, '#keys_form'), true);
        await page.keyboard.press('Escape');

        await choose_menu_item(page, 'Reset Hiscores');
        assert.deepStrictEqual(await driver.high_scores(page), {HiScore1: 0, HiScore2: 0});

        await choose_menu_item(page, 'Display splash screen at startup');
        assert.strictEqual(await stored(page, 'SplashScreen'), '1');
        assert.strictEqual((await open_menu(page))[7].ticked, true);
        await page.keyboard.press('Escape');

        await choose_menu_item(page, 'Display in fullscreen mode');
        assert.strictEqual(await stored(page, 'FullscreenMode'), '1');
        assert.strictEqual((await open_menu(page))[6].ticked, true);
        await page.keyboard.press('Escape');
        await page.keyboard.press('F12');
        assert.strictEqual(await stored(page, 'FullscreenMode'), '0');
        assert.strictEqual(await page.evaluate(() => document.body.className), '');
    } finally {
        await browser.close();
    }
});

test('key settings: conflicts refuse, a new key for GAME A works after a reload', async function () {
    const {url} = await driver.serve();
    const browser = await driver.launch();
    try {
        const ready = await driver.open_page(browser, url, {clock});
        await driver.key(ready, 'down', 'time');
        await driver.key(ready, 'up', 'time');
        const time_of_day = await driver.canvas_pixels(ready);
        await driver.key(ready, 'down', 'game_a');
        const game_a_ready = await driver.canvas_pixels(ready);

        const page = await driver.open_page(browser, url, {clock});
        await choose_menu_item(page, 'Key settings');
        const marked = () => page.$$eval('#keys_form label', labels => labels.map(l => l.classList.contains('marked')));
        // GAME B on LEFT's key marks both and refuses to accept, by click or Enter.
        await page.select('#cb_2', '<LEFT ARROW>');
        assert.deepStrictEqual(await marked(), [false, true, false, true, false]);
        assert.strictEqual(await page.$eval('#btn_accept', b => b.disabled), true);
        await page.keyboard.press('Enter');
        assert.strictEqual(await shown(page, '#keys_form'), true);
        await page.select('#cb_2', '2');
        assert.deepStrictEqual(await marked(), [false, false, false, false, false]);
        // While the dialog is open the unit hears no key.
        await page.select('#cb_1', 'A');
        await page.focus('#btn_accept');
        const before = await driver.canvas_pixels(page);
        await page.keyboard.down('Digit1');
        assert.deepStrictEqual((await driver.canvas_pixels(page)).bytes, before.bytes, 'the unit deaf');
        await page.keyboard.up('Digit1');
        await page.keyboard.press('Enter');
        assert.strictEqual(await shown(page, '#keys_form'), false);
        assert.strictEqual(await stored(page, 'Key1'), '11');

        await page.reload();
        await driver.lit(page);
        await driver.key(page, 'down', 'time');
        await driver.key(page, 'up', 'time');
        await page.keyboard.down('Digit1');
        assert.deepStrictEqual((await driver.canvas_pixels(page)).bytes, time_of_day.bytes, 'the old key does nothing');
        await page.keyboard.up('Digit1');
        await page.keyboard.down('KeyA');
        assert.deepStrictEqual((await driver.canvas_pixels(page)).bytes, game_a_ready.bytes, 'A works GAME A');
    } finally {
        await browser.close();
    }
});

test('the manual: its pages by keys and buttons, kept between openings', async function () {
    const {url} = await driver.serve();
    const browser = await driver.launch();
    try {
        const page = await driver.open_page(browser, url, {clock});
        const state = () => page.evaluate(() => [_page_manual_page(), btn_left.hidden, btn_right.hidden,
                                                 im_page_top.getAttribute('src').split('?')[0]]);
        await page.keyboard.press('F4');
        assert.deepStrictEqual(await state(), [1, true, false, 'Graphics/Manual/1.bmp']);
        // A held key only shows its button pressed; the page turns when it goes up.
        await page.keyboard.down('ArrowRight');
        await page.keyboard.down('ArrowRight', {autoRepeat: true});
        assert.strictEqual(await page.$eval('#btn_right', b => b.classList.contains('pressed')), true);
        assert.strictEqual((await state())[0], 1);
        await page.keyboard.up('ArrowRight');
        assert.deepStrictEqual(await state(), [2, false, false, 'Graphics/Manual/2.bmp']);
        await page.click('#btn_right');
        await page.click('#btn_left');
        await page.click('#btn_right');
        assert.strictEqual((await state())[0], 3);
        // Esc closes on its release; the next opening shows the same page.
        await page.keyboard.down('Escape');
        assert.strictEqual(await shown(page, '#manual_form'), true);
        await page.keyboard.up('Escape');
        assert.strictEqual(await shown(page, '#manual_form'), false);
        await page.keyboard.press('F4');
        assert.strictEqual((await state())[0], 3);
        for (let i = 0; i < 25; ++i) await page.keyboard.press('ArrowRight');
        assert.deepStrictEqual(await state(), [24, false, true, 'Graphics/Manual/24.bmp']);
        await page.waitForFunction(() => im_page_top.complete && im_page_top.naturalWidth > 0);
    } finally {
        await browser.close();
    }
});

test('full screen: the game menu, a dragged press that runs nothing, leaving by the browser', async function () {
    const {url} = await driver.serve();
    const browser = await driver.launch();
    try {
        const page = await driver.open_page(browser, url, {clock, store: {FullscreenMode: '1'}});
        const closed = await driver.canvas_pixels(page);
        const rows = () => page.$$eval('#game_menu .row', r => r.map(row => row.textContent.trim()));
        await page.mouse.click(18, 16);
        assert.deepStrictEqual(await rows(), ['About...', "View 'Readme.txt'", "View 'Whatsnew.txt'", 'View manual', '',
                                              'Key settings', 'Reset Hiscores', '', 'Display in fullscreen mode [V]',
                                              'Display splash screen at startup']);
        assert.notDeepStrictEqual((await driver.canvas_pixels(page)).bytes, closed.bytes, 'the panel drawn');
        const row = n => ({x: 100, y: 32 * (n + 1) + 16});
        // Pressed on About and let go on the manual's row: nothing runs, the menu closes.
        await page.mouse.move(row(0).x, row(0).y);
        await page.mouse.down();
        await page.mouse.move(row(3).x, row(3).y, {steps: 4});
        await page.mouse.up();
        assert.strictEqual(await page.evaluate(() => PageDialogs.shown.length), 0);
        assert.strictEqual(await page.evaluate(() => PageGameMenu.is_open()), false);
        assert.deepStrictEqual((await driver.canvas_pixels(page)).bytes, closed.bytes, 'the panel gone');
        // A press on a gap or on the greyed row leaves it open; a click on a row runs it.
        await page.mouse.click(18, 16);
        await page.mouse.click(row(4).x, row(4).y);
        await page.mouse.click(row(2).x, row(2).y);
        assert.strictEqual(await page.evaluate(() => PageGameMenu.is_open()), true);
        await page.mouse.click(row(0).x, row(0).y);
        assert.strictEqual(await shown(page, '#about_form'), true);
        await page.keyboard.press('Escape');

        // Leaving the browser's full screen by its own means is F12.
        await page.evaluate(() => document.documentElement.requestFullscreen());
        await page.waitForFunction(() => document.fullscreenElement !== null);
        await page.evaluate(() => document.exitFullscreen());
        await page.waitForFunction(() => document.body.className === '');
        assert.strictEqual(await stored(page, 'FullscreenMode'), '0');
        assert.strictEqual(await page.$('#game_menu:not([hidden])'), null);
    } finally {
        await browser.close();
    }
});

test('a phone: the unit across the width, the dialogs inside the screen', async function () {
    const {url} = await driver.serve();
    const browser = await driver.launch();
    try {
        const viewport = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true};
        const page = await driver.open_page(browser, url, {clock, touch: true, viewport});
        const box = await page.$eval('#unit', e => e.getBoundingClientRect().toJSON());
        assert.ok(box.width >= 380 && box.x >= 0 && box.x + box.width <= 390, JSON.stringify(box));
        for (const show of ['PageKeysForm.show()', 'PageManual.show()', 'PageAbout.show()']) {
            await page.evaluate(show);
            const dialog = await page.evaluate(() => PageDialogs.top().element.getBoundingClientRect().toJSON());
            assert.ok(dialog.x >= 0 && dialog.y >= 0 && dialog.right <= 390 && dialog.bottom <= 844, show + JSON.stringify(dialog));
            await page.keyboard.press('Escape');
        }
    } finally {
        await browser.close();
    }
});

// Where the skin puts its unit in full screen (skin_loader.cpp): GameWidth by GameHeight, centred across and
// at the top edge unless GameOffsetX/GameOffsetY say otherwise.
function unit_place(skin, frame_width) {
    const ini = fs.readFileSync(path.join(process.env.ZENDRATHON_PAGE_DIR, 'Graphics/Skin' + skin + '/Skin.ini'), 'utf8');
    const value = name => (new RegExp('^' + name + '=(.*)$', 'm').exec(ini) || [])[1];
    const offset = name => parseInt(value(name), 10) || 0;
    const [width, height] = [Number(value('GameWidth')), Number(value('GameHeight'))];
    return {x: offset('GameOffsetX') || Math.trunc((frame_width - width) / 2), y: offset('GameOffsetY'), width, height};
}

// The frame's pixels in an area (the canvas the page composes the unit's frame on, before it is scaled).
const frame_area = (page, area) => page.evaluate(function ({x, y, width, height}) {
    return Array.from(PageCanvas.unit.getContext('2d').getImageData(x, y, width, height).data);
}, area);

test('full screen on a phone: the whole unit inside the window, in either orientation and after a turn', async function () {
    const {url} = await driver.serve();
    const browser = await driver.launch();
    try {
        const landscape = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true};
        const portrait = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true};
        const small = {width: 360, height: 640, deviceScaleFactor: 2, isMobile: true};
        for (const [skin, viewports] of [[1, [landscape, portrait, small]], [2, [portrait, landscape]]]) {
            // The unit alone, as the windowed look draws it at its own size: its opaque pixels are the unit's.
            const windowed = await driver.open_page(browser, url, {clock, store: {Skin: String(skin)}});
            const place = unit_place(skin, 0);
            const unit = await frame_area(windowed, {x: 0, y: 0, width: place.width, height: place.height});
            const page = await driver.open_page(browser, url, {clock, touch: true, viewport: viewports[0],
                                                               store: {Skin: String(skin), FullscreenMode: '1'}});
            for (const viewport of viewports) {
                const label = 'skin ' + skin + ' in ' + viewport.width + 'x' + viewport.height;
                // A turn of the phone: the window changes its size.
                await page.setViewport({...viewport, hasTouch: true});
                await page.waitForFunction(function (w, h) {
                    return innerWidth === w && innerHeight === h && unit.width === w * devicePixelRatio;
                }, {}, viewport.width, viewport.height);
                const shown = await page.evaluate(function () {
                    const box = unit.getBoundingClientRect();
                    return {box: [box.x, box.y, box.width, box.height], backing: [unit.width, unit.height],
                            frame: [PageCanvas.unit.width, PageCanvas.unit.height], ratio: devicePixelRatio};
                });
                // The canvas covers the window with the screen's own pixels, and the frame on it keeps its
                // proportions.
                assert.deepStrictEqual(shown.box, [0, 0, viewport.width, viewport.height], label);
                assert.deepStrictEqual(shown.backing, [viewport.width * shown.ratio, viewport.height * shown.ratio], label);
                const [frame_width, frame_height] = shown.frame;
                assert.ok(Math.abs(frame_width / frame_height - viewport.width / viewport.height) * frame_height < 1, label);
                // The frame holds the whole unit where the skin puts it.
                const at = unit_place(skin, frame_width);
                assert.ok(at.x >= 0 && at.y >= 0 && at.x + at.width <= frame_width && at.y + at.height <= frame_height,
                          label + ': ' + JSON.stringify({at, frame: shown.frame}));
                // The game menu's button in the top-left corner lies over whatever is there.
                const drawn = await frame_area(page, at);
                let differing = 0;
                for (let i = 0; i < unit.length; i += 4) {
                    const [x, y] = [at.x + (i / 4) % at.width, at.y + Math.floor(i / 4 / at.width)];
                    if (unit[i + 3] === 255 && (x >= 36 || y >= 32) && [0, 1, 2, 3].some(k => drawn[i + k] !== unit[i + k]))
                        ++differing;
                }
                assert.strictEqual(differing, 0, label);
            }
        }
    } finally {
        await browser.close();
    }
});

test('once opened, the page plays with no network', async function () {
    const {url, server} = await driver.serve();
    const browser = await driver.launch();
    try {
        const page = await driver.open_page(browser, url, {clock});
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        server.closeAllConnections();
        await new Promise(resolve => server.close(resolve));
        await page.reload();
        await driver.lit(page);
        await driver.key(page, 'down', 'game_a');
        await page.keyboard.press('F2');
        await page.waitForFunction(() => document.querySelector('#document pre').textContent.startsWith('Korvel: Zendrathon'));
    } finally {
        await browser.close();
    }
});

// Two builds of the page in folders of their own, aged for a host that sends Last-Modified: the first ten
// days old, so that the browser takes its files for fresh for a day, the second one day old. The second is
// the first with another script, readme and picture of the first skin's unit, and its version written anew.
function two_builds(root) {
    const builds = ['first', 'second'].map(name => path.join(root, name));
    for (const build of builds)
        fs.cpSync(process.env.ZENDRATHON_PAGE_DIR, build, {recursive: true, filter: file => !file.endsWith('.gz')});
    const second = builds[1];
    fs.appendFileSync(path.join(second, 'zendrathon.js'), '\n// The second build.\n');
    fs.appendFileSync(path.join(second, 'Readme.txt'), 'The second build.\n');
    fs.appendFileSync(path.join(second, 'Graphics/Skin1/unit.png'), 'The second build.');
    const sources = path.join(__dirname, '../../web');
    child_process.execFileSync('cmake', ['-DPAGE_DIR=' + second, '-DSOURCE_DIR=' + sources, '-P',
                                         path.join(sources, 'page_version.cmake')]);
    builds.forEach(function (build, n) {
        const time = new Date(Date.now() - [10, 1][n] * 86400000);
        for (const file of fs.readdirSync(build, {recursive: true})) fs.utimesSync(path.join(build, file), time, time);
    });
    return builds;
}

// python3's http.server on the folder, which sends Last-Modified and no Cache-Control as most static hosts
// do; resolves to its address and the addresses asked of it, as it logs them.
function static_host(folder) {
    const server = child_process.spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory',
                                                   folder], {stdio: ['ignore', 'pipe', 'pipe']});
    const requests = [];
    server.stderr.on('data', data => requests.push(...Array.from(String(data).matchAll(/"GET (\S+) HTTP/g), m => m[1])));
    return new Promise(function (resolve, reject) {
        server.stdout.on('data', function (data) {
            const port = /port (\d+)/.exec(String(data));
            if (port) resolve({url: `http://127.0.0.1:${port[1]}/`, requests, server});
        });
        server.on('exit', code => reject(new Error('the server ended: ' + code)));
    });
}

// What the page's service worker keeps, address to the SHA-256 of the file kept, and the addresses the page
// has asked for.
async function kept_files(page) {
    return page.evaluate(async function () {
        const cache = await caches.open((await caches.keys())[0]);
        const kept = {};
        for (const request of await cache.keys()) {
            const bytes = await (await cache.match(request)).arrayBuffer();
            const digest = Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256', bytes)));
            kept[request.url] = digest.map(b => b.toString(16).padStart(2, '0')).join('');
        }
        return {kept, asked: performance.getEntriesByType('resource').map(entry => entry.name)};
    });
}

test('a new build on a host that sends only Last-Modified runs from the visit after the one that finds it', async function () {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'zendrathon-builds-'));
    const [first, second] = two_builds(root);
    const served = path.join(root, 'served');
    fs.symlinkSync(first, served);
    const {url, requests, server} = await static_host(served);
    const browser = await driver.launch();
    try {
        // The first visit: the service worker keeps the page (every file of the folder but the service worker,
        // and the page's own address), and nothing is asked of the host twice.
        const file_count = fs.readdirSync(first, {recursive: true}).filter(f => fs.statSync(path.join(first, f)).isFile()).length;
        const page = await driver.open_page(browser, url, {clock});
        await page.waitForFunction(async function (count) {
            const names = await caches.keys();
            return names.length === 1 && (await (await caches.open(names[0])).keys()).length === count;
        }, {polling: 200, timeout: 60000}, file_count);
        assert.deepStrictEqual(requests.filter((request, n) => requests.indexOf(request) !== n), []);

        // The host has the second build. The next visit runs the first, kept, and the browser installs the
        // second's service worker, which keeps the second build in place of the first.
        fs.symlinkSync(second, served + '.new');
        fs.renameSync(served + '.new', served);
        await page.reload();
        await driver.lit(page);
        const version = /const version = '(\w+)'/.exec(fs.readFileSync(path.join(second, 'service_worker.js'), 'utf8'))[1];
        await page.waitForFunction(async name => (await caches.keys()).join() === name, {polling: 200, timeout: 60000},
                                   'zendrathon-' + version);

        // The visit after it runs the second build: every file kept is the second build's, and the page asked
        // for nothing that is not kept.
        await page.reload();
        await driver.lit(page);
        const {kept, asked} = await kept_files(page);
        for (const [address, digest] of Object.entries(kept)) {
            const file = decodeURIComponent(new URL(address).pathname.slice(1)) || 'index.html';
            assert.strictEqual(digest, crypto.createHash('sha256').update(fs.readFileSync(path.join(second, file))).digest('hex'), file);
        }
        assert.deepStrictEqual(asked.filter(address => !(address in kept)), []);
        await page.keyboard.press('F2');
        await page.waitForFunction(() => document.querySelector('#document pre').textContent.endsWith('The second build.\n'));
    } finally {
        await browser.close();
        server.kill();
        fs.rmSync(root, {recursive: true, force: true});
    }
});

test("the page's own server sends the gzip copies to a browser that takes them", async function () {
    const script = path.join(__dirname, '../../scripts/web_server.py');
    const server = child_process.spawn('python3', [script, '0', process.env.ZENDRATHON_PAGE_DIR], {stdio: ['ignore', 'pipe', 'inherit']});
    const browser = await driver.launch();
    try {
        const url = await new Promise(function (resolve, reject) {
            server.stdout.on('data', data => { const m = /http:\S+/.exec(String(data)); if (m) resolve(m[0]); });
            server.on('exit', code => reject(new Error('the server ended: ' + code)));
        });
        const page = await browser.newPage();
        const encodings = {};
        page.on('response', response => { encodings[new URL(response.url()).pathname] = response.headers()['content-encoding']; });
        await page.goto(url);
        await page.waitForSelector('#splash:not([hidden])');
        assert.strictEqual(encodings['/zendrathon.wasm'], 'gzip');
        assert.strictEqual(encodings['/zendrathon.js'], 'gzip');
        // Pictures are compressed already: no copy, sent as they are.
        assert.strictEqual(encodings['/Graphics/Splash/Title.png'], undefined);
        // A client that takes no gzip gets the file itself.
        const plain = await fetch(url + 'Config.ini', {headers: {'Accept-Encoding': 'identity'}});
        assert.strictEqual(plain.headers.get('content-encoding'), null);
        assert.strictEqual(await plain.text(), fs.readFileSync(path.join(process.env.ZENDRATHON_PAGE_DIR, 'Config.ini'), 'utf8'));
    } finally {
        await browser.close();
        server.kill();
    }
});
