// The unit's keys in the page: one press is one action however long the key is held (the browser's
// repeats do nothing), and a key that is not bound does nothing.
const assert = require('assert');
const test = require('node:test');
const driver = require('./page_driver');

const clock = 1773485000000;

test('TIME held with the browser repeating it steps the watch once', async function () {
    const {url} = await driver.serve();
    const browser = await driver.launch();
    try {
        // Each page ends the start-up display and comes to the time of day the same way, then works TIME.
        const time_of_day = async function (page) {
            await driver.key(page, 'down', 'time');
            await driver.key(page, 'up', 'time');
            return driver.canvas_pixels(page);
        };
        // TIME held for half a second, with or without the browser's repeats.
        const hold = async function (page, repeats) {
            await driver.key(page, 'down', 'time');
            for (let i = 0; i < 12; ++i) {
                await driver.advance(page, 40);
                // A second press of a key that is down is the browser's repeat (KeyboardEvent.repeat).
                if (repeats) await driver.key(page, 'down', 'time');
            }
            await driver.key(page, 'up', 'time');
            return driver.canvas_pixels(page);
        };
        const once = await driver.open_page(browser, url, {clock});
        const before = await time_of_day(once);
        const stepped = await hold(once, false);
        assert.notDeepStrictEqual(stepped.bytes, before.bytes, 'TIME changes the display');

        const held = await driver.open_page(browser, url, {clock});
        await time_of_day(held);
        assert.deepStrictEqual((await hold(held, true)).bytes, stepped.bytes);

        // F5 and the numeric keypad's 3 are bound to nothing.
        const unbound = await driver.open_page(browser, url, {clock});
        await time_of_day(unbound);
        const shown = await driver.canvas_pixels(unbound);
        for (const key of ['Numpad3', 'KeyQ']) {
            await unbound.keyboard.down(key);
            await unbound.keyboard.up(key);
        }
        assert.deepStrictEqual((await driver.canvas_pixels(unbound)).bytes, shown.bytes);
    } finally {
        await browser.close();
    }
});
