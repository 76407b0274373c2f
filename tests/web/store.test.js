// What the page keeps: a high score stays after a reload, two tabs never lower it, the high scores of an
// earlier version of the page (in localStorage) still count, and damaged values read as their defaults (and
// the key bindings are repaired).
const assert = require('assert');
const test = require('node:test');
const driver = require('./page_driver');

// On this clock (the random generator's seed too) game A standing still ends with 10 points.
const clock = 1773485000000;

async function play_game_a_to_its_end(page) {
    await driver.key(page, 'down', 'game_a');
    await driver.key(page, 'up', 'game_a');
    await driver.key(page, 'down', 'game_a');
    await driver.key(page, 'up', 'game_a');
    for (let i = 0; i < 40; ++i) await driver.advance(page, 5000);
}

// Game A's ready screen, from the time of day.
async function ready_screen(page) {
    await driver.key(page, 'down', 'game_a');
    await driver.key(page, 'up', 'game_a');
    await driver.key(page, 'down', 'game_a');
    return driver.canvas_pixels(page);
}

test('a game over stores its high score, shown again after a reload', async function () {
    const {url} = await driver.serve();
    const browser = await driver.launch();
    const earlier = await driver.launch();
    try {
        const page = await driver.open_page(browser, url, {clock});
        await play_game_a_to_its_end(page);
        assert.deepStrictEqual(await driver.high_scores(page), {HiScore1: 10});
        await page.reload();
        await driver.lit(page);
        const shown = await ready_screen(page);
        // As a browser in which an earlier version of the page stored 10 (and nothing since) shows it.
        const stored = await ready_screen(await driver.open_page(earlier, url, {clock, store: {HiScore1: '10'}}));
        await driver.high_scores(page, {HiScore1: 0});
        const none = await ready_screen(await driver.open_page(browser, url, {clock}));
        assert.deepStrictEqual(shown.bytes, stored.bytes);
        assert.notDeepStrictEqual(shown.bytes, none.bytes);
    } finally {
        await browser.close();
        await earlier.close();
    }
});

test('a tab never lowers the high score another tab stored', async function () {
    const {url} = await driver.serve();
    const browser = await driver.launch();
    try {
        // Both tabs start from no high score; the second stores 50 while the first plays to 10 points.
        const first = await driver.open_page(browser, url, {clock});
        const second = await driver.open_page(browser, url, {clock});
        await driver.high_scores(second, {HiScore1: 50});
        await play_game_a_to_its_end(first);
        assert.deepStrictEqual(await driver.high_scores(first), {HiScore1: 50});
        // And the first tab's ready screen shows the greater score from then on.
        const shown = await ready_screen(first);
        const wanted = await ready_screen(await driver.open_page(browser, url, {clock}));
        assert.deepStrictEqual(shown.bytes, wanted.bytes);
    } finally {
        await browser.close();
    }
});

test('two tabs raising the high score at the same moment keep the greater score, round after round', async function () {
    const {url} = await driver.serve();
    const browser = await driver.launch();
    try {
        // Each tab raises as the unit's game over does, when the third tab says so; which tab's score is the
        // greater changes from round to round.
        const tabs = [await driver.open_page(browser, url), await driver.open_page(browser, url)];
        const starter = await driver.open_page(browser, url);
        await Promise.all(tabs.map((tab, n) => tab.evaluate(function (n) {
            const channel = new BroadcastChannel('rounds');
            channel.onmessage = function (event) {
                const name = allocateUTF8('HiScore1');
                _page_high_score_raise(name, event.data[n], 0);
                _free(name);
                // Done once the raise is: a transaction made after it in this tab comes after it.
                window.done = new Promise(resolve => PageHighScores.transaction('readonly', () => {}).then(resolve));
            };
        }, n)));
        const rounds = 200;
        let lowered = 0;
        for (let round = 0; round < rounds; ++round) {
            await driver.high_scores(starter, {HiScore1: null});
            const scores = round % 2 ? [1500, 1300] : [1300, 1500];
            await starter.evaluate(scores => new BroadcastChannel('rounds').postMessage(scores), scores);
            await Promise.all(tabs.map(tab => tab.waitForFunction(() => window.done).then(() => tab.evaluate(() => window.done))));
            await Promise.all(tabs.map(tab => tab.evaluate(() => { window.done = null; })));
            if ((await driver.high_scores(starter)).HiScore1 !== 1500) ++lowered;
        }
        assert.strictEqual(lowered, 0, lowered + ' of ' + rounds + ' rounds lowered the high score');
    } finally {
        await browser.close();
    }
});

test('damaged values give the defaults', async function () {
    const {url} = await driver.serve();
    const browser = await driver.launch();
    const clean = await driver.launch();
    try {
        const damaged = {Key1: 'abc', Key2: '', Key3: '0x10', Key4: '39.0', Key5: ' 40', HiScore1: '12x',
                         HiScore2: '99999999999', Skin: '7', SoundMode: 'loud', FullscreenMode: '0',
                         'page/UnitFiles': '{"skin_file": "Graphics/Skin1/Skin.ini", "pictures": [3'};
        // A skin and a sound output that name no entry bring up the splash screen with none chosen.
        const page = await driver.open_page(browser, url, {clock, store: damaged, first_visit: true});
        await page.waitForSelector('#splash', {visible: true});
        assert.deepStrictEqual(await page.evaluate(() => [cb_skin.selectedIndex, cb_sound.selectedIndex]), [-1, -1]);
        // A score in the high scores' database that is not a whole number counts as none.
        await driver.high_scores(page, {HiScore1: '77'});
        await driver.play(page);
        const fresh = await driver.open_page(clean, url, {clock});
        // The keys work as their defaults, and the ready screens show no high score, as on a first run.
        for (const p of [page, fresh]) {
            await driver.key(p, 'down', 'time');
            await driver.key(p, 'up', 'time');
        }
        assert.deepStrictEqual((await ready_screen(page)).bytes, (await ready_screen(fresh)).bytes);
        for (const button of ['game_a', 'left', 'right', 'left']) {
            for (const p of [page, fresh]) {
                await driver.key(p, 'up', 'game_a');
                await driver.key(p, 'down', button);
                await driver.key(p, 'up', button);
            }
        }
        assert.deepStrictEqual((await driver.canvas_pixels(page)).bytes, (await driver.canvas_pixels(fresh)).bytes);
        // The bindings are written back repaired; the other values are left as they are.
        const stored = await page.evaluate(function (names) {
            return names.map(name => localStorage.getItem('Velmora/KorvelQ50/' + name));
        }, ['Key1', 'Key2', 'Key3', 'Key4', 'Key5', 'HiScore1']);
        assert.deepStrictEqual(stored, ['2', '3', '4', '39', '40', '12x']);
    } finally {
        await browser.close();
        await clean.close();
    }
});
