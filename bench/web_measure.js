// The web page measured in headless Chromium (the tests' driver, tests/web/page_driver.js), against a floor
// page (bench/web_floor.html) that fetches and decodes the same skin's pictures and draws one on a canvas.
//
// - Navigation to the lit unit: the page's performance mark 'zendrathon-lit' (the unit drawn; the floor's
//   'floor-lit'), measured from the navigation's start, in a new browser context each load (empty cache,
//   with what a first visit stored); loads of the page and the floor take turns.
// - Bytes transferred: the encoded sizes of every response of one more such load, until the network is
//   idle (DevTools Network domain), against the sizes of the skin's picture files and the five samples.
//   The timed loads run without that domain: it keeps a copy of every response for DevTools, which costs
//   the page's hundred-odd requests more than a visitor's browser spends on them.
// - Processor time: the page's main-thread task time (DevTools Performance metrics, TaskDuration) over
//   the seconds measured, in the time of day and in game A with LEFT and RIGHT pressed now and then.
// - Key press to painted canvas: from the key event's time stamp (the browser's input time) to the
//   animation frame that presents the change, for every press of LEFT or RIGHT in a game that moved Pim.

// - Sound on time: in one more game, from each sample the unit asked for (the source's start, which the
//   page calls as the game's event happens) to the source's first non-silent frame as the audio context
//   renders it, seen by an AudioWorklet tap beside the destination: the moment the worklet got the render
//   quantum holding that frame, plus the frame's place in the quantum at the context's rate. An
//   AudioWorklet has no clock but Date.now(), so both ends are read from it, in whole milliseconds.
//
// usage: node web_measure.js [--runs N] [--seconds S]
const fs = require('fs');
const path = require('path');
const driver = require('../tests/web/page_driver');

const options = {runs: 7, seconds: 30};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = Number(process.argv[i + 1]);
const page_dir = process.env.ZENDRATHON_PAGE_DIR;

// The first skin's pictures as the skin names them (unit first), and the samples.
function skin_files() {
    const ini = fs.readFileSync(path.join(page_dir, 'Graphics/Skin1/Skin.ini'), 'utf8');
    const names = [...new Set([...ini.matchAll(/^Filename=(.+)$/gim)].map(m => m[1].trim()).filter(n => n && n.toLowerCase() !== 'nil'))];
    return names.map(n => 'Graphics/Skin1/' + n.replace(/\\/g, '/'));
}

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.ceil(values.length * p) - 1)];
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// A returning player's choices (the first skin, the windowed look, the splash screen switched off), so the
// page starts the unit at once as the floor draws at once, and with them whatever else an earlier visit
// stored (`stored`: name to value). The page's service worker is not registered: once the unit is lit its
// installation fetches every file of the page, which would still be under way on the server while the next
// load is measured. What it fetches is reported on its own row.
const choices = {Skin: '1', SoundMode: '0', SplashScreen: '0', FullscreenMode: '0'};
function as_returning(page, stored = {}) {
    return page.evaluateOnNewDocument(function (values) {
        for (const [name, value] of Object.entries(values)) localStorage.setItem(name, value);
        if (window.ServiceWorkerContainer)
            ServiceWorkerContainer.prototype.register = () => new Promise(() => {});
    }, {...Object.fromEntries(Object.entries(choices).map(([n, v]) => ['Velmora/KorvelQ50/' + n, v])), ...stored});
}

// What the page stores on a returning player's visit, taken from one untimed load.
async function stored_by_a_visit(browser, url) {
    const {page, context} = await load(browser, url, 'zendrathon-lit');
    const stored = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
    await context.close();
    return stored;
}

// The bytes of the files the service worker keeps for offline use, as a host that sends the build's gzip
// copies sends them: those it fetches at once, and the manual's pages it fetches after.
function offline_bytes() {
    const worker = fs.readFileSync(path.join(page_dir, 'service_worker.js'), 'utf8');
    const list = name => [...new RegExp('const ' + name + ' = \\[([^\\]]*)\\]').exec(worker)[1].matchAll(/'([^']+)'/g)]
        .map(m => decodeURIComponent(m[1])).map(f => path.join(page_dir, f === './' ? 'index.html' : f));
    const sent = f => fs.statSync(fs.existsSync(f + '.gz') ? f + '.gz' : f).size;
    return [list('files'), list('later_files')].map(files => files.reduce((sum, f) => sum + sent(f), 0));
}

// A load until `mark`; with `count_bytes`, the bytes it transferred once the network is idle.
async function load(browser, url, mark, stored, count_bytes = false) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({width: 800, height: 900});
    await as_returning(page, stored);
    let bytes = 0;
    if (count_bytes) {
        const client = await page.createCDPSession();
        await client.send('Network.enable');
        client.on('Network.loadingFinished', event => { bytes += event.encodedDataLength; });
    }
    await page.goto(url);
    await page.waitForFunction(m => performance.getEntriesByName(m).length > 0, {timeout: 30000}, mark);
    const ms = await page.evaluate(m => performance.getEntriesByName(m)[0].startTime, mark);
    if (process.env.VERBOSE) console.log(await page.evaluate(() => performance.getEntriesByType('mark').map(m => m.name + ' ' + m.startTime.toFixed(0)).join(', ')));
    if (count_bytes) await page.waitForNetworkIdle({idleTime: 500});
    return {page, context, ms, bytes};
}

async function task_seconds(client) {
    const {metrics} = await client.send('Performance.getMetrics');
    return metrics.find(m => m.name === 'TaskDuration').value;
}

// Percent of a core the page's main thread spent over `seconds`, while `act` runs.
async function processor(page, client, seconds, act) {
    await client.send('Performance.enable');
    const start = await task_seconds(client), begun = Date.now();
    await act(page, seconds);
    const wall = (Date.now() - begun) / 1000;
    return 100 * (await task_seconds(client) - start) / wall;
}

async function play(page, seconds) {
    const end = Date.now() + seconds * 1000;
    for (let i = 0; Date.now() < end; ++i) {
        const key = i % 2 ? 'ArrowRight' : 'ArrowLeft';
        await page.keyboard.down(key);
        await page.keyboard.up(key);
        await sleep(400);
        // A game that ended starts again.
        if (i % 25 === 24) {
            await page.keyboard.down('Digit1');
            await page.keyboard.up('Digit1');
        }
    }
}

function latency_probe() {
    window.__latencies = [];
    let pressed = null;
    window.addEventListener('keydown', e => { pressed = e.timeStamp; }, true);
    const draw = CanvasRenderingContext2D.prototype.drawImage;
    CanvasRenderingContext2D.prototype.drawImage = function (...args) {
        const result = draw.apply(this, args);
        if (pressed !== null && this.canvas.id === 'unit') {
            const at = pressed;
            pressed = null;
            requestAnimationFrame(() => window.__latencies.push(performance.now() - at));
        }
        return result;
    };
}

// Put in the page before its scripts: every source the page starts gets a tap, an AudioWorklet node that
// the source also feeds and that reports the time its first non-silent frame is rendered. Each tap is made
// a play ahead, so that its processor is running on the audio thread before its source starts.
function sound_probe() {
    window.__sounds = [];
    const tap = `registerProcessor('first-sound', class extends AudioWorkletProcessor {
        process(inputs) {
            for (const channel of inputs[0])
                for (let i = 0; i < channel.length; ++i)
                    if (channel[i] !== 0) {
                        this.port.postMessage(Date.now() + i * 1000 / sampleRate);
                        return false;
                    }
            return true;
        }
    });`;
    const module = URL.createObjectURL(new Blob([tap], {type: 'text/javascript'}));
    const spares = new WeakMap();
    const spare = context => new AudioWorkletNode(context, 'first-sound', {numberOfOutputs: 0});
    const Context = window.AudioContext;
    window.AudioContext = class extends Context {
        constructor(...args) {
            super(...args);
            window.__audio_output = {rate: this.sampleRate, base_ms: this.baseLatency * 1000};
            this.audioWorklet.addModule(module).then(() => spares.set(this, spare(this)));
        }
    };
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
        const sound = {asked: Date.now(), heard: null};
        const node = spares.get(this.context);
        if (node) {
            spares.set(this.context, spare(this.context));
            this.connect(node);
            node.port.onmessage = event => {
                sound.heard = event.data;
                this.disconnect(node);
            };
            window.__sounds.push(sound);
        }
        return start.apply(this, args);
    };
}

(async function () {
    const files = skin_files();
    const samples = ['Gameover', 'Got', 'Miss', 'Move', 'Start'].map(n => 'Sound/' + n + '.wav');
    const asset_bytes = [...files, ...samples].reduce((sum, f) => sum + fs.statSync(path.join(page_dir, f)).size, 0);
    const floor = {'/floor.html': {type: 'text/html', body: fs.readFileSync(path.join(__dirname, 'web_floor.html'))},
                   '/floor.json': {type: 'application/json', body: JSON.stringify(files)}};
    const {url} = await driver.serve(floor);
    const browser = await driver.launch();
    const rows = [];
    try {
        const page_ms = [], floor_ms = [];
        const stored = await stored_by_a_visit(browser, url);
        const counted = await load(browser, url, 'zendrathon-lit', stored, true);
        const page_bytes = counted.bytes;
        await counted.context.close();
        for (let run = 0; run < options.runs; ++run) {
            const unit = await load(browser, url, 'zendrathon-lit', stored);
            page_ms.push(unit.ms);
            await unit.context.close();
            const bare = await load(browser, url + 'floor.html', 'floor-lit');
            floor_ms.push(bare.ms);
            await bare.context.close();
        }
        // Each load of the page against the floor's load beside it, so that the machine's other work, which
        // comes and goes over a run of loads, weighs on both sides of each ratio alike.
        const ratios = page_ms.map((ms, run) => ms / floor_ms[run]);
        const ratio = median(ratios);
        rows.push(['navigation to the lit unit, ms (ratio of each pair of loads: median, quartiles)', '<= 1.3 x floor', median(page_ms).toFixed(1), median(floor_ms).toFixed(1),
                   `${ratio.toFixed(2)} (${percentile(ratios, 0.25).toFixed(2)} to ${percentile(ratios, 0.75).toFixed(2)})`, ratio <= 1.3]);
        const byte_ratio = page_bytes / asset_bytes;
        rows.push(['bytes transferred, KiB', '<= 1.5 x pictures and samples', (page_bytes / 1024).toFixed(0), (asset_bytes / 1024).toFixed(0), byte_ratio.toFixed(2), byte_ratio <= 1.5]);
        const [offline, manual] = offline_bytes();
        rows.push(["offline copy after the first visit (the page's files, then the manual's pages), KiB", '(reported)', `${(offline / 1024).toFixed(0)} + ${(manual / 1024).toFixed(0)}`, '', '', true]);

        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.setViewport({width: 800, height: 900});
        await page.evaluateOnNewDocument(latency_probe);
        await as_returning(page, stored);
        await page.goto(url);
        await driver.lit(page);
        const client = await page.createCDPSession();
        // The first press ends the display of every segment: the time of day follows.
        await page.keyboard.down('Digit3');
        await page.keyboard.up('Digit3');
        await sleep(1000);
        const idle = await processor(page, client, options.seconds, (p, s) => sleep(s * 1000));
        rows.push(['processor time, time of day, % of a core', '<= 0.5', idle.toFixed(3), '', '', idle <= 0.5]);
        await page.keyboard.down('Digit1');
        await page.keyboard.up('Digit1');
        await page.evaluate(() => { window.__latencies = []; });
        const game = await processor(page, client, options.seconds, play);
        rows.push(['processor time, game A under keys, % of a core', '(reported)', game.toFixed(3), '', '', true]);
        const latencies = await page.evaluate(() => window.__latencies);
        rows.push([`key press to painted canvas, median, ms (${latencies.length} presses)`, '<= 16.7', median(latencies).toFixed(1), '', '', median(latencies) <= 16.7]);
        rows.push(['key press to painted canvas, 99th percentile, ms', '<= 16.7', percentile(latencies, 0.99).toFixed(1), '', '', percentile(latencies, 0.99) <= 16.7]);
        await context.close();

        const listening = await browser.createBrowserContext();
        const heard = await listening.newPage();
        await heard.setViewport({width: 800, height: 900});
        await heard.evaluateOnNewDocument(sound_probe);
        await as_returning(heard, stored);
        await heard.goto(url);
        await driver.lit(heard);
        // The first press makes the audio context; the samples are decoded by the time GAME A comes.
        await heard.keyboard.down('Digit3');
        await heard.keyboard.up('Digit3');
        await sleep(1000);
        await heard.keyboard.down('Digit1');
        await heard.keyboard.up('Digit1');
        await play(heard, options.seconds);
        await sleep(500);
        const sounds = await heard.evaluate(() => window.__sounds);
        const output = await heard.evaluate(() => window.__audio_output);
        const sound_ms = sounds.filter(s => s.heard !== null).map(s => s.heard - s.asked);
        const heard_all = sound_ms.length > 0 && sound_ms.length === sounds.length;
        const sound_median = sound_ms.length ? median(sound_ms) : NaN, sound_99 = sound_ms.length ? percentile(sound_ms, 0.99) : NaN;
        rows.push(["audio context: rate, Hz; the browser's render latency, ms", '(reported)', output ? `${output.rate}; ${output.base_ms.toFixed(1)}` : 'none', '', '', true]);
        rows.push([`sample asked for to its first frame out of the mixer, median, ms (${sound_ms.length} of ${sounds.length} samples heard)`, '<= 20', sound_median.toFixed(1), '', '', heard_all && sound_median <= 20]);
        rows.push(['sample asked for to its first frame out of the mixer, 99th percentile, ms', '<= 20', sound_99.toFixed(1), '', '', heard_all && sound_99 <= 20]);
        await listening.close();
    } finally {
        await browser.close();
    }
    console.log('| measurement | target | page | floor | ratio | |');
    console.log('|---|---|---|---|---|---|');
    for (const [name, target, value, floor_value, ratio, met] of rows)
        console.log(`| ${name} | ${target} | ${value} | ${floor_value} | ${ratio} | ${met ? 'met' : '**missed**'} |`);
})();
