// Runs a driver script (the headless driver's format, docs/driver.md) against the web build
// in a real browser page: taps and drags are touch input through the DevTools protocol, time
// is the page's own, and expectations read what the page shows (the module's visible texts,
// the page's alerts and stored documents).
'use strict';

const fs = require('fs');

const W = 320, H = 480;

function unescape(s) { return s.replace(/\\n/g, '\n'); }

function parse(text) {
  const out = [];
  text.split('\n').forEach((raw, i) => {
    const line = raw.replace(/\r$/, '');
    if (!line.trim() || line.trim().startsWith('#')) return;
    const sp = line.indexOf(' ');
    const name = sp < 0 ? line.trim() : line.slice(0, sp);
    const arg = sp < 0 ? '' : line.slice(sp + 1);
    out.push({ line: i + 1, name, arg });
  });
  return out;
}

function point(s) {
  const m = /^\s*(-?[0-9.]+)\s*,\s*(-?[0-9.]+)\s*$/.exec(s);
  return m ? [Number(m[1]), Number(m[2])] : null;
}

class WebDriver {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
  }

  async visible() { return this.page.evaluate(() => window.vornicTest.visible()); }
  async stageRect() { return this.page.evaluate(() => window.vornicTest.stageRect()); }

  async toPage([x, y]) {
    const r = await this.stageRect();
    return [r.x + x * r.width / W, r.y + y * r.height / H];
  }

  async touch(type, pts) {
    await this.cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: pts.map(([x, y]) => ({ x, y, id: 1, radiusX: 1, radiusY: 1, force: 1 })),
    });
  }

  async tapAt(content) {
    const p = await this.toPage(content);
    await this.touch('touchStart', [p]);
    await this.page.waitForTimeout(34);
    await this.touch('touchEnd', []);
    await this.page.waitForTimeout(34);
  }

  async dragAt(from, to, ms) {
    const steps = Math.max(1, Math.round(ms / (1000 / 30)));
    await this.touch('touchStart', [await this.toPage(from)]);
    for (let i = 1; i <= steps; ++i) {
      await this.page.waitForTimeout(1000 / 30);
      const f = i / steps;
      await this.touch('touchMove', [await this.toPage([from[0] + (to[0] - from[0]) * f, from[1] + (to[1] - from[1]) * f])]);
    }
    await this.touch('touchEnd', []);
    await this.page.waitForTimeout(34);
  }

  async screen() {
    const v = await this.visible();
    return `scene ${v.scene}; visible: ` + v.texts.map((t) => JSON.stringify(t.text)).join(' ');
  }

  // One command; returns an error text, or '' when it held.
  async run(c) {
    const page = this.page;
    const text = c.arg.trim();
    switch (c.name) {
      case 'wait':
        await page.waitForTimeout(Number(text));
        return '';
      case 'tap': {
        const at = point(text);
        if (at) { await this.tapAt(at); return ''; }
        // An alert of the page takes the tap on its button of that label.
        const pressed = await page.evaluate((label) => {
          const b = Array.from(document.querySelectorAll('.alert button')).find((x) => x.textContent === label);
          return b ? (b.getBoundingClientRect().toJSON()) : null;
        }, text);
        if (pressed) {
          await page.touchscreen.tap(pressed.x + pressed.width / 2, pressed.y + pressed.height / 2);
          await page.waitForTimeout(34);
          return '';
        }
        const v = await this.visible();
        const hits = v.texts.filter((t) => t.text === text);
        if (!hits.length) return `tap "${text}": no such visible text`;
        const t = hits[hits.length - 1];
        const tapping = this.tapAt([t.x + t.w / 2, t.y + t.h / 2]);
        if (this.chooser) {
          const chosen = this.chooser;
          this.chooser = null;
          await chosen;
        }
        await tapping;
        return '';
      }
      case 'drag': {
        const w = text.split(/\s+/);
        await this.dragAt(point(w[0]), point(w[1]), Number(w[2]));
        return '';
      }
      case 'key': {
        const keys = { back: 'Escape', escape: 'Escape', up: 'ArrowUp', down: 'ArrowDown', left: 'ArrowLeft',
          right: 'ArrowRight', home: 'Home', end: 'End', pageup: 'PageUp', pagedown: 'PageDown', enter: 'Enter',
          'ctrl+plus': 'Control+Equal', 'ctrl+minus': 'Control+Minus' };
        await page.keyboard.press(keys[text] || text.toUpperCase());
        await page.waitForTimeout(34);
        return '';
      }
      case 'type':
        await page.keyboard.insertText(unescape(c.arg));
        await page.waitForTimeout(34);
        return '';
      case 'expect':
      case 'expect-not':
      case 'expect-has': {
        const v = await this.visible();
        const want = unescape(text);
        const any = v.texts.some((t) => (c.name === 'expect-has' ? t.text.includes(want) : t.text === want));
        if (any === (c.name !== 'expect-not')) return '';
        return `${c.name} "${text}" failed`;
      }
      case 'expect-scene': {
        const v = await this.visible();
        return v.scene === text ? '' : `expected scene ${text}, the scene is ${v.scene}`;
      }
      case 'expect-url': {
        const last = await page.evaluate(() => window.vornicTest.lastUrl);
        return last.includes(text) ? '' : `last address "${last}" does not contain "${text}"`;
      }
      case 'expect-alert': {
        const alerts = await page.evaluate(() => window.vornicTest.alerts);
        return alerts.some((a) => (a.title + ' ' + a.message).includes(text)) ? '' : `no alert with "${text}"`;
      }
      case 'expect-document':
      case 'document': {
        const sp = c.arg.indexOf(' ');
        const name = sp < 0 ? c.arg.trim() : c.arg.slice(0, sp).trim();
        const body = sp < 0 ? '' : unescape(c.arg.slice(sp + 1));
        if (c.name === 'document') {
          await page.evaluate(([n, b]) => window.vornicTest.writeDocument(n, b), [name, body]);
          return '';
        }
        const got = await page.evaluate((n) => window.vornicTest.readDocument(n), name);
        return got === body ? '' : `document ${name} holds ${JSON.stringify(got)}, expected ${JSON.stringify(body)}`;
      }
      case 'expect-no-document': {
        const got = await page.evaluate((n) => window.vornicTest.readDocument(n), text);
        return got === null ? '' : `document ${text} exists`;
      }
      case 'expect-input': {
        const values = await page.evaluate(() => Array.from(document.querySelectorAll('#controls textarea, #controls input'))
          .filter((e) => e.style.display !== 'none').map((e) => e.value));
        return values.includes(unescape(c.arg)) ? '' : `no shown text box holds "${c.arg}"; they hold ${JSON.stringify(values)}`;
      }
      case 'choose-file': {
        // The next tap opens the page's file chooser, answered with this content.
        const content = unescape(c.arg);
        this.chooser = page.waitForEvent('filechooser', { timeout: 5000 }).then((chooser) =>
          chooser.setFiles({ name: 'progress.json', mimeType: 'application/json', buffer: Buffer.from(content) }));
        await page.waitForTimeout(50);
        return '';
      }
      case 'expect-saved-file': {
        const sp = c.arg.indexOf(' ');
        const name = sp < 0 ? text : c.arg.slice(0, sp);
        const part = sp < 0 ? '' : unescape(c.arg.slice(sp + 1));
        const saved = await page.evaluate(() => window.vornicTest.saved);
        const hit = saved.slice().reverse().find((f) => f.name.includes(name));
        if (!hit) return `no file named like "${name}" was saved`;
        return hit.text.includes(part) ? '' : `the file ${hit.name} does not hold "${part}"`;
      }
      case 'expect-quit': {
        // Quitting leaves the app's page for the one before it, or shows that it closed.
        let quit = true;
        try {
          quit = await page.evaluate(() => !window.vornicTest || !document.getElementById('notice').hidden);
        } catch (e) { /* the page is being left */ }
        return quit ? '' : 'the app did not quit';
      }
      case 'relaunch':
        await page.goto(this.url);
        await page.waitForFunction(() => window.vornicTest && window.vornicTest.ready);
        await page.evaluate(() => window.vornicTest.boot());
        await page.waitForFunction(() => window.vornicTest.started);
        return '';
      case 'shot':
        await page.screenshot({ path: text });
        return '';
      default:
        return `unknown command ${c.name}`;
    }
  }

  // Runs a script file on a page that waits for its documents (the address's "hold").
  async runFile(file) {
    const commands = parse(fs.readFileSync(file, 'utf8'));
    await this.page.waitForFunction(() => window.vornicTest && window.vornicTest.ready);
    this.url = this.page.url();
    let launched = false;
    for (const c of commands) {
      if (!launched && c.name !== 'document') {
        await this.page.evaluate(() => window.vornicTest.boot());
        await this.page.waitForFunction(() => window.vornicTest.started);
        launched = true;
      }
      const error = await this.run(c);
      if (error) return `${file}:${c.line}: ${error}\n  ${await this.screen()}`;
    }
    return '';
  }
}

module.exports = { WebDriver, parse };
