// Drives the web page in Debian's Chromium through the DevTools protocol (puppeteer-core; no browser of its
// own is downloaded): a static server for the built page, a fresh browser profile for each browser, and the
// page's keys, pointer, clock and canvas for the tests.
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const page_dir = process.env.ZENDRATHON_PAGE_DIR;
const types = {'.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.webmanifest': 'application/manifest+json', '.txt': 'text/plain', '.png': 'image/png',
               '.bmp': 'image/bmp', '.jpg': 'image/jpeg', '.wav': 'audio/wav', '.ini': 'text/plain'};

// Serves the page's folder on a free port of 127.0.0.1, and `extra` files ('/name': {type, body}) beside it;
// resolves to its address.
function serve(extra = {}) {
    const server = http.createServer(function (request, response) {
        const added = extra[new URL(request.url, 'http://x').pathname];
        if (added) {
            response.writeHead(200, {'Content-Type': added.type});
            response.end(added.body);
            return;
        }
        let file = path.join(page_dir, decodeURIComponent(new URL(request.url, 'http://x').pathname));
        if (file.endsWith('/')) file += 'index.html';
        if (!file.startsWith(page_dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            response.writeHead(404);
            response.end();
            return;
        }
        // The gzip copy the build writes beside a file, to a browser that takes it, as the page's own server
        // (scripts/web_server.py) sends it.
        const headers = {'Content-Type': types[path.extname(file).toLowerCase()] || 'application/octet-stream'};
        if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && fs.existsSync(file + '.gz')) {
            file += '.gz';
            headers['Content-Encoding'] = 'gzip';
        }
        response.writeHead(200, headers);
        fs.createReadStream(file).pipe(response);
    });
    return new Promise(function (resolve) {
        server.listen(0, '127.0.0.1', function () {
            server.unref();
            resolve({url: 'http://127.0.0.1:' + server.address().port + '/', server});
        });
    });
}

async function launch() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zendrathon-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: '/usr/bin/chromium',
        headless: true,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--user-data-dir=' + profile],
    });
    const close = browser.close.bind(browser);
    browser.close = async function () {
        await close();
        fs.rmSync(profile, {recursive: true, force: true});
    };
    return browser;
}

// A tab in a window of its own, so that it stays visible beside the others: a tab behind another tab of its
// window is hidden, and a hidden page's unit stands still.
let windows = 0;
async function new_window(browser) {
    const mark = 'about:blank#window' + ++windows;
    const session = await browser.target().createCDPSession();
    await session.send('Target.createTarget', {url: mark, newWindow: true});
    await session.detach();
    return (await browser.waitForTarget(target => target.url() === mark)).page();
}

const button_keys = {game_a: 'Digit1', game_b: 'Digit2', time: 'Digit3', left: 'ArrowLeft', right: 'ArrowRight'};

// What a returning player has stored: the first skin, the browser's sound, the windowed look, and the
// splash screen switched off, so the page starts the unit at once.
const returning = {Skin: '1', SoundMode: '0', SplashScreen: '0', FullscreenMode: '0'};

// A tab of the page, by default a returning player's (the store's values over `returning`), waited for
// until the unit is lit; with `first_visit` nothing is stored beforehand and the page is not waited for.
// With a clock (ms since 1970), the page's time is the test's (fake_clock.js) in UTC. `before` runs in the
// page before its own scripts.
async function open_page(browser, url, {clock, store = {}, query = '', touch = false, before, first_visit = false,
                                        viewport = {width: 800, height: 900}} = {}) {
    const page = await new_window(browser);
    await page.setViewport({...viewport, deviceScaleFactor: viewport.deviceScaleFactor || 1, hasTouch: touch});
    page.on('pageerror', function (error) {
        console.log('page error: ' + error.message);
    });
    page.on('console', function (message) {
        console.log('page: ' + message.text() + ' ' + JSON.stringify(message.location()));
    });
    if (clock !== undefined) {
        await page.emulateTimezone('UTC');
        const shim = fs.readFileSync(path.join(__dirname, 'fake_clock.js'), 'utf8').replace('START', String(clock));
        await page.evaluateOnNewDocument(shim);
    }
    if (before) await page.evaluateOnNewDocument(before);
    if (!first_visit) store = {...returning, ...store};
    if (Object.keys(store).length) {
        await page.evaluateOnNewDocument(function (values) {
            if (location.protocol !== 'http:' || sessionStorage.getItem('stored')) return;
            sessionStorage.setItem('stored', '1');
            for (const [name, value] of Object.entries(values)) localStorage.setItem('Velmora/KorvelQ50/' + name, value);
        }, store);
    }
    await page.goto(url + query);
    if (!first_visit) await lit(page);
    return page;
}

// Until the unit shows.
async function lit(page) {
    await page.waitForFunction(function () {
        return performance.getEntriesByName('zendrathon-lit').length > 0;
    }, {timeout: 20000});
}

// On the splash screen: chooses the skin and the sound output by their places in the lists (from 0) and
// presses PLAY, then waits until the unit is lit.
async function play(page, skin = 0, sound = 0) {
    await page.waitForSelector('#splash', {visible: true});
    await page.evaluate(function (skin, sound) {
        for (const [id, n] of [['cb_skin', skin], ['cb_sound', sound]]) {
            const list = document.getElementById(id);
            list.selectedIndex = n;
            list.dispatchEvent(new Event('change'));
        }
    }, skin, sound);
    await page.click('#btn_play');
    await lit(page);
}

async function advance(page, ms) {
    await page.evaluate(function (ms) {
        window.__advance(ms);
    }, ms);
}

async function key(page, action, button) {
    await (action === 'down' ? page.keyboard.down(button_keys[button]) : page.keyboard.up(button_keys[button]));
}

// The high scores' database of the page's address: `change` (name to score, null to delete) written in one
// transaction; resolves to every stored score (name to score).
async function high_scores(page, change = {}) {
    return page.evaluate(function (change) {
        return new Promise(function (resolve, reject) {
            const opening = indexedDB.open('Velmora/KorvelQ50', 1);
            opening.onupgradeneeded = () => opening.result.createObjectStore('values');
            opening.onerror = () => reject(opening.error);
            opening.onsuccess = function () {
                const transaction = opening.result.transaction('values', 'readwrite');
                const values = transaction.objectStore('values');
                for (const [name, score] of Object.entries(change)) score === null ? values.delete(name) : values.put(score, name);
                const scores = {};
                values.openCursor().onsuccess = function (event) {
                    const cursor = event.target.result;
                    if (!cursor) return;
                    scores[cursor.key] = cursor.value;
                    cursor.continue();
                };
                transaction.oncomplete = function () {
                    opening.result.close();
                    resolve(scores);
                };
                transaction.onabort = () => reject(transaction.error);
            };
        });
    }, change);
}

// The canvas as RGBA bytes, with its size.
async function canvas_pixels(page) {
    const shown = await page.evaluate(function () {
        const canvas = document.getElementById('unit');
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let text = '';
        for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
        return {width: canvas.width, height: canvas.height, bytes: btoa(text)};
    });
    return {width: shown.width, height: shown.height, bytes: Buffer.from(shown.bytes, 'base64')};
}

// The centre of an element of the unit, in the page's coordinates, from its place in the skin's frame.
async function point_on_canvas(page, x, y) {
    return page.evaluate(function (x, y) {
        const canvas = document.getElementById('unit');
        const box = canvas.getBoundingClientRect();
        return {x: box.left + (x + 0.5) * box.width / canvas.width, y: box.top + (y + 0.5) * box.height / canvas.height};
    }, x, y);
}

module.exports = {serve, launch, new_window, open_page, lit, play, advance, key, high_scores, canvas_pixels, point_on_canvas, button_keys};
