// What the headless driver's stand-ins replace, tested in the browser itself: storage across
// reloads and restarts, the offline copy, the back button, typing into the note box, swipes,
// the one-tab lock and a full quota. Each returns an error text, or nothing when it held.
'use strict';

const fs = require('fs');
const { parse } = require('./driver');

// Runs script lines (the driver's format) on a started page; throws at the first failure.
async function steps(driver, text) {
  for (const c of parse(text)) {
    const error = await driver.run(c);
    if (error) throw new Error(`${c.name} ${c.arg}: ${error}\n  ${await driver.screen()}`);
  }
}

async function started(page) {
  await page.waitForFunction(() => window.vornicTest && window.vornicTest.started, null, { timeout: 20000 });
}

async function open(env, ctx, query = '') {
  const page = ctx.pages()[0] || await ctx.newPage();
  await page.goto(env.server.url + query);
  return page;
}

// A fresh page whose documents are prepared before the app starts.
async function prepared(env, ctx, documents) {
  const page = await open(env, ctx, '?hold');
  await page.waitForFunction(() => window.vornicTest && window.vornicTest.ready);
  for (const [name, text] of Object.entries(documents)) {
    await page.evaluate(([n, t]) => window.vornicTest.writeDocument(n, t), [name, text]);
  }
  await page.evaluate(() => window.vornicTest.boot());
  await started(page);
  return { page, driver: await env.driverFor(page) };
}

const INTO_QUIZ = `
wait 500
tap 題組
wait 400
tap 110 年考古題
wait 600
expect-scene quiz
expect 1/25
`;

// Reads a document from IndexedDB itself, not from the page's copy in memory.
function storedDocument(page, name) {
  return page.evaluate((n) => new Promise((resolve, reject) => {
    const req = indexedDB.open('vornic', 1);
    req.onerror = () => reject(req.error);
    req.onsuccess = () => {
      const get = req.result.transaction(['documents']).objectStore('documents').get(n);
      get.onsuccess = () => resolve(get.result ? new TextDecoder().decode(get.result) : null);
      get.onerror = () => reject(get.error);
    };
  }), name);
}

module.exports = {
  async idleRunsNoFramesAndMovingRunsThirtyASecond(env) {
    const ctx = await env.browser.newContext(env.phone);
    try {
      const page = await open(env, ctx);
      await started(page);
      // After start-up's 1800 ms timer nothing is due before the 10 s usage timer.
      await page.waitForTimeout(2200);
      const before = await page.evaluate(() => window.vornicTest.framesRun);
      await page.waitForTimeout(2000);
      const idle = (await page.evaluate(() => window.vornicTest.framesRun)) - before;
      if (idle !== 0) return `${idle} frames ran in 2 s with nothing moving`;
      // A fling of the chooser's list keeps the clock running while the list moves.
      const driver = await env.driverFor(page);
      const start = await page.evaluate(() => window.vornicTest.framesRun);
      await steps(driver, 'drag 160,400 160,150 150');
      await page.waitForTimeout(1000);
      const moving = (await page.evaluate(() => window.vornicTest.framesRun)) - start;
      if (moving < 10 || moving > 45) return `${moving} frames in about 1.2 s of a fling`;
    } finally {
      await ctx.close();
    }
  },

  async aScreenReaderReadsAndActivatesTheScreen(env) {
    const ctx = await env.browser.newContext(env.phone);
    try {
      const page = await open(env, ctx);
      await started(page);
      await page.waitForTimeout(900);
      // What the browser's accessibility tree holds for the chooser's row, found by role.
      const row = page.locator('#aria [aria-label="學測"]:is([role=button], [role=listitem])');
      const named = await page.evaluate(() => Array.from(document.querySelectorAll('#aria [role]'))
        .map((e) => e.getAttribute('role') + ':' + (e.getAttribute('aria-label') || e.textContent)).slice(0, 12));
      if (!(await row.count())) return 'no control named 學測 in the mirror; it holds ' + JSON.stringify(named);
      // A screen reader's activation is a click on the element.
      await row.first().evaluate((e) => e.click());
      await page.waitForTimeout(500);
      await steps(await env.driverFor(page), 'expect-scene level0');
      const title = await page.title();
      if (!title.startsWith('Vornic')) return `the page is titled "${title}"`;
    } finally {
      await ctx.close();
    }
  },

  async theDailyUpdateComesThroughFetchWithTheDesktopsCaps(env) {
    const update = '{"e5_110_11":{"QQ":"A corrected passage."}}';
    const cases = [
      { name: 'taken', route: { body: update }, stored: update },
      { name: 'a web page', route: { type: 'text/html', body: update }, stored: null, log: 'content type' },
      // localhost is another origin than 127.0.0.1, and that server would answer.
      { name: 'a redirect elsewhere', route: { status: 302, headers: { Location: 'LOCALHOST/cs/moved.json' } },
        stored: null, log: 'redirected to another origin' },
      { name: 'a failed status', route: { status: 500, body: update }, stored: null, log: 'status 500' },
    ];
    for (const c of cases) {
      const route = { ...c.route, headers: { ...(c.route.headers || {}) } };
      if (route.headers.Location) route.headers.Location = route.headers.Location.replace('LOCALHOST',
        env.server.url.replace('127.0.0.1', 'localhost').replace(/\/$/, ''));
      env.server.routes = { '/cs/Tolvaren/question.json': route,
        '/cs/moved.json': { body: update, headers: { 'Access-Control-Allow-Origin': '*' } } };
      const ctx = await env.browser.newContext(env.phone);
      try {
        const page = await open(env, ctx, '?content-server=' + encodeURIComponent(env.server.url + 'cs'));
        await started(page);
        await page.waitForTimeout(1500);
        const got = await page.evaluate(() => window.vornicTest.readDocument('downloadedQuestions.json'));
        if (got !== c.stored) return `${c.name}: downloadedQuestions.json holds ${JSON.stringify(got)}`;
        const log = await page.evaluate(() => window.vornicTest.log.join('\n'));
        if (c.log && !log.includes(c.log)) return `${c.name}: no log line with "${c.log}" in ${log}`;
      } finally {
        await ctx.close();
        env.server.routes = {};
      }
    }
  },

  async chromiumFindsNoInstallabilityErrors(env) {
    // A private window is never installable: a profile on disk.
    const dir = env.tmpDir();
    const ctx = await env.persistent(dir);
    try {
      const page = await open(env, ctx);
      await started(page);
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      const driver = await env.driverFor(page);
      const { installabilityErrors } = await driver.cdp.send('Page.getInstallabilityErrors');
      if (installabilityErrors.length) return JSON.stringify(installabilityErrors);
      const manifest = await driver.cdp.send('Page.getAppManifest');
      if (manifest.errors && manifest.errors.length) return JSON.stringify(manifest.errors);
    } finally {
      await ctx.close();
      fs.rmSync(dir, { recursive: true, force: true });
    }
  },

  async progressSurvivesReloadAndRestart(env) {
    const dir = env.tmpDir();
    try {
      let ctx = await env.persistent(dir);
      let page = await open(env, ctx);
      await started(page);
      await steps(await env.driverFor(page), 'wait 500\ntap 學測\nwait 400\nexpect-scene level0');
      await page.evaluate(() => window.vornicTest.flushed());
      await page.reload();
      await started(page);
      await steps(await env.driverFor(page), 'wait 500\nexpect-scene level0');
      await ctx.close();
      // A new browser on the same profile.
      ctx = await env.persistent(dir);
      page = await open(env, ctx);
      await started(page);
      await steps(await env.driverFor(page), 'wait 500\nexpect-scene level0\nexpect-document select0 學測');
      await ctx.close();
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  },

  async offlineSecondVisitTakesAQuiz(env) {
    const dir = env.tmpDir();
    const ctx = await env.persistent(dir);
    try {
      const page = await open(env, ctx);
      await started(page);
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      await env.server.stop();
      await ctx.setOffline(true);
      await page.reload();
      await started(page);
      const driver = await env.driverFor(page);
      await steps(driver, 'document setting_random 1\nwait 500\nexpect-scene covermenu\ntap 國中教育會考\nwait 400' + INTO_QUIZ +
        'tap Ride their bikes on the blue path.\nwait 300\nexpect-document sumAllNum 1\nexpect-document sumRightNum 1');
      const figure = await page.evaluate(() => window.vornicTest.firstSceneFrameMs);
      console.log(`  figure: first frame of the chooser offline ${(figure - 400).toFixed(1)} ms after navigation (400 ms timer excluded)`);
    } finally {
      await ctx.close();
      await env.server.start();
      fs.rmSync(dir, { recursive: true, force: true });
    }
  },

  async backButtonIsTheBackKey(env) {
    const ctx = await env.browser.newContext(env.phone);
    try {
      const page = await open(env, ctx);
      await started(page);
      const driver = await env.driverFor(page);
      await steps(driver, 'wait 500\ntap 學測\nwait 400\ntap 詞彙題\nwait 400\nexpect-scene level1');
      const back = async () => { await page.evaluate(() => history.back()); await page.waitForTimeout(400); };
      await back();
      await steps(driver, 'expect-scene level0');
      // On the first screen back offers to quit, every time.
      await back();
      await steps(driver, 'expect 是否要結束程式?\ntap NO\nwait 200\nexpect-not 是否要結束程式?');
      await back();
      await steps(driver, 'expect 是否要結束程式?');
    } finally {
      await ctx.close();
    }
  },

  async typingIntoTheNoteBoxSavesTheNote(env) {
    const ctx = await env.browser.newContext(env.phone);
    try {
      const { page, driver } = await prepared(env, ctx, { select0: '國中教育會考', setting_random: '1' });
      await steps(driver, INTO_QUIZ + 'tap 262,31\nwait 300\nexpect 筆記本');
      const box = await page.evaluate(() => {
        const el = document.querySelector('#controls textarea');
        return el && el.style.display !== 'none' ? el.getBoundingClientRect().toJSON() : null;
      });
      if (!box) return 'no note box shown';
      await page.touchscreen.tap(box.x + box.width / 2, box.y + 20);
      await page.keyboard.insertText('sign ');
      // Chinese typed through an input method: a composition, then the chosen word.
      await driver.cdp.send('Input.imeSetComposition', { text: 'ㄐㄧㄣˋ', selectionStart: 4, selectionEnd: 4 });
      await page.waitForTimeout(50);
      await driver.cdp.send('Input.insertText', { text: '禁止' });
      await page.waitForTimeout(100);
      await steps(driver, 'expect-input sign 禁止\nexpect 儲存\ntap 儲存\nwait 300\n' +
        'expect-document notebook.json {"e5_110_11":"sign 禁止"}');
    } finally {
      await ctx.close();
    }
  },

  async aSwipeChangesTheQuestion(env) {
    const ctx = await env.browser.newContext(env.phone);
    try {
      const { driver } = await prepared(env, ctx, { select0: '國中教育會考', setting_random: '1' });
      await steps(driver, INTO_QUIZ + 'drag 250,300 150,300 200\nwait 500\nexpect 2/25\n' +
        'drag 100,300 220,300 200\nwait 500\nexpect 1/25');
    } finally {
      await ctx.close();
    }
  },

  async aSecondTabIsRefused(env) {
    const ctx = await env.browser.newContext(env.phone);
    try {
      const first = await open(env, ctx);
      await started(first);
      const second = await ctx.newPage();
      await second.goto(env.server.url);
      await second.waitForFunction(() => window.vornicTest && window.vornicTest.refused, null, { timeout: 10000 });
      const text = await second.evaluate(() => document.getElementById('notice').textContent);
      if (!text.includes('另一個分頁')) return `the second tab says "${text}"`;
      // Once the first tab is gone, the app opens.
      await first.close();
      await second.reload();
      await started(second);
    } finally {
      await ctx.close();
    }
  },

  async aFullQuotaShowsTheAlertAndLosesNothingStored(env) {
    // A profile on disk: a private window's storage takes no quota override.
    const dir = env.tmpDir();
    const ctx = await env.persistent(dir);
    try {
      const page = await open(env, ctx);
      await started(page);
      const driver = await env.driverFor(page);
      await steps(driver, 'wait 500\ntap 學測\nwait 400\nexpect-scene level0');
      await page.evaluate(() => window.vornicTest.flushed());
      const before = await storedDocument(page, 'select0');
      await page.evaluate(() => window.vornicTest.fillQuota());
      await steps(driver, 'tap 詞彙題\nwait 500\nexpect-alert 無法儲存資料\ntap 確定\nwait 200\nexpect-scene level1');
      await page.evaluate(() => window.vornicTest.flushed());
      const after = await storedDocument(page, 'select0');
      if (before !== '學測' || after !== '學測') return `select0 was "${before}", is "${after}"`;
      // The run goes on from memory: the category just chosen is still shown.
      await steps(driver, 'expect-scene level1\nexpect 110 年考古題');
    } finally {
      await ctx.close();
      fs.rmSync(dir, { recursive: true, force: true });
    }
  },
};
