// Figures of the web build in headless chromium with a phone's screen (390 x 844 at 3x):
// the bytes of a first visit, the first frame of the chooser cold and offline (the 400 ms
// start-up timer taken off), building and painting the quiz page of a 600-word passage, and
// the page's memory with a quiz open. Screenshots of every screen go to SHOTS_DIR when given.
// usage: node bench/web/web_figures.js [SITE_DIR] [SHOTS_DIR]
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const testDir = path.join(__dirname, '../../tests/web');
const { chromium } = require(path.join(testDir, 'node_modules/playwright-core'));
const { serve } = require(path.join(testDir, 'server'));
const { WebDriver, parse } = require(path.join(testDir, 'driver'));

const CHROMIUM = process.env.VORNIC_CHROMIUM || require('child_process').execSync('command -v chromium', { shell: '/bin/sh' }).toString().trim();
const site = path.resolve(process.argv[2] || path.join(__dirname, '../../build-web/site'));
const shots = process.argv[3] ? path.resolve(process.argv[3]) : null;
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const ARGS = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) ARGS.push('--no-sandbox');

function median(xs) {
  const s = xs.slice().sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

// What a first visit transfers: every file the page asked for, as a server compressing text
// with brotli sends it (woff2 and PNG are compressed already and go as they are).
function bytesOf(requested) {
  const groups = { code: 0, banks: 0, art: 0, fonts: 0, page: 0 };
  const raw = { code: 0, banks: 0, art: 0, fonts: 0, page: 0 };
  for (const rel of new Set(requested)) {
    const file = path.join(site, rel);
    if (!fs.existsSync(file)) continue;
    const body = fs.readFileSync(file);
    const packed = /\.(woff2|png)$/.test(rel) ? body.length
      : zlib.brotliCompressSync(body, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
    const g = rel.startsWith('/fonts/') ? 'fonts' : rel.endsWith('.data') ? 'banks'
      : rel.startsWith('/resources/') || rel.startsWith('/icons/') ? 'art'
      : /vornic\.(js|wasm)$/.test(rel) ? 'code' : 'page';
    groups[g] += packed;
    raw[g] += body.length;
  }
  return { groups, raw };
}

async function steps(driver, text) {
  for (const c of parse(text)) {
    const e = await driver.run(c);
    if (e) throw new Error(`${c.name} ${c.arg}: ${e}\n${await driver.screen()}`);
  }
}

function passage(words) {
  const pool = ['The', 'village', 'library', 'opened', 'its', 'doors', 'early,', 'and', 'readers', 'of', 'every',
    'age', 'arrived', 'with', 'questions', 'about', 'history,', 'science', 'and', 'travel.'];
  let out = '　　';
  for (let i = 0; i < words; ++i) out += pool[i % pool.length] + (i % 120 === 119 ? '\n　　' : ' ');
  return out;
}

async function main() {
  const server = await serve(site);
  const figures = {};
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vornic-figures-'));
  const ctx = await chromium.launchPersistentContext(dir, { executablePath: CHROMIUM,
    args: ARGS, headless: true, ...PHONE });
  const page = ctx.pages()[0] || await ctx.newPage();

  // Cold: a first visit, nothing cached.
  server.requests.length = 0;
  await page.goto(server.url);
  await page.waitForFunction(() => window.vornicTest && window.vornicTest.firstSceneFrameMs !== null);
  figures.coldFirstFrameMs = await page.evaluate(() => window.vornicTest.firstSceneFrameMs - 400);
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await page.waitForTimeout(1500);
  figures.firstVisit = bytesOf(server.requests);

  // Offline: the service worker's copy, the server gone.
  await server.stop();
  await ctx.setOffline(true);
  const offline = [];
  for (let i = 0; i < 5; ++i) {
    await page.reload();
    await page.waitForFunction(() => window.vornicTest && window.vornicTest.firstSceneFrameMs !== null);
    offline.push(await page.evaluate(() => window.vornicTest.firstSceneFrameMs - 400));
  }
  figures.offlineFirstFrameMs = median(offline);
  await ctx.setOffline(false);
  await server.start();
  await ctx.close();
  fs.rmSync(dir, { recursive: true, force: true });

  const browser = await chromium.launch({ executablePath: CHROMIUM, args: ARGS });
  const cold = [];
  for (let i = 0; i < 5; ++i) {
    const c = await browser.newContext(PHONE);
    const p = await c.newPage();
    await p.goto(server.url);
    await p.waitForFunction(() => window.vornicTest && window.vornicTest.firstSceneFrameMs !== null);
    cold.push(await p.evaluate(() => window.vornicTest.firstSceneFrameMs - 400));
    await c.close();
  }
  figures.coldFirstFrameMs = median(cold);

  // The quiz page of a 600-word passage (a downloaded correction gives the question its text),
  // built again by paging and painted, timed inside the page.
  const qc = await browser.newContext(PHONE);
  const qp = await qc.newPage();
  await qp.goto(server.url + '?hold');
  await qp.waitForFunction(() => window.vornicTest && window.vornicTest.ready);
  const text = passage(600);
  const update = JSON.stringify({ e5_110_11: { QQ: text }, e5_110_12: { QQ: text } });
  await qp.evaluate(([u]) => {
    window.vornicTest.writeDocument('select0', '國中教育會考');
    window.vornicTest.writeDocument('setting_random', '1');
    window.vornicTest.writeDocument('downloadedQuestions.json', u);
    window.vornicTest.boot();
  }, [update]);
  await qp.waitForFunction(() => window.vornicTest.started);
  const driver = new WebDriver(qp, await qc.newCDPSession(qp));
  await steps(driver, 'wait 500\ntap 題組\nwait 400\ntap 110 年考古題\nwait 800\nexpect 1/25\nexpect-has village');
  // The canvas's own raster work is forced by reading a pixel back, so it is counted too.
  const paging = await qp.evaluate(() => {
    const t = window.vornicTest;
    const ctx = document.getElementById('canvas').getContext('2d');
    const times = [];
    const counters = new Set();
    for (let i = 0; i < 21; ++i) {
      const label = i % 2 === 0 ? '下一題' : '上一題';
      const b = t.visible().texts.find((x) => x.text === label);
      const t0 = performance.now();
      t.tapNow(b.x + b.w / 2, b.y + b.h / 2);
      t.frameNow();
      ctx.getImageData(0, 0, 1, 1);
      times.push(performance.now() - t0);
      counters.add(t.visible().texts.filter((x) => /^[0-9]+\/25$/.test(x.text)).map((x) => x.text).join());
    }
    times.sort((a, b) => a - b);
    return { ms: times[10], counters: Array.from(counters) };
  });
  if (paging.counters.length < 2) throw new Error('paging did not change the question: ' + paging.counters);
  figures.quizPageMs = paging.ms;
  await qp.waitForTimeout(500);
  const cdp = await qc.newCDPSession(qp);
  await cdp.send('Performance.enable');
  const metrics = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const wasm = await qp.evaluate(() => window.vornicTest.wasmBytes());
  figures.memory = { jsHeapUsedMB: metrics.JSHeapUsedSize / 1048576, wasmMemoryMB: wasm / 1048576,
    canvasMB: 1170 * 2532 * 4 / 1048576, nodes: metrics.Nodes };
  await qc.close();

  if (shots) await screenshots(browser, server, shots);
  await browser.close();
  server.close();
  const g = figures.firstVisit.groups;
  const kb = (n) => (n / 1024).toFixed(0) + ' KB';
  console.log(`first visit, compressed: code ${kb(g.code)}, banks ${kb(g.banks)}, art ${kb(g.art)}, page ${kb(g.page)}, ` +
    `fonts ${kb(g.fonts)}; without fonts ${kb(g.code + g.banks + g.art + g.page)}`);
  console.log(`first frame of the chooser (400 ms timer off): cold ${figures.coldFirstFrameMs.toFixed(1)} ms, ` +
    `offline ${figures.offlineFirstFrameMs.toFixed(1)} ms (medians of 5)`);
  console.log(`600-word quiz page built and painted at 3x: ${figures.quizPageMs.toFixed(1)} ms (median of 21)`);
  const m = figures.memory;
  console.log(`memory with a quiz open: wasm ${m.wasmMemoryMB.toFixed(1)} MB, JS heap ${m.jsHeapUsedMB.toFixed(1)} MB, ` +
    `canvas ${m.canvasMB.toFixed(1)} MB, ${m.nodes} DOM nodes`);
}

// Every screen, light and dark, in the phone-sized browser.
async function screenshots(browser, server, out) {
  fs.mkdirSync(out, { recursive: true });
  const road = [
    ['chooser', 'wait 500'],
    ['home', 'tap 國中教育會考\nwait 400'],
    ['paper-list', 'tap 題組\nwait 400'],
    ['quiz', 'tap 110 年考古題\nwait 700'],
    ['quiz-answered', 'tap Play ball games near the pond.\nwait 400'],
    ['notebook', 'tap 262,31\nwait 400'],
    ['quiz-end-question', 'key back\nwait 300\ntap 結束測驗\nwait 300'],
    ['results', 'tap YES\nwait 1200'],
    ['statistics', 'tap 返 回\nwait 400\ntap 298,11\nwait 400'],
    ['settings', 'key back\nwait 300\nkey back\nwait 300\ntap 22,11\nwait 400'],
    ['appearance', 'tap 主題顏色\nwait 400'],
    ['achievements', 'key back\nwait 300\ntap 成就獎勵\nwait 400'],
    ['feedback', 'key back\nwait 300\ntap 意見回饋\nwait 400'],
  ];
  for (const dark of [false, true]) {
    const c = await browser.newContext(PHONE);
    const p = await c.newPage();
    await p.goto(server.url + '?hold');
    await p.waitForFunction(() => window.vornicTest && window.vornicTest.ready);
    await p.evaluate((d) => {
      window.vornicTest.writeDocument('setting_random', '1');
      if (d) window.vornicTest.writeDocument('page07_mode11', '0.95');
      window.vornicTest.boot();
    }, dark);
    await p.waitForFunction(() => window.vornicTest.started);
    const driver = new WebDriver(p, await c.newCDPSession(p));
    for (const [name, text] of road) {
      await steps(driver, text);
      await p.screenshot({ path: path.join(out, `${name}-${dark ? 'dark' : 'light'}.png`) });
    }
    await c.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
