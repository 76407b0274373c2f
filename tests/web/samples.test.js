// The unit's samples reach Web Audio when the unit plays them: the test counts the sources started, and
// knows each sample by the size of the file its buffer was decoded from.
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const test = require('node:test');
const driver = require('./page_driver');

const clock = 1773485000000;
const names = ['Gameover', 'Got', 'Miss', 'Move', 'Start'];

// Put in the page before its scripts: every started source, with its sample's file size and the moment.
function count_sources() {
    window.__decoded = 0;
    window.__started = [];
    const sizes = new WeakMap();
    const decode = OfflineAudioContext.prototype.decodeAudioData;
    OfflineAudioContext.prototype.decodeAudioData = function (bytes) {
        const size = bytes.byteLength;
        return decode.call(this, bytes).then(function (buffer) {
            sizes.set(buffer, size);
            ++window.__decoded;
            return buffer;
        });
    };
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
        window.__started.push({size: sizes.get(this.buffer), at: performance.now()});
        return start.apply(this, args);
    };
}

async function sound_page(browser, url, store) {
    const page = await driver.open_page(browser, url, {clock, store, before: count_sources});
    return page;
}

async function started(page) {
    const by_size = new Map(names.map(name => [fs.statSync(path.join(process.env.ZENDRATHON_PAGE_DIR, 'Sound', name + '.wav')).size, name]));
    return (await page.evaluate(() => window.__started)).map(s => ({name: by_size.get(s.size), at: s.at}));
}

async function play_to_game_over(page) {
    await page.waitForFunction(() => window.__decoded === 5);
    await driver.key(page, 'down', 'game_a');
    await driver.key(page, 'up', 'game_a');
    await driver.advance(page, 1000);
    await driver.key(page, 'down', 'game_a');
    await driver.key(page, 'up', 'game_a');
    for (let i = 0; i < 40; ++i) await driver.advance(page, 5000);
}

test('each sample reaches Web Audio at its moment', async function () {
    const {url} = await driver.serve();
    const browser = await driver.launch();
    try {
        const page = await sound_page(browser, url, {});
        await play_to_game_over(page);
        const sounds = await started(page);
        // The game starts when GAME A comes up, a second after the start-up display ended.
        assert.deepStrictEqual(sounds[0], {name: 'Start', at: 1000});
        for (const name of names) assert.ok(sounds.some(s => s.name === name), name + ' played');
        const game_over = sounds.findIndex(s => s.name === 'Gameover');
        assert.ok(sounds.slice(0, game_over).some(s => s.name === 'Miss'), 'a miss before the game over');
        const moves = sounds.filter(s => s.name === 'Move').map(s => s.at);
        assert.ok(moves[0] >= 1000 + 3100, 'the first move after the start delay');

        // LEFT on the ready screen switches sound off for that game; ?sound=2 switches it off for the page.
        const quiet = await sound_page(browser, url, {});
        await quiet.waitForFunction(() => window.__decoded === 5);
        await driver.key(quiet, 'down', 'game_a');
        await driver.key(quiet, 'up', 'game_a');
        await driver.key(quiet, 'down', 'game_a');
        await driver.key(quiet, 'down', 'left');
        await driver.key(quiet, 'up', 'left');
        await driver.key(quiet, 'up', 'game_a');
        for (let i = 0; i < 40; ++i) await driver.advance(quiet, 5000);
        assert.deepStrictEqual(await started(quiet), []);

        const off = await sound_page(browser, url, {SoundMode: '2'});
        await driver.key(off, 'down', 'game_a');
        await driver.key(off, 'up', 'game_a');
        await driver.key(off, 'down', 'game_a');
        await driver.key(off, 'up', 'game_a');
        for (let i = 0; i < 40; ++i) await driver.advance(off, 5000);
        assert.deepStrictEqual(await started(off), []);
    } finally {
        await browser.close();
    }
});
