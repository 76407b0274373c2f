// Files and notes made to break the page rather than damaged by chance: a picture whose header asks for
// gigabytes, a note of its unit's files a hundred thousand long, places and sizes at the ends of int,
// configuration and skin files too large to be any. Each still lights the unit, or tells the player what is
// wrong, and the page holds no picture it has no use for.
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const test = require('node:test');
const zlib = require('zlib');
const driver = require('./page_driver');

const page_dir = process.env.ZENDRATHON_PAGE_DIR;
const skin_file = n => `Graphics/Skin${n}/Skin.ini`;
const read_skin = n => fs.readFileSync(path.join(page_dir, skin_file(n)), 'latin1');

// The first picture of the given extension that skin n names, as the page asks the server for it.
function named_picture(n, extension) {
    const name = new RegExp(`^Filename=(.*\\.${extension})\\s*$`, 'im').exec(read_skin(n))[1];
    return `/Graphics/Skin${n}/` + name.replace(/\\/g, '/');
}

function crc32(bytes) {
    let crc = 0xffffffff;
    for (const byte of bytes) {
        crc ^= byte;
        for (let k = 0; k < 8; ++k) crc = crc & 1 ? (crc >>> 1) ^ 0xedb88320 : crc >>> 1;
    }
    return (crc ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, 'latin1');
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
    return Buffer.concat([head, data, tail]);
}

// A valid black PNG of one bit a pixel: small as a file, `side` by `side` pixels of four bytes decoded.
function black_png(side) {
    const header = Buffer.alloc(13);
    header.writeUInt32BE(side, 0);
    header.writeUInt32BE(side, 4);
    header[8] = 1; // bit depth; colour type 0, grey
    const rows = Buffer.alloc((1 + Math.ceil(side / 8)) * side);
    return Buffer.concat([Buffer.from('89504e470d0a1a0a', 'hex'), chunk('IHDR', header),
                          chunk('IDAT', zlib.deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
}

// A JPEG whose frame header says 65000 by 65000, and a BMP whose header says 30000 by 30000: the data
// that follows is short, so only the header matters.
function huge_jpeg() {
    const frame = Buffer.from('ffd8ffe000104a46494600010100000100010000ffc0000b0800000000010111 00'.replace(/ /g, ''), 'hex');
    frame.writeUInt16BE(65000, 25);
    frame.writeUInt16BE(65000, 27);
    return Buffer.concat([frame, Buffer.alloc(64), Buffer.from('ffd9', 'hex')]);
}

function huge_bmp() {
    const bmp = Buffer.alloc(54 + 64);
    bmp.write('BM', 0, 'latin1');
    bmp.writeUInt32LE(bmp.length, 2);
    bmp.writeUInt32LE(54, 10);
    bmp.writeUInt32LE(40, 14);
    bmp.writeInt32LE(30000, 18);
    bmp.writeInt32LE(-30000, 22);
    bmp.writeUInt16LE(1, 26);
    bmp.writeUInt16LE(24, 28);
    return bmp;
}

// The skin file with these keys first in their sections, where the first of duplicate keys wins.
function skin_with(n, keys) {
    let text = read_skin(n);
    for (const [section, lines] of Object.entries(keys)) {
        const at = text.indexOf('\n', text.indexOf(section)) + 1;
        text = text.slice(0, at) + lines.join('\r\n') + '\r\n' + text.slice(at);
    }
    return text;
}

// Before the page's scripts: what the browser is asked to decode and what it made, and which of those
// bitmaps were closed.
function watch_pictures() {
    const decode = window.createImageBitmap;
    window.__pictures = {asked: [], made: [], open: new Set()};
    window.createImageBitmap = function (blob, options) {
        __pictures.asked.push(blob.size);
        return decode.call(window, blob, options).then(function (bitmap) {
            __pictures.made.push([bitmap.width, bitmap.height]);
            __pictures.open.add(bitmap);
            return bitmap;
        });
    };
    const close = ImageBitmap.prototype.close;
    ImageBitmap.prototype.close = function () {
        __pictures.open.delete(this);
        return close.call(this);
    };
}

// A returning player's choices: the unit starts at once, windowed.
const returning = {Skin: '1', SoundMode: '0', SplashScreen: '0', FullscreenMode: '0'};

// A note of a hundred thousand files: the unit's own, each many times over, and files that do not exist.
function long_note() {
    const pictures = [];
    for (let n = 0; n < 100000; ++n) pictures.push(n % 3 === 0 ? named_picture(1, 'png').slice(1) : `Missing/${n}.png`);
    return JSON.stringify({skin_file: skin_file(1), pictures});
}

test('hostile files and notes: the unit lights or the player is told why, within the pictures\' budget', async function () {
    const huge_png = black_png(16384);
    const cases = [
        {what: 'a PNG of 16384 x 16384 pixels',
         extra: {[named_picture(1, 'png')]: {type: 'image/png', body: huge_png}},
         warns: /its 16384 x 16384 pixels take 1024 MB decoded, more than the \d+ MB left/, refused: huge_png.length},
        {what: 'a JPEG whose header says 65000 x 65000', store: {Skin: '2'},
         extra: {[named_picture(2, 'jpg')]: {type: 'image/jpeg', body: huge_jpeg()}},
         refused: huge_jpeg().length},
        {what: 'a BMP whose header says 30000 x 30000', store: {Skin: '2'},
         extra: {[named_picture(2, 'bmp')]: {type: 'image/bmp', body: huge_bmp()}},
         refused: huge_bmp().length},
        {what: 'a note of another skin\'s unit: its pictures are let go', store: {Skin: '1', 'page/UnitFiles': JSON.stringify({
            skin_file: skin_file(2), pictures: [named_picture(2, 'bmp').slice(1), named_picture(2, 'jpg').slice(1)]})}},
        {what: 'a note of a hundred thousand files', store: {'page/UnitFiles': long_note()}, at_most: 1 + 104 + 2},
        {what: 'places and sizes at the ends of int, in both display modes', store: {FullscreenMode: '1'},
         extra: {['/' + skin_file(1)]: {type: 'text/plain', body: skin_with(1, {
             '[Fullscreen]': ['GameOffsetX=2147483647', 'GameOffsetY=-2147483648'],
             '[Image1]': ['Left=2147483647', 'Top=2147483647', 'Width=2147483647', 'Height=2147483647'],
             '[Image6]': ['Left=0x7fffffff', 'Width=0x7fffffff'],
             '[Image7]': ['Left=-2147483648', 'Top=-2147483648', 'Width=-2147483648']})}},
         switch_mode: true},
        {what: 'a configuration file over 4 MB', extra: {'/Config.ini': {type: 'text/plain', body: ';'.repeat(4 * 1024 * 1024 + 1)}},
         tells: 'Configuration file (Config.ini) is too large (over 4 MB). Please reinstall the game.'},
        {what: 'a skin file over 4 MB', extra: {['/' + skin_file(1)]: {type: 'text/plain', body: ';'.repeat(4 * 1024 * 1024 + 1)}},
         tells: 'Skin configuration file (Graphics\\Skin1\\Skin.ini) is too large (over 4 MB). Please reinstall the skin.'},
    ];
    const browser = await driver.launch();
    try {
        for (const c of cases) {
            const {url} = await driver.serve(c.extra);
            // A context of its own: cases may be served on a port an earlier one had, and what an earlier case
            // left in the browser's caches under the build's addresses is not this case's file.
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            await page.setViewport({width: 800, height: 900});
            const asked = [];
            page.on('request', request => asked.push(new URL(request.url()).pathname));
            const warnings = [];
            page.on('console', message => warnings.push(message.text()));
            await page.evaluateOnNewDocument(watch_pictures);
            await page.evaluateOnNewDocument(function (values) {
                for (const [name, value] of Object.entries(values)) localStorage.setItem('Velmora/KorvelQ50/' + name, value);
            }, {...returning, ...c.store});
            await page.goto(url);
            if (c.tells) {
                await page.waitForFunction(() => !document.getElementById('message').hidden);
                assert.strictEqual(await page.$eval('#message', e => e.textContent), c.tells, c.what);
                await context.close();
                continue;
            }
            await driver.lit(page);
            if (c.switch_mode) {
                await page.keyboard.press('F12');
                await page.keyboard.press('F12');
            }
            if (c.warns) assert.ok(warnings.some(text => c.warns.test(text)), c.what + ': ' + warnings.join('\n'));
            const pictures = await page.evaluate(() => ({
                asked: __pictures.asked, made: __pictures.made, open: __pictures.open.size,
                kept: Object.keys(PagePictures.decoded).filter(path => PagePictures.decoded[path] instanceof ImageBitmap)}));
            if (c.refused) assert.ok(!pictures.asked.includes(c.refused), c.what + ': given to the browser to decode');
            assert.ok(pictures.made.every(([width, height]) => width * height * 4 <= 256 * 1024 * 1024), c.what);
            // Whatever the browser made is read into the unit, kept for the other display mode, or closed.
            assert.strictEqual(pictures.open, pictures.kept.length, c.what);
            const skin = '/program/Graphics/Skin' + ((c.store && c.store.Skin) || '1') + '/';
            assert.ok(pictures.kept.every(path => path.startsWith(skin)), c.what + ': ' + pictures.kept);
            if (c.at_most) {
                const missing = asked.filter(name => name.startsWith('/Missing/'));
                assert.strictEqual(new Set(missing).size, missing.length, c.what + ': asked twice');
                assert.strictEqual(asked.filter(name => name === named_picture(1, 'png')).length, 1, c.what);
                assert.ok(missing.length > 0 && missing.length <= c.at_most, c.what + ': ' + missing.length);
            }
            await context.close();
        }
    } finally {
        await browser.close();
    }
});
