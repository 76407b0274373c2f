// The page's own server (scripts/web_server.py) on a folder of its own, asked as a browser or a hostile
// client asks: which copy of a file it sends, what it refuses, and how many connections it holds.
const assert = require('assert');
const {execFileSync, spawn} = require('child_process');
const fs = require('fs');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');
const test = require('node:test');
const zlib = require('zlib');

const script = path.join(__dirname, '../../scripts/web_server.py');

// The folder: a file with a fresh gzip copy, one whose copy is older than the file, and links that lead out
// of it and inside it.
function make_folder() {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'zendrathon-server-'));
    const folder = path.join(root, 'page');
    fs.mkdirSync(folder);
    fs.writeFileSync(path.join(root, 'secret.txt'), 'outside the folder');
    fs.writeFileSync(path.join(folder, 'index.html'), '<p>the page</p>');
    fs.writeFileSync(path.join(folder, 'fresh.js'), 'fresh');
    fs.writeFileSync(path.join(folder, 'fresh.js.gz'), zlib.gzipSync('fresh'));
    fs.writeFileSync(path.join(folder, 'Config.ini.gz'), zlib.gzipSync('[Common]\nSkins=1\n'));
    fs.writeFileSync(path.join(folder, 'Config.ini'), '[Common]\nSkins=2\n');
    const earlier = new Date(Date.now() - 60000);
    fs.utimesSync(path.join(folder, 'Config.ini.gz'), earlier, earlier);
    fs.symlinkSync(path.join(root, 'secret.txt'), path.join(folder, 'secret.txt'));
    fs.symlinkSync(root, path.join(folder, 'up'));
    fs.symlinkSync('fresh.js', path.join(folder, 'alias.js'));
    return {root, folder};
}

function start_server(folder) {
    const server = spawn('python3', [script, '0', folder], {stdio: ['ignore', 'pipe', 'pipe']});
    let errors = '';
    server.stderr.on('data', data => { errors += data; });
    const url = new Promise(function (resolve, reject) {
        server.stdout.on('data', data => { const m = /http:\/\/([\d.]+):(\d+)/.exec(String(data)); if (m) resolve({host: m[1], port: Number(m[2])}); });
        server.on('exit', code => reject(new Error('the server ended: ' + code)));
    });
    return {server, address: url, errors: () => errors};
}

// One request on a connection of its own: the status, the encoding and the body as sent (gzip undone).
function get(address, target, headers = {}) {
    return new Promise(function (resolve, reject) {
        const request = http.request({...address, path: target, headers, agent: false}, function (response) {
            const parts = [];
            response.on('data', part => parts.push(part));
            response.on('end', function () {
                const encoding = response.headers['content-encoding'];
                const bytes = Buffer.concat(parts);
                resolve({status: response.statusCode, encoding, body: String(encoding === 'gzip' ? zlib.gunzipSync(bytes) : bytes)});
            });
        });
        request.on('error', reject);
        request.end();
    });
}

test('the server sends the file or its fresh gzip copy, only from inside its folder', async function () {
    const {root, folder} = make_folder();
    const {server, address, errors} = start_server(folder);
    try {
        const at = await address;
        const cases = [
            // [what, path, Accept-Encoding, status, encoding, body]
            ['a fresh copy to a browser that takes gzip', '/fresh.js', 'gzip, deflate, br', 200, 'gzip', 'fresh'],
            ['a copy older than its file is never sent', '/Config.ini', 'gzip', 200, undefined, '[Common]\nSkins=2\n'],
            ['gzip refused by its weight', '/fresh.js', 'gzip;q=0', 200, undefined, 'fresh'],
            ['gzip refused among others', '/fresh.js', 'deflate, gzip;q=0', 200, undefined, 'fresh'],
            ['a coding whose name only holds "gzip"', '/fresh.js', 'nogzip', 200, undefined, 'fresh'],
            ['no Accept-Encoding', '/fresh.js', undefined, 200, undefined, 'fresh'],
            ['gzip by "*"', '/fresh.js', 'identity, *;q=0.5', 200, 'gzip', 'fresh'],
            ['gzip named with weight 0 before "*"', '/fresh.js', 'gzip;q=0, *', 200, undefined, 'fresh'],
            ['names and weights in any letter case', '/fresh.js', 'GZip;Q=0.8', 200, 'gzip', 'fresh'],
            ['a link inside the folder', '/alias.js', 'identity', 200, undefined, 'fresh'],
            ['a link to a file outside the folder', '/secret.txt', 'identity', 404, undefined, null],
            ['a link to a folder outside it', '/up/secret.txt', 'identity', 404, undefined, null],
            ['a climb out of the folder', '/../secret.txt', 'identity', 404, undefined, null],
            ['a NUL byte in the path', '/index.html%00.js', 'identity', 400, undefined, null],
            ['the folder itself', '/', 'identity', 200, undefined, '<p>the page</p>'],
        ];
        for (const [what, target, accepted, status, encoding, body] of cases) {
            const got = await get(at, target, accepted === undefined ? {} : {'Accept-Encoding': accepted});
            assert.strictEqual(got.status, status, what);
            assert.strictEqual(got.encoding, encoding, what);
            if (body !== null) assert.strictEqual(got.body, body, what);
        }
        assert.doesNotMatch(errors(), /Traceback/);
    } finally {
        server.kill();
        fs.rmSync(root, {recursive: true, force: true});
    }
});

// Connections that send half a request and then nothing, as a slow or hostile client does.
function open_quiet(address, count) {
    return Promise.all(Array.from({length: count}, () => new Promise(function (resolve, reject) {
        const socket = net.connect(address, function () {
            socket.write('GET /index.html HTTP/1.1\r\nHost: x\r\n');
            resolve(socket);
        });
        socket.on('error', reject);
    })));
}

function threads(pid) {
    return Number(/^Threads:\s+(\d+)/m.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1]);
}

test('quiet connections are closed, and a crowd of them holds a bounded number of threads', async function () {
    const {root, folder} = make_folder();
    const {server, address} = start_server(folder);
    const sockets = [];
    try {
        const at = await address;
        // The listen queue takes a burst far past the connections served at once.
        const backlog = execFileSync('ss', ['-Hltn', `sport = :${at.port}`], {encoding: 'utf8'}).trim().split(/\s+/)[2];
        assert.ok(Number(backlog) >= 300, 'listen queue ' + backlog);

        const crowd = await open_quiet(at, 300);
        sockets.push(...crowd);
        await new Promise(resolve => setTimeout(resolve, 1000));
        assert.ok(threads(server.pid) <= 64 + 2, threads(server.pid) + ' threads');

        // The crowd leaves but for a few, which the server closes once they have been quiet a while.
        const stayed = crowd.splice(0, 5);
        for (const socket of crowd) socket.destroy();
        await Promise.all(stayed.map(socket => new Promise(function (resolve) {
            socket.on('close', resolve);
            socket.resume();
        })));
        assert.strictEqual((await get(at, '/fresh.js')).body, 'fresh');
    } finally {
        for (const socket of sockets) socket.destroy();
        server.kill();
        fs.rmSync(root, {recursive: true, force: true});
    }
});
