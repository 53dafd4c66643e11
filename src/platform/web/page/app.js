// The page that runs Vornic: it takes the one-tab lock, loads the documents and the fonts,
// starts the module, and from then on turns the browser's events into the engine's and the
// engine's drawing into canvas calls. Everything the module asks of the page is on `page`.
'use strict';

(function () {
  const W = 320, H = 480;
  const REF = 8;  // text is measured and drawn at 8x, as the desktop build does
  const STORES = ['documents', 'backups'];
  const stageEl = document.getElementById('stage');
  const canvasEl = document.getElementById('canvas');
  const controlsEl = document.getElementById('controls');
  let M = null;  // the module once it runs

  // What the browser tests read and do; nothing of the app depends on it.
  let booted = null;
  const bootGate = new Promise((resolve) => { booted = resolve; });
  const test = {
    lastUrl: '', opened: [], saved: [], alerts: [], log: [], firstSceneFrameMs: null, startMs: null,
    boot() { booted(); },
    visible() { return M ? JSON.parse(M.UTF8ToString(M._vornic_visible())) : { scene: '', texts: [] }; },
    stageRect() { return canvasEl.getBoundingClientRect().toJSON(); },
    readDocument(name) {
      const b = store.read(0, name);
      return b ? new TextDecoder().decode(b) : null;
    },
    writeDocument(name, text) { return store.write(0, name, new TextEncoder().encode(text)); },
    // Resolves once every write made so far has landed (or failed).
    flushed() { return store.idle(); },
    // Every write from now on is refused as a full quota refuses it (this browser has no
    // way to shrink its quota from outside).
    fillQuota() { store.refuseAll = true; },
    // The benchmark's synchronous steps: a tap at a content point, a frame, the module's memory.
    tapNow(x, y) { M._vornic_touch(0, x, y, 1); M._vornic_touch(2, x, y, 1); },
    frameNow() { return M._vornic_frame(); },
    wasmBytes() { return M.HEAPU8.length; },
    framesRun: 0,
  };
  window.vornicTest = test;

  function notice(text, button, action) {
    const el = document.getElementById('notice');
    el.textContent = '';
    const p = document.createElement('div');
    p.textContent = text;
    el.appendChild(p);
    if (button) {
      const b = document.createElement('button');
      b.textContent = button;
      b.onclick = action;
      el.appendChild(b);
    }
    el.hidden = false;
  }

  // ---- The stage's frame: the whole screen on a phone, 2:3 in a desktop window. ----
  const frame = {
    css: { x: 0, y: 0, w: W, h: H },
    dpr: 1,
    fills: false,
    layout() {
      const vw = window.innerWidth, vh = window.innerHeight;
      // A phone held upright: the stage stretches to its screen as the phone builds do.
      this.fills = window.matchMedia('(pointer: coarse)').matches && vh >= vw;
      let w = vw, h = vh;
      if (!this.fills) {
        h = Math.min(vh, vw * H / W);
        w = h * W / H;
      }
      this.css = { x: Math.round((vw - w) / 2), y: Math.round((vh - h) / 2), w: Math.round(w), h: Math.round(h) };
      this.dpr = window.devicePixelRatio || 1;
      Object.assign(stageEl.style, { left: this.css.x + 'px', top: this.css.y + 'px',
        width: this.css.w + 'px', height: this.css.h + 'px' });
      canvasEl.style.width = this.css.w + 'px';
      canvasEl.style.height = this.css.h + 'px';
      canvasEl.width = Math.max(1, Math.round(this.css.w * this.dpr));
      canvasEl.height = Math.max(1, Math.round(this.css.h * this.dpr));
      controls.relayout();
    },
    aspectFactor() { return (this.css.w / W) / (this.css.h / H); },
    insets() {
      if (!this.fills) return { top: 0, bottom: 0 };
      const s = getComputedStyle(document.getElementById('insets'));
      const unit = H / this.css.h;
      return { top: parseFloat(s.paddingTop) * unit || 0, bottom: parseFloat(s.paddingBottom) * unit || 0 };
    },
    toContent(clientX, clientY) {
      const r = canvasEl.getBoundingClientRect();
      return [(clientX - r.left) * W / r.width, (clientY - r.top) * H / r.height];
    },
  };

  // ---- Fonts: the desktop's faces, cut to the app's characters. ----
  const FACES = [
    ['Vornic Sans', 'fonts/vornic-sans.woff2', { weight: '400' }],
    ['Vornic Sans', 'fonts/vornic-sans-bold.woff2', { weight: '700' }],
    ['Vornic Serif', 'fonts/vornic-serif-bold.woff2', { weight: '700' }],
    ['Vornic Serif', 'fonts/vornic-serif-italic.woff2', { weight: '400', style: 'italic' }],
  ];
  const SANS = '"Vornic Sans", "Noto Sans CJK TC", "PingFang TC", "Microsoft JhengHei", sans-serif';
  const SERIF = '"Vornic Serif", "Vornic Sans", serif';
  const fonts = {
    ctx: document.createElement('canvas').getContext('2d'),
    heights: new Map(),
    load() {
      return Promise.all(FACES.map(([family, url, desc]) => {
        const face = new FontFace(family, `url(${url})`, desc);
        document.fonts.add(face);
        return face.load();
      }));
    },
    // The face at the pixel size the desktop build rounds to.
    css(font, size) {
      const px = Math.max(1, Math.round(size * REF));
      switch (font) {
        case 1: return `bold ${px}px ${SANS}`;
        case 2: return `bold ${px}px ${SERIF}`;
        case 3: return `italic ${px}px ${SERIF}`;
        default: return `${px}px ${SANS}`;
      }
    },
    width(font, size, text) {
      this.ctx.font = this.css(font, size);
      return this.ctx.measureText(text).width / REF;
    },
    metrics(font, size) {
      const key = font + '|' + size;
      let m = this.heights.get(key);
      if (!m) {
        this.ctx.font = this.css(font, size);
        const t = this.ctx.measureText('Hg測');
        m = { ascent: t.fontBoundingBoxAscent, height: (t.fontBoundingBoxAscent + t.fontBoundingBoxDescent) / REF };
        this.heights.set(key, m);
      }
      return m;
    },
    lineHeight(font, size) { return this.metrics(font, size).height; },
  };

  // ---- Drawing: the engine's canvas calls in content units. ----
  function rgba(c) {
    const ch = (v) => Math.round(Math.min(1, Math.max(0, v)) * 255);
    return `rgba(${ch(c[0])},${ch(c[1])},${ch(c[2])},${Math.min(1, Math.max(0, c[3]))})`;
  }
  const MAX_RASTERS = 600;
  const canvas = {
    ctx: canvasEl.getContext('2d'),
    sources: new Map(),   // image path -> HTMLImageElement of its SVG
    rasters: new Map(),   // path|tint|grey|pixels -> canvas
    begin(r, g, b) {
      const ctx = this.ctx;
      // The page's own dialogs follow the app's dark mode, told by the colour behind the scenes.
      document.body.dataset.dark = r < 0.5 ? '1' : '0';
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = rgba([r, g, b, 1]);
      ctx.fillRect(0, 0, canvasEl.width, canvasEl.height);
      ctx.save();
      ctx.scale(canvasEl.width / W, canvasEl.height / H);
      ctx.beginPath();
      ctx.rect(0, 0, W, H);
      ctx.clip();
    },
    end() {
      this.ctx.restore();
      aria.update();
      if (test.firstSceneFrameMs === null && M && JSON.parse(M.UTF8ToString(M._vornic_visible())).scene) {
        test.firstSceneFrameMs = performance.now();
      }
    },
    clip(x, y, w, h) {
      this.ctx.beginPath();
      this.ctx.rect(x, y, w, h);
      this.ctx.clip();
    },
    paint(fill, stroke, width) {
      const ctx = this.ctx;
      if (fill[3] > 0) {
        ctx.fillStyle = rgba(fill);
        ctx.fill();
      }
      if (width > 0 && stroke[3] > 0) {
        ctx.strokeStyle = rgba(stroke);
        ctx.lineWidth = width;
        ctx.stroke();
      }
    },
    rect(x, y, w, h, radius, fill, stroke, width) {
      const ctx = this.ctx;
      ctx.beginPath();
      if (radius > 0 && ctx.roundRect) ctx.roundRect(x, y, w, h, radius);
      else ctx.rect(x, y, w, h);
      this.paint(fill, stroke, width);
    },
    circle(x, y, radius, fill, stroke, width) {
      this.ctx.beginPath();
      this.ctx.arc(x, y, Math.max(0, radius), 0, Math.PI * 2);
      this.paint(fill, stroke, width);
    },
    polyline(pts, colour, width) {
      const ctx = this.ctx;
      ctx.beginPath();
      ctx.moveTo(pts[0], pts[1]);
      for (let i = 2; i < pts.length; i += 2) ctx.lineTo(pts[i], pts[i + 1]);
      ctx.lineCap = 'butt';
      ctx.strokeStyle = rgba(colour);
      ctx.lineWidth = width;
      ctx.stroke();
    },
    source(path) {
      let img = this.sources.get(path);
      if (!img) {
        img = new Image();
        img.decoding = 'async';
        // An image that arrives later is drawn by a new frame.
        img.onload = () => { if (M) { M._vornic_resized(); clock.schedule(0); } };
        img.src = resourceFile(path);
        this.sources.set(path, img);
      }
      return img.complete && img.naturalWidth > 0 ? img : null;
    },
    raster(path, img, pw, ph, tint, grey) {
      const key = `${path}|${tint.join(',')}|${grey}|${pw}x${ph}`;
      let r = this.rasters.get(key);
      if (r) return r;
      if (this.rasters.size >= MAX_RASTERS) this.rasters.clear();
      r = document.createElement('canvas');
      r.width = pw;
      r.height = ph;
      const c = r.getContext('2d', { willReadFrequently: true });
      c.drawImage(img, 0, 0, pw, ph);
      const plain = tint[0] === 1 && tint[1] === 1 && tint[2] === 1 && tint[3] === 1;
      if (grey || !plain) {
        const data = c.getImageData(0, 0, pw, ph);
        const px = data.data;
        for (let i = 0; i < px.length; i += 4) {
          let red = px[i], green = px[i + 1], blue = px[i + 2];
          if (grey) red = green = blue = 0.299 * red + 0.587 * green + 0.114 * blue;
          px[i] = red * tint[0];
          px[i + 1] = green * tint[1];
          px[i + 2] = blue * tint[2];
          px[i + 3] = px[i + 3] * tint[3];
        }
        c.putImageData(data, 0, 0);
      }
      this.rasters.set(key, r);
      return r;
    },
    image(path, x, y, w, h, tint, grey, mirrored) {
      const img = this.source(path);
      if (!img || !(w > 0) || !(h > 0)) return;
      const ctx = this.ctx;
      // Rasterised at the pixels it covers: the window's scale and any scale in the tree.
      const t = ctx.getTransform();
      const pw = Math.min(4096, Math.max(1, Math.ceil(w * Math.hypot(t.a, t.b) - 0.01)));
      const ph = Math.min(4096, Math.max(1, Math.ceil(h * Math.hypot(t.c, t.d) - 0.01)));
      const r = this.raster(path, img, pw, ph, tint, grey);
      if (mirrored) {
        ctx.save();
        ctx.translate(x * 2 + w, 0);
        ctx.scale(-1, 1);
        ctx.drawImage(r, x, y, w, h);
        ctx.restore();
      } else {
        ctx.drawImage(r, x, y, w, h);
      }
    },
    text(text, x, y, font, size, colour) {
      const ctx = this.ctx;
      ctx.save();
      ctx.translate(x, y);
      ctx.scale(1 / REF, 1 / REF);
      ctx.font = fonts.css(font, size);
      ctx.fillStyle = rgba(colour);
      ctx.textBaseline = 'alphabetic';
      ctx.fillText(text, 0, fonts.metrics(font, size).ascent);
      ctx.restore();
    },
  };

  // The file a resource name stands for: images ship as their SVG sources.
  function resourceFile(path) {
    return 'resources/' + path.replace(/\.(png|PNG)$/, '.svg');
  }

  // ---- Documents: IndexedDB, answered from memory. ----
  // Each write is one IndexedDB transaction of one record, asked to be durable: it lands
  // whole or not at all, and transactions land in the order they were made.
  const store = {
    db: null,
    maps: [new Map(), new Map()],
    full: false,          // the browser refused a write for want of room
    usage: 0, quota: Infinity,
    open() {
      return new Promise((resolve, reject) => {
        const req = indexedDB.open('vornic', 1);
        req.onupgradeneeded = () => STORES.forEach((s) => req.result.createObjectStore(s));
        req.onerror = () => reject(req.error);
        req.onsuccess = () => {
          this.db = req.result;
          const tx = this.db.transaction(STORES, 'readonly');
          STORES.forEach((s, i) => {
            const os = tx.objectStore(s);
            const keys = os.getAllKeys();
            const values = os.getAll();
            values.onsuccess = () => keys.result.forEach((k, j) => this.maps[i].set(k, new Uint8Array(values.result[j])));
          });
          tx.oncomplete = () => resolve();
          tx.onerror = () => reject(tx.error);
        };
      }).then(() => this.estimate());
    },
    estimate() {
      if (!navigator.storage || !navigator.storage.estimate) return Promise.resolve();
      return navigator.storage.estimate().then((e) => { this.usage = e.usage || 0; this.quota = e.quota || Infinity; });
    },
    pending: Promise.resolve(),
    transaction(name, work) {
      const tx = this.db.transaction([name], 'readwrite', { durability: 'strict' });
      work(tx.objectStore(name));
      // Tests: the browser's refusal of a full quota, which aborts the transaction.
      if (this.refuseAll) tx.abort();
      const done = new Promise((resolve) => {
        tx.oncomplete = () => resolve(true);
        tx.onabort = tx.onerror = () => resolve(false);
      });
      this.pending = this.pending.then(() => done);
      return done;
    },
    idle() { return this.pending.then(() => true); },
    settle(ok, error) {
      if (ok) {
        this.full = false;
      } else {
        this.full = true;
        page.log('A documents write was refused by the browser (' + (error || 'no room') + ')');
      }
      this.estimate();
    },
    read(s, name) { return this.maps[s].get(name) || null; },
    exists(s, name) { return this.maps[s].has(name); },
    list(s) { return Array.from(this.maps[s].keys()).sort(); },
    write(s, name, bytes) {
      // Known to be full: refused now, so that the app keeps the content in memory and says so.
      // The write is still tried, and a success ends the refusals.
      const old = this.maps[s].get(name);
      const grows = bytes.length - (old ? old.length : 0);
      const refused = this.full || (grows > 0 && this.usage + grows > this.quota);
      const copy = bytes.slice();
      this.transaction(STORES[s], (os) => os.put(copy, name)).then((ok) => {
        if (ok && refused) this.maps[s].set(name, copy);
        this.settle(ok);
        // Taken first, refused when it landed: the app hears of it as of a failed write.
        if (!ok && !refused && s === 0 && M) {
          withString(() => {
            const p = M._malloc(copy.length + 1);
            M.HEAPU8.set(copy, p);
            M._vornic_write_refused(cstr(name), p, copy.length);
            M._free(p);
          });
          clock.schedule(M._vornic_next_frame_in());
        }
      });
      if (refused) return false;
      this.maps[s].set(name, copy);
      this.usage += Math.max(0, grows);
      return true;
    },
    remove(s, name) {
      if (!this.maps[s].has(name)) return true;
      this.maps[s].delete(name);
      this.transaction(STORES[s], (os) => os.delete(name)).then((ok) => this.settle(ok));
      return true;
    },
    rename(s, from, to) {
      const m = this.maps[s];
      if (!m.has(from) || m.has(to)) return false;
      const data = m.get(from);
      m.delete(from);
      m.set(to, data);
      // One transaction: both names change together or neither does.
      this.transaction(STORES[s], (os) => { os.put(data, to); os.delete(from); }).then((ok) => this.settle(ok));
      return true;
    },
  };

  // ---- Native controls: text boxes and pages over the canvas. ----
  const controls = {
    next: 1,
    items: new Map(),  // id -> {el, rect, shown, fontSize, kind}
    createInput(multiline) {
      const id = this.next++;
      const el = document.createElement(multiline ? 'textarea' : 'input');
      if (!multiline) el.type = 'text';
      el.setAttribute('autocomplete', 'off');
      el.spellcheck = false;
      let composing = false;
      const changed = () => M._vornic_input_event(id, 2, cstr(el.value));
      el.addEventListener('focus', () => { M._vornic_input_event(id, 0, 0); keepInView(el); clock.schedule(0); });
      el.addEventListener('blur', () => { M._vornic_input_event(id, 1, 0); clock.schedule(0); });
      el.addEventListener('compositionstart', () => { composing = true; });
      // A composed word (Chinese typing) counts once it is chosen, not letter by letter.
      el.addEventListener('compositionend', () => { composing = false; withString(changed); clock.schedule(0); });
      el.addEventListener('input', (e) => {
        if (composing || e.isComposing) return;
        withString(changed);
        clock.schedule(0);
      });
      if (!multiline) el.addEventListener('keydown', (e) => { if (e.key === 'Enter' && !e.isComposing) el.blur(); });
      this.add(id, el, 'input');
      return id;
    },
    createWeb() {
      const id = this.next++;
      const el = document.createElement('div');
      el.className = 'page';
      this.add(id, el, 'web');
      return id;
    },
    add(id, el, kind) {
      this.items.set(id, { el, kind, rect: [0, 0, 0, 0], shown: true, fontSize: 14 });
      controlsEl.appendChild(el);
    },
    destroy(id) {
      const it = this.items.get(id);
      if (!it) return;
      this.items.delete(id);
      it.el.remove();
    },
    place(id, x, y, w, h) {
      const it = this.items.get(id);
      if (!it) return;
      it.rect = [x, y, w, h];
      this.position(it);
    },
    position(it) {
      const sx = frame.css.w / W, sy = frame.css.h / H;
      const [x, y, w, h] = it.rect;
      Object.assign(it.el.style, { left: x * sx + 'px', top: y * sy + 'px', width: w * sx + 'px', height: h * sy + 'px',
        fontSize: it.fontSize * sx + 'px', display: it.shown ? '' : 'none' });
    },
    relayout() { this.items.forEach((it) => this.position(it)); },
    show(id, shown) {
      const it = this.items.get(id);
      if (!it) return;
      it.shown = shown;
      it.el.style.display = shown ? '' : 'none';
    },
    text(id) { const it = this.items.get(id); return it ? it.el.value || '' : ''; },
    setText(id, text) { const it = this.items.get(id); if (it) it.el.value = text; },
    focus(id, focused) {
      const it = this.items.get(id);
      if (!it) return;
      if (focused) it.el.focus({ preventScroll: true });
      else it.el.blur();
    },
    fontSize(id, size) { const it = this.items.get(id); if (it) { it.fontSize = size; this.position(it); } },
    load(id, url) {
      const it = this.items.get(id);
      if (!it) return;
      const el = it.el;
      el.textContent = '';
      if (!/^[a-z][a-z0-9+.-]*:/i.test(url)) {
        // A shipped resource (a question image) shows here, inside the app.
        const frameEl = document.createElement('iframe');
        frameEl.onload = () => { withString(() => M._vornic_web_event(id, 1, cstr(url), 0)); clock.schedule(0); };
        frameEl.src = resourceFile(url);
        el.appendChild(frameEl);
        return;
      }
      // Outside sites refuse to be framed: they open in a tab of their own.
      page.openUrl(url);
      const p = document.createElement('div');
      p.textContent = '網頁已在新分頁開啟';
      const a = document.createElement('a');
      a.href = url;
      a.target = '_blank';
      a.rel = 'noopener noreferrer';
      a.textContent = '沒有看到？點這裡開啟';
      el.append(p, a);
      withString(() => M._vornic_web_event(id, 1, cstr(url), 0));
    },
  };

  // The phone's keyboard covers the lower screen: the stage moves up so the box stays seen.
  function keepInView(el) {
    const vv = window.visualViewport;
    if (!vv) return;
    const r = el.getBoundingClientRect();
    const over = r.bottom - (vv.offsetTop + vv.height) + 8;
    stageEl.style.transform = over > 0 && document.activeElement === el ? `translateY(${-over}px)` : '';
  }
  if (window.visualViewport) {
    window.visualViewport.addEventListener('resize', () => {
      const el = document.activeElement;
      if (el && controlsEl.contains(el)) keepInView(el); else stageEl.style.transform = '';
    });
  }
  document.addEventListener('focusout', () => setTimeout(() => {
    if (!controlsEl.contains(document.activeElement)) stageEl.style.transform = '';
  }, 0));

  // Strings into the module's memory for the length of one call.
  let held = [];
  function cstr(s) {
    const n = M.lengthBytesUTF8(s) + 1;
    const p = M._malloc(n);
    M.stringToUTF8(s, p, n);
    held.push(p);
    return p;
  }
  function withString(fn) {
    try { return fn(); } finally { held.forEach((p) => M._free(p)); held = []; }
  }

  // ---- The ARIA mirror of the app's accessible tree. ----
  const ARIA_ROLES = { 'button': 'button', 'check box': 'checkbox', 'radio button': 'radio', 'list': 'list',
    'list item': 'listitem', 'heading': 'heading', 'image': 'img', 'group': 'group', 'scroll area': 'group',
    'dialog': 'dialog', 'web page': 'document', 'window': 'main' };
  const aria = {
    el: document.getElementById('aria'),
    last: '',
    timer: null,
    // After a paint, at most ten times a second: the tree follows what is on screen.
    update() {
      if (!M || this.timer) return;
      this.timer = setTimeout(() => {
        this.timer = null;
        const json = M.UTF8ToString(M._vornic_accessible());
        if (json === this.last) return;
        this.last = json;
        const tree = JSON.parse(json);
        this.el.textContent = '';
        if (tree.r) this.el.appendChild(this.node(tree));
        if (tree.n) document.title = 'Vornic - ' + tree.n;
      }, 100);
    },
    // Placed where it is drawn; a child's box is given from its parent's corner.
    node(n, ox = 0, oy = 0) {
      const role = ARIA_ROLES[n.r];
      const el = document.createElement('div');
      const sx = frame.css.w / W, sy = frame.css.h / H;
      Object.assign(el.style, { left: (n.b[0] - ox) * sx + 'px', top: (n.b[1] - oy) * sy + 'px',
        width: n.b[2] * sx + 'px', height: n.b[3] * sy + 'px' });
      if (role) el.setAttribute('role', role);
      if (role === 'heading') el.setAttribute('aria-level', '1');
      if (role === 'dialog') el.setAttribute('aria-modal', 'true');
      const [checked, disabled, , selected] = n.s;
      if (role === 'checkbox' || role === 'radio') el.setAttribute('aria-checked', checked ? 'true' : 'false');
      if (disabled) el.setAttribute('aria-disabled', 'true');
      if (selected) el.setAttribute('aria-selected', 'true');
      if (n.d) el.setAttribute('aria-description', n.d);
      if (!role) {
        el.textContent = n.n;  // static text reads as itself
      } else if (n.n) {
        el.setAttribute('aria-label', n.n);
      }
      if (role === 'button' || role === 'checkbox' || role === 'radio' || role === 'listitem') {
        el.tabIndex = -1;
        el.addEventListener('click', () => clock.schedule(M._vornic_activate(n.i)));
      }
      (n.c || []).forEach((c) => el.appendChild(this.node(c, n.b[0], n.b[1])));
      return el;
    },
  };

  // ---- The frame clock: 30 frames a second while something moves, none while idle or hidden. ----
  const clock = {
    timer: null, raf: false, dueAt: 0,
    schedule(ms) {
      if (!M || ms === undefined || ms < 0) return;
      if (this.timer) { clearTimeout(this.timer); this.timer = null; }
      if (document.hidden) return;
      if (ms <= 34) {
        this.dueAt = performance.now() + ms - 4;
        this.request();
      } else {
        this.timer = setTimeout(() => { this.timer = null; this.dueAt = 0; this.request(); }, ms);
      }
    },
    request() {
      if (this.raf) return;
      this.raf = true;
      requestAnimationFrame((t) => this.run(t));
    },
    run(t) {
      this.raf = false;
      if (document.hidden) return;
      if (t < this.dueAt) { this.request(); return; }
      test.framesRun++;
      this.schedule(M._vornic_frame());
    },
  };
  document.addEventListener('visibilitychange', () => {
    if (!M) return;
    if (document.hidden) { if (clock.timer) clearTimeout(clock.timer); clock.timer = null; }
    else { M._vornic_resized(); clock.schedule(0); }
  });

  // ---- Input: pointers as touches, the wheel, keys, the browser's back. ----
  function touch(phase, e) {
    const [x, y] = frame.toContent(e.clientX, e.clientY);
    clock.schedule(M._vornic_touch(phase, x, y, e.pointerId));
  }
  canvasEl.addEventListener('pointerdown', (e) => {
    if (!M || (e.pointerType === 'mouse' && e.button !== 0)) return;
    canvasEl.setPointerCapture(e.pointerId);
    // A tap on the canvas takes the focus from a text box, as the phone does.
    if (controlsEl.contains(document.activeElement)) document.activeElement.blur();
    e.preventDefault();
    touch(0, e);
  });
  canvasEl.addEventListener('pointermove', (e) => {
    if (M && canvasEl.hasPointerCapture(e.pointerId)) touch(1, e);
  });
  canvasEl.addEventListener('pointerup', (e) => { if (M && canvasEl.hasPointerCapture(e.pointerId)) touch(2, e); });
  canvasEl.addEventListener('pointercancel', (e) => { if (M) touch(3, e); });
  canvasEl.addEventListener('contextmenu', (e) => e.preventDefault());
  canvasEl.addEventListener('wheel', (e) => {
    if (!M) return;
    e.preventDefault();
    // One notch scrolls 40 content units, as in the desktop window.
    const unit = e.deltaMode === 1 ? 40 / 3 : e.deltaMode === 2 ? 480 : 0.4;
    const [x, y] = frame.toContent(e.clientX, e.clientY);
    clock.schedule(M._vornic_wheel(x, y, -e.deltaX * unit, -e.deltaY * unit));
  }, { passive: false });

  const KEYS = { Escape: 0, ArrowUp: 2, ArrowDown: 3, ArrowLeft: 4, ArrowRight: 5, Home: 6, End: 7,
    PageUp: 8, PageDown: 9, Enter: 10 };
  const REPEATS = new Set([2, 3, 4, 5, 8, 9]);
  function keyOf(e) {
    if (e.ctrlKey && !e.altKey && !e.metaKey) {
      if (e.key === '+' || e.key === '=') return [11, 0];
      if (e.key === '-' || e.key === '_') return [12, 0];
      return null;
    }
    if (e.ctrlKey || e.altKey || e.metaKey) return null;
    if (e.key in KEYS) return [KEYS[e.key], 0];
    if (/^[1-9a-zA-Z]$/.test(e.key)) return [13, e.key.toUpperCase().charCodeAt(0)];
    return null;
  }
  function sendKey(e, down) {
    if (!M || e.isComposing || document.querySelector('.alert')) return;
    const k = keyOf(e);
    if (!k) return;
    // A text box keeps its keys; only the back key reaches the app.
    if (controlsEl.contains(document.activeElement) && k[0] !== 0) return;
    if (down && e.repeat && !REPEATS.has(k[0])) { e.preventDefault(); return; }
    const handled = M._vornic_key(k[0], down ? 1 : 0, k[1]);
    if (handled || k[0] === 0) e.preventDefault();
    clock.schedule(M._vornic_next_frame_in());
  }
  window.addEventListener('keydown', (e) => sendKey(e, true));
  window.addEventListener('keyup', (e) => sendKey(e, false));

  // The browser's back (button, gesture, Android's key) is the device back key: one entry of
  // our own stays on top of the history and is put back after each back.
  let quitting = false;
  function armBack() {
    history.replaceState({ vornic: 'base' }, '');
    history.pushState({ vornic: 'app' }, '');
  }
  window.addEventListener('popstate', () => {
    if (!M || quitting) return;
    history.pushState({ vornic: 'app' }, '');
    M._vornic_key(0, 1, 0);
    M._vornic_key(0, 0, 0);
    clock.schedule(M._vornic_next_frame_in());
  });

  // ---- The page's services. ----
  const page = {
    canvas, fonts, frame, store, controls,
    log(line) {
      test.log.push(line);
      console.log(line);
    },
    openUrl(url) {
      test.lastUrl = url;
      test.opened.push(url);
      window.open(url, '_blank', 'noopener,noreferrer');
    },
    quit() {
      // As the phone builds quit: the app's page leaves the history, or the window closes.
      // Leaving the page would abort the writes still under way: they land first.
      quitting = true;
      store.idle().then(() => {
        history.go(-2);
        setTimeout(() => {
          window.close();
          notice('Vornic 已關閉', '重新開啟', () => location.reload());
        }, 400);
      });
    },
    alert(id, title, message, buttons) {
      const dark = document.body.dataset.dark === '1';
      const box = document.createElement('div');
      box.className = 'alert' + (dark ? ' dark' : '');
      box.setAttribute('role', 'alertdialog');
      const inner = document.createElement('div');
      inner.className = 'box';
      const h = document.createElement('h2');
      h.textContent = title;
      const p = document.createElement('p');
      p.textContent = message;
      const row = document.createElement('div');
      row.className = 'buttons';
      buttons.forEach((label, i) => {
        const b = document.createElement('button');
        b.textContent = label;
        b.onclick = () => {
          box.remove();
          test.alerts = test.alerts.filter((a) => a.id !== id);
          M._vornic_alert_button(id, i);
          clock.schedule(M._vornic_next_frame_in());
        };
        row.appendChild(b);
      });
      inner.append(h, p, row);
      box.appendChild(inner);
      document.body.appendChild(box);
      test.alerts.push({ id, title, message, buttons });
    },
    saveFile(name, bytes) {
      test.saved.push({ name, text: new TextDecoder().decode(bytes) });
      const url = URL.createObjectURL(new Blob([bytes], { type: 'application/json' }));
      const a = document.createElement('a');
      a.href = url;
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(url), 60000);
    },
    openFile(id) {
      const input = document.createElement('input');
      input.type = 'file';
      input.accept = '.json,application/json';
      let answered = false;
      const answer = (bytes) => {
        if (answered) return;
        answered = true;
        if (bytes) {
          const p = M._malloc(bytes.length + 1);
          M.HEAPU8.set(bytes, p);
          M._vornic_file_chosen(id, p, bytes.length);
          M._free(p);
        } else {
          M._vornic_file_chosen(id, 0, -1);
        }
        clock.schedule(M._vornic_next_frame_in());
      };
      input.addEventListener('change', () => {
        const f = input.files && input.files[0];
        if (!f || f.size > 64 * 1024 * 1024) { answer(null); return; }
        f.arrayBuffer().then((b) => answer(new Uint8Array(b)), () => answer(null));
      });
      input.addEventListener('cancel', () => answer(null));
      input.hidden = true;
      document.body.appendChild(input);
      input.addEventListener('change', () => input.remove());
      input.click();
    },
    // The daily question update: no cache of any kind, the desktop's caps, redirects kept to
    // the address's own origin.
    download(id, url, name, maxBytes, types) {
      const done = (ok, error) => withString(() => {
        M._vornic_download_done(id, ok ? 1 : 0, cstr(error || ''));
        clock.schedule(M._vornic_next_frame_in());
      });
      const abort = new AbortController();
      const deadline = setTimeout(() => abort.abort(), 60000);
      M._vornic_download_progress(id, 0, -1);
      (async () => {
        const origin = new URL(url).origin;
        const r = await fetch(url, { cache: 'no-store', credentials: 'omit', redirect: 'follow', signal: abort.signal });
        if (r.redirected && new URL(r.url).origin !== origin) throw new Error('redirected to another origin');
        if (!r.ok) throw new Error('status ' + r.status);
        const type = (r.headers.get('content-type') || '').split(';')[0].trim().toLowerCase();
        if (types.length && !types.includes(type)) throw new Error('content type ' + (type || 'none') + ' not taken');
        const total = Number(r.headers.get('content-length') || -1);
        if (maxBytes > 0 && total > maxBytes) throw new Error('longer than ' + maxBytes + ' bytes');
        const reader = r.body.getReader();
        const parts = [];
        let received = 0;
        for (;;) {
          const { done: end, value } = await reader.read();
          if (end) break;
          received += value.length;
          if (maxBytes > 0 && received > maxBytes) { abort.abort(); throw new Error('longer than ' + maxBytes + ' bytes'); }
          parts.push(value);
          M._vornic_download_progress(id, received, total);
        }
        const body = new Uint8Array(received);
        let at = 0;
        for (const p of parts) { body.set(p, at); at += p.length; }
        if (!store.write(0, name, body)) throw new Error('could not store the file');
      })().then(() => done(true, ''), (e) => done(false, abort.signal.aborted ? 'no complete answer within 60000 ms'
        : String(e && e.message || e))).finally(() => clearTimeout(deadline));
    },
  };

  // ---- Start: one tab at a time, a new build taken before anything loads. ----
  async function takeNewBuild() {
    if (!('serviceWorker' in navigator)) return false;
    const reg = await navigator.serviceWorker.getRegistration();
    if (!reg || !reg.waiting || !navigator.serviceWorker.controller) return false;
    await new Promise((resolve) => {
      navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true });
      reg.waiting.postMessage('take-new-build');
      setTimeout(resolve, 2000);
    });
    location.reload();
    return true;
  }

  async function run() {
    if (await takeNewBuild()) return;
    const module = createVornicModule({ page, locateFile: (p) => p, print: (s) => page.log(s), printErr: (s) => page.log(s) });
    await Promise.all([store.open(), fonts.load()]);
    M = await module;
    test.ready = true;
    // Tests prepare the documents of a launch first (the address's "hold").
    if (new URLSearchParams(location.search).has('hold')) await bootGate;
    frame.layout();
    window.addEventListener('resize', () => { frame.layout(); clock.schedule(M._vornic_resized()); });
    armBack();
    const server = new URLSearchParams(location.search).get('content-server') || '';
    test.startMs = performance.now();
    withString(() => M._vornic_start(cstr(server)));
    clock.schedule(0);
    test.started = true;
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then((granted) => page.log('Persistent storage ' + (granted ? 'granted' : 'not granted')));
    }
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch((e) => page.log('No offline copy: ' + e));
  }

  function fail(e) {
    console.error(e);
    notice('Vornic 無法啟動：' + (e && e.message || e), '重新載入', () => location.reload());
  }

  // Two tabs writing the same documents would overwrite each other's progress.
  if (navigator.locks) {
    navigator.locks.request('vornic-documents', { ifAvailable: true }, (lock) => {
      if (!lock) {
        test.refused = true;
        notice('Vornic 已在另一個分頁或視窗開啟，請回到那裡繼續使用。');
        return undefined;
      }
      return run().then(() => new Promise(() => {}), fail);
    });
  } else {
    run().catch(fail);
  }
})();
