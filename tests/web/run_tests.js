// The web build's browser tests: Debian's chromium (found on PATH, or VORNIC_CHROMIUM) with a
// phone's screen (390 x 844 at 3x, touch), driven through playwright-core, against the build
// served from a server on the loopback. Runs the driver scripts of scripts/ and the tests of
// what the headless driver's stand-ins replace (storage, offline, back, typing, tabs, quota).
// usage: node run_tests.js SITE_DIR [TEST-NAME...]
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');
const { serve } = require('./server');
const { WebDriver } = require('./driver');
const flows = require('./browser_tests');

function findChromium() {
  if (process.env.VORNIC_CHROMIUM) return process.env.VORNIC_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const f = path.join(dir, name);
      try { fs.accessSync(f, fs.constants.X_OK); return f; } catch (e) { /* next */ }
    }
  }
  throw new Error('no chromium on PATH (set VORNIC_CHROMIUM)');
}

// Without the background-networking flags Chromium keeps calling out of this machine.
function launchArgs() {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-features=Translate,MediaRouter'];
  // Chromium will not start as root with its sandbox; users are never root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  locale: 'zh-TW' };

async function main() {
  const site = path.resolve(process.argv[2] || path.join(__dirname, '../../build-web/site'));
  const only = process.argv.slice(3);
  const server = await serve(site);
  const env = {
    server, site, phone: PHONE, executablePath: findChromium(), args: launchArgs(),
    async persistent(dir) {
      return chromium.launchPersistentContext(dir, { executablePath: this.executablePath, args: this.args,
        headless: true, ...PHONE });
    },
    async driverFor(page) { return new WebDriver(page, await page.context().newCDPSession(page)); },
    tmpDir() { return fs.mkdtempSync(path.join(os.tmpdir(), 'vornic-web-')); },
  };
  const browser = await chromium.launch({ executablePath: env.executablePath, args: env.args, headless: true });
  env.browser = browser;
  let failed = 0;
  const started = Date.now();

  const scripts = fs.readdirSync(path.join(__dirname, 'scripts')).filter((f) => f.endsWith('.vs')).sort();
  const cases = [
    ...scripts.map((f) => ({ name: 'script.' + f.replace(/\.vs$/, ''), run: () => runScript(env, f) })),
    ...Object.entries(flows).map(([name, fn]) => ({ name: 'browser.' + name, run: () => fn(env) })),
  ].filter((c) => !only.length || only.some((o) => c.name.includes(o)));

  for (const c of cases) {
    const t0 = Date.now();
    let error = '';
    try {
      error = (await c.run()) || '';
    } catch (e) {
      error = String(e && e.stack || e);
    }
    const ms = Date.now() - t0;
    if (error) {
      failed++;
      console.log(`FAIL ${c.name} (${ms} ms)\n  ${error}`);
    } else {
      console.log(`ok   ${c.name} (${ms} ms)`);
    }
  }
  await browser.close();
  server.close();
  console.log(`${cases.length - failed}/${cases.length} passed in ${((Date.now() - started) / 1000).toFixed(1)} s`);
  process.exit(failed ? 1 : 0);
}

// A script on a fresh profile (its own storage), the page waiting for its documents.
async function runScript(env, file) {
  const ctx = await env.browser.newContext(env.phone);
  try {
    const page = await ctx.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(env.server.url + '?hold');
    const driver = await env.driverFor(page);
    const error = await driver.runFile(path.join(__dirname, 'scripts', file));
    return error || errors.join('\n');
  } finally {
    await ctx.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(2);
});
