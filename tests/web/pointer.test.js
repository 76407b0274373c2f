// The pictured buttons under a finger and the mouse: each works as its key does, the release goes to the
// button where the press began wherever the pointer is let go, and the right button does nothing.
const assert = require('assert');
const test = require('node:test');
const driver = require('./page_driver');

const clock = 1773485000000;
// The centre of GAME A in the first skin (btn_game_a_top: left 109, top 342, 41 x 25).
const game_a = {x: 129, y: 354};

// A page at the time of day, and the canvas after GAME A's key went down and up there.
async function by_key(browser, url) {
    const page = await driver.open_page(browser, url, {clock});
    await driver.key(page, 'down', 'game_a');
    await driver.key(page, 'up', 'game_a');
    await driver.key(page, 'down', 'game_a');
    const pressed = await driver.canvas_pixels(page);
    await driver.key(page, 'up', 'game_a');
    return {pressed, released: await driver.canvas_pixels(page)};
}

async function at_time_of_day(browser, url) {
    const page = await driver.open_page(browser, url, {clock, touch: true});
    await driver.key(page, 'down', 'game_a');
    await driver.key(page, 'up', 'game_a');
    return page;
}

test('a tap and a mouse press on GAME A work it as its key does', async function () {
    const {url} = await driver.serve();
    const browser = await driver.launch();
    try {
        const wanted = await by_key(browser, url);

        const tapped = await at_time_of_day(browser, url);
        const point = await driver.point_on_canvas(tapped, game_a.x, game_a.y);
        await tapped.touchscreen.touchStart(point.x, point.y);
        assert.deepStrictEqual((await driver.canvas_pixels(tapped)).bytes, wanted.pressed.bytes, 'touched');
        await tapped.touchscreen.touchEnd();
        assert.deepStrictEqual((await driver.canvas_pixels(tapped)).bytes, wanted.released.bytes, 'tapped');
        assert.strictEqual(await tapped.evaluate(() => window.scrollY), 0);

        const clicked = await at_time_of_day(browser, url);
        await clicked.mouse.move(point.x, point.y);
        assert.strictEqual(await clicked.evaluate(() => document.getElementById('unit').style.cursor), 'pointer');
        await clicked.mouse.down();
        assert.deepStrictEqual((await driver.canvas_pixels(clicked)).bytes, wanted.pressed.bytes, 'pressed');
        await clicked.mouse.up();
        assert.deepStrictEqual((await driver.canvas_pixels(clicked)).bytes, wanted.released.bytes, 'clicked');

        // The right button works no button.
        const right = await at_time_of_day(browser, url);
        const before = await driver.canvas_pixels(right);
        await right.mouse.click(point.x, point.y, {button: 'right'});
        assert.deepStrictEqual((await driver.canvas_pixels(right)).bytes, before.bytes, 'right button');
    } finally {
        await browser.close();
    }
});

test('a press dragged off GAME A is released there', async function () {
    const {url} = await driver.serve();
    const browser = await driver.launch();
    try {
        const wanted = await by_key(browser, url);
        for (const input of ['mouse', 'touch']) {
            const page = await at_time_of_day(browser, url);
            const point = await driver.point_on_canvas(page, game_a.x, game_a.y);
            if (input === 'mouse') {
                await page.mouse.move(point.x, point.y);
                await page.mouse.down();
                await page.mouse.move(point.x + 300, point.y + 400, {steps: 5});
                await page.mouse.up();
            } else {
                await page.touchscreen.touchStart(point.x, point.y);
                await page.touchscreen.touchMove(point.x + 300, point.y + 400);
                await page.touchscreen.touchEnd();
            }
            assert.deepStrictEqual((await driver.canvas_pixels(page)).bytes, wanted.released.bytes, input);
        }
    } finally {
        await browser.close();
    }
});
