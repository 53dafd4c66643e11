// The module's calls into the page (page/app.js builds Module.page before the app starts).
// Each call only converts its arguments; the work is the page's.
function vornicColour(ptr) {
  var i = ptr >> 3;
  return [HEAPF64[i], HEAPF64[i + 1], HEAPF64[i + 2], HEAPF64[i + 3]];
}

function vornicBytes(bytes) {
  var p = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, p);
  HEAPU8[p + bytes.length] = 0;
  return p;
}

mergeInto(LibraryManager.library, {
  $vornicColour: vornicColour,
  $vornicBytes: vornicBytes,

  vw_now: function () { return Date.now(); },
  vw_begin_paint: function (r, g, b) { Module.page.canvas.begin(r, g, b); },
  vw_end_paint: function () { Module.page.canvas.end(); },
  vw_save: function () { Module.page.canvas.ctx.save(); },
  vw_restore: function () { Module.page.canvas.ctx.restore(); },
  vw_translate: function (x, y) { Module.page.canvas.ctx.translate(x, y); },
  vw_scale: function (x, y) { Module.page.canvas.ctx.scale(x, y); },
  vw_opacity: function (a) { Module.page.canvas.ctx.globalAlpha *= a; },
  vw_clip: function (x, y, w, h) { Module.page.canvas.clip(x, y, w, h); },
  vw_rect__deps: ['$vornicColour'],
  vw_rect: function (x, y, w, h, radius, fill, stroke, strokeWidth) {
    Module.page.canvas.rect(x, y, w, h, radius, vornicColour(fill), vornicColour(stroke), strokeWidth);
  },
  vw_circle__deps: ['$vornicColour'],
  vw_circle: function (x, y, radius, fill, stroke, strokeWidth) {
    Module.page.canvas.circle(x, y, radius, vornicColour(fill), vornicColour(stroke), strokeWidth);
  },
  vw_polyline__deps: ['$vornicColour'],
  vw_polyline: function (xy, count, colour, width) {
    var pts = Array.from(HEAPF64.subarray(xy >> 3, (xy >> 3) + count * 2));
    Module.page.canvas.polyline(pts, vornicColour(colour), width);
  },
  vw_image__deps: ['$vornicColour'],
  vw_image: function (path, x, y, w, h, tint, greyscale, mirrored) {
    Module.page.canvas.image(UTF8ToString(path), x, y, w, h, vornicColour(tint), greyscale !== 0, mirrored !== 0);
  },
  vw_text__deps: ['$vornicColour'],
  vw_text: function (text, x, y, font, size, colour) {
    Module.page.canvas.text(UTF8ToString(text), x, y, font, size, vornicColour(colour));
  },
  vw_text_width: function (font, size, text) { return Module.page.fonts.width(font, size, UTF8ToString(text)); },
  vw_line_height: function (font, size) { return Module.page.fonts.lineHeight(font, size); },

  vw_aspect_factor: function () { return Module.page.frame.aspectFactor(); },
  vw_safe_top: function () { return Module.page.frame.insets().top; },
  vw_safe_bottom: function () { return Module.page.frame.insets().bottom; },

  vw_doc_read__deps: ['$vornicBytes'],
  vw_doc_read: function (store, name, lengthPtr) {
    var bytes = Module.page.store.read(store, UTF8ToString(name));
    if (!bytes) return 0;
    HEAP32[lengthPtr >> 2] = bytes.length;
    return vornicBytes(bytes);
  },
  vw_doc_write: function (store, name, data, length) {
    return Module.page.store.write(store, UTF8ToString(name), HEAPU8.slice(data, data + length)) ? 1 : 0;
  },
  vw_doc_exists: function (store, name) { return Module.page.store.exists(store, UTF8ToString(name)) ? 1 : 0; },
  vw_doc_remove: function (store, name) { return Module.page.store.remove(store, UTF8ToString(name)) ? 1 : 0; },
  vw_doc_rename: function (store, from, to) {
    return Module.page.store.rename(store, UTF8ToString(from), UTF8ToString(to)) ? 1 : 0;
  },
  vw_doc_list__deps: ['$vornicBytes'],
  vw_doc_list: function (store) {
    var names = Module.page.store.list(store);
    return vornicBytes(new TextEncoder().encode(names.map(function (n) { return n + '\n'; }).join('')));
  },

  vw_log: function (text) { Module.page.log(UTF8ToString(text)); },
  vw_download: function (id, url, name, maxBytes, types) {
    Module.page.download(id, UTF8ToString(url), UTF8ToString(name), maxBytes,
                         UTF8ToString(types).split(',').filter(function (t) { return t; }));
  },

  vw_input_create: function (multiline) { return Module.page.controls.createInput(multiline !== 0); },
  vw_input_destroy: function (id) { Module.page.controls.destroy(id); },
  vw_input_rect: function (id, x, y, w, h) { Module.page.controls.place(id, x, y, w, h); },
  vw_input_visible: function (id, shown) { Module.page.controls.show(id, shown !== 0); },
  vw_input_text__deps: ['$vornicBytes'],
  vw_input_text: function (id) {
    return vornicBytes(new TextEncoder().encode(Module.page.controls.text(id)));
  },
  vw_input_set_text: function (id, text) { Module.page.controls.setText(id, UTF8ToString(text)); },
  vw_input_focus: function (id, focused) { Module.page.controls.focus(id, focused !== 0); },
  vw_input_font_size: function (id, size) { Module.page.controls.fontSize(id, size); },

  vw_web_create: function () { return Module.page.controls.createWeb(); },
  vw_web_destroy: function (id) { Module.page.controls.destroy(id); },
  vw_web_rect: function (id, x, y, w, h) { Module.page.controls.place(id, x, y, w, h); },
  vw_web_visible: function (id, shown) { Module.page.controls.show(id, shown !== 0); },
  vw_web_load: function (id, url) { Module.page.controls.load(id, UTF8ToString(url)); },

  vw_alert: function (id, title, message, buttons) {
    Module.page.alert(id, UTF8ToString(title), UTF8ToString(message),
                      UTF8ToString(buttons).split('\n').filter(function (b) { return b; }));
  },
  vw_open_url: function (url) { Module.page.openUrl(UTF8ToString(url)); },
  vw_quit: function () { Module.page.quit(); },
  vw_save_file: function (name, data, length) {
    Module.page.saveFile(UTF8ToString(name), HEAPU8.slice(data, data + length));
  },
  vw_open_file: function (id) { Module.page.openFile(id); },
});
