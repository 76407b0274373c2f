// The canvas shows what the desktop's frame shows, pixel for pixel, for the scenes of scenes.txt: the
// reference frames come from the desktop's skin loader and frame code (reference_frames.cpp). Where a scene
// names a golden picture, the canvas laid over the desktop checks' underlay colour also equals that picture of
// the desktop's window, which does not come from the page's code.
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const test = require('node:test');
const driver = require('./page_driver');

const reference_dir = process.env.ZENDRATHON_REFERENCE_DIR;

function reference(name) {
    const bytes = fs.readFileSync(path.join(reference_dir, name + '.rgba'));
    const header = bytes.indexOf(10);
    const [width, height] = bytes.subarray(0, header).toString().split(' ').map(Number);
    return {width, height, bytes: bytes.subarray(header + 1)};
}

// The differing pixels, and where the first one is.
function compare(shown, wanted) {
    assert.deepStrictEqual([shown.width, shown.height], [wanted.width, wanted.height], 'canvas size');
    let differing = 0, first = null;
    for (let i = 0; i < wanted.bytes.length; i += 4) {
        if (wanted.bytes.compare(shown.bytes, i, i + 4, i, i + 4) === 0) continue;
        if (!first) first = {x: (i / 4) % wanted.width, y: Math.floor(i / 4 / wanted.width),
                             shown: [...shown.bytes.subarray(i, i + 4)], wanted: [...wanted.bytes.subarray(i, i + 4)]};
        ++differing;
    }
    return {differing, first};
}

// The desktop checks' underlay shows through the window's see-through pixels.
const underlay = [0, 160, 0];

// The canvas as the screen shows it over the underlay; every pixel opaque.
function over_underlay(shown) {
    const bytes = Buffer.from(shown.bytes);
    for (let i = 0; i < bytes.length; i += 4) {
        const a = bytes[i + 3] / 255;
        for (let c = 0; c < 3; ++c) bytes[i + c] = Math.round(bytes[i + c] * a + underlay[c] * (1 - a));
        bytes[i + 3] = 255;
    }
    return {width: shown.width, height: shown.height, bytes};
}

// Pixels that differ by more than a rounding step in any colour.
function compare_loosely(shown, wanted) {
    assert.deepStrictEqual([shown.width, shown.height], [wanted.width, wanted.height], 'canvas size');
    let differing = 0, first = null;
    for (let i = 0; i < wanted.bytes.length; i += 4) {
        if ([0, 1, 2].every(c => Math.abs(shown.bytes[i + c] - wanted.bytes[i + c]) <= 2)) continue;
        if (!first) first = {x: (i / 4) % wanted.width, y: Math.floor(i / 4 / wanted.width),
                             shown: [...shown.bytes.subarray(i, i + 3)], wanted: [...wanted.bytes.subarray(i, i + 3)]};
        ++differing;
    }
    return {differing, first};
}

test('the canvas equals the desktop frame in every scene', async function () {
    const lines = fs.readFileSync(path.join(__dirname, 'scenes.txt'), 'utf8').split('\n')
        .map(line => line.trim().split(/\s+/)).filter(words => words[0] && !words[0].startsWith('#'));
    const {url} = await driver.serve();
    const browser = await driver.launch();
    try {
        let clock = 0, skin = 1, page = null;
        const store = {};
        for (const [verb, a, b] of lines) {
            if (verb === 'clock') clock = Number(a);
            else if (verb === 'store') store[a] = b;
            else if (verb === 'skin') skin = Number(a);
            else {
                if (!page) page = await driver.open_page(browser, url, {clock, store: {...store, Skin: String(skin)}});
                if (verb === 'advance') await driver.advance(page, Number(a));
                else if (verb === 'down' || verb === 'up') await driver.key(page, verb, a);
                else if (verb === 'golden') {
                    const shown = over_underlay(await driver.canvas_pixels(page));
                    const result = compare_loosely(shown, reference('golden_' + a));
                    assert.strictEqual(result.differing, 0, 'golden ' + a + ': ' + JSON.stringify(result.first));
                } else if (verb === 'snap') {
                    const result = compare(await driver.canvas_pixels(page), reference(a));
                    assert.strictEqual(result.differing, 0, a + ': ' + JSON.stringify(result.first));
                }
            }
        }
    } finally {
        await browser.close();
    }
});
