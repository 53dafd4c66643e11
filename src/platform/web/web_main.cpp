// Vornic in the browser: the page loads the documents and the fonts, then calls
// vornic_start; from then on every input and every frame comes in through these calls.
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "build_settings.h"
#include "headless/visible_tree.h"
#include "main/startup.h"
#include "stage.h"
#include "web_accessible.h"
#include "web_canvas.h"
#include "web_controls.h"
#include "web_js.h"
#include "web_platform.h"

namespace {

struct Running {
    vornicweb::WebPlatform platform;
    engine::Stage stage{platform};
    std::unique_ptr<app::App> app;
};
Running* running = nullptr;

void paintIfNeeded() {
    if (!running || !running->stage.needsPaint()) return;
    engine::Color bg = running->stage.background;
    vw_begin_paint(bg.r, bg.g, bg.b);
    vornicweb::WebCanvas canvas;
    running->stage.paint(canvas);
    vw_end_paint();
}

// Milliseconds until the clock needs the next frame: 0 for the next animation frame, -1 when
// nothing is due (the page then sleeps until an input arrives).
double nextFrameIn() {
    if (!running) return -1;
    engine::Stage& s = running->stage;
    if (s.needsFrames()) return engine::Clock::kFrameMs;
    if (s.needsPaint()) return 0;
    if (auto ms = s.msUntilNextTimer(running->platform.nowMs())) return std::max(0.0, *ms);
    return -1;
}

double afterInput() {
    running->stage.settle();
    return nextFrameIn();
}

void escapeJson(std::string& out, const std::string& s) {
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
}

std::string* heldText() {
    static std::string s;
    return &s;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void vornic_start(const char* contentServer) {
    running = new Running();
    running->platform.afterCallback = [] { running->stage.settle(); };
    app::LaunchOptions options;
    options.contentServer = contentServer && *contentServer ? contentServer : app::build::kContentServer;
    // The clock starts with the app, so that start-up's timers count from this moment.
    running->stage.tick(running->platform.nowMs());
    running->app = app::startApp(running->stage, options);
    running->stage.settle();
}

// One frame at the page's wall time; returns when the next is due (see nextFrameIn).
EMSCRIPTEN_KEEPALIVE double vornic_frame() {
    if (!running) return -1;
    running->stage.tick(running->platform.nowMs());
    running->stage.settle();
    paintIfNeeded();
    return nextFrameIn();
}

EMSCRIPTEN_KEEPALIVE double vornic_next_frame_in() { return nextFrameIn(); }

// The stage changed size or pixel ratio: everything is painted again.
EMSCRIPTEN_KEEPALIVE double vornic_resized() {
    if (!running) return -1;
    running->stage.markDirty();
    return afterInput();
}

// phase: 0 began, 1 moved, 2 ended, 3 cancelled; the point in content units.
EMSCRIPTEN_KEEPALIVE double vornic_touch(int phase, double x, double y, int id) {
    if (!running) return -1;
    engine::TouchEvent ev;
    ev.phase = static_cast<engine::TouchPhase>(phase);
    ev.pos = {x, y};
    ev.id = id;
    ev.timeMs = running->platform.nowMs();
    running->stage.tick(ev.timeMs);
    running->stage.touch(ev);
    return afterInput();
}

EMSCRIPTEN_KEEPALIVE double vornic_wheel(double x, double y, double dx, double dy) {
    if (!running) return -1;
    running->stage.tick(running->platform.nowMs());
    running->stage.wheel({x, y}, dx, dy);
    return afterInput();
}

// Returns 1 when the app handled the key (the page then keeps it from the browser).
EMSCRIPTEN_KEEPALIVE int vornic_key(int key, int down, int ch) {
    if (!running) return 0;
    engine::KeyEvent ev{static_cast<engine::Key>(key), down != 0, static_cast<char>(ch)};
    running->stage.tick(running->platform.nowMs());
    bool handled = running->stage.key(ev);
    running->stage.settle();
    return handled ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void vornic_input_event(int id, int kind, const char* text) {
    if (!running) return;
    vornicweb::inputEvent(id, kind, text);
    running->stage.settle();
}

EMSCRIPTEN_KEEPALIVE void vornic_web_event(int id, int ok, const char* url, const char* error) {
    if (!running) return;
    vornicweb::webViewEvent(id, ok != 0, url, error);
    running->stage.settle();
}

EMSCRIPTEN_KEEPALIVE void vornic_download_progress(int id, double received, double total) {
    if (running) running->platform.downloadProgress(id, received, total);
}

EMSCRIPTEN_KEEPALIVE void vornic_download_done(int id, int ok, const char* error) {
    if (running) running->platform.downloadDone(id, ok != 0, error ? error : "");
}

EMSCRIPTEN_KEEPALIVE void vornic_alert_button(int id, int index) {
    if (running) running->platform.alertButton(id, index);
}

// The browser refused a documents write it had first taken (a full quota meets the write
// only when it lands): the app is told as of a write that failed, so it keeps the content in
// memory and says so.
EMSCRIPTEN_KEEPALIVE void vornic_write_refused(const char* name, const char* data, int length) {
    if (!running || !running->app || !name || length < 0) return;
    running->app->unsaved->write(running->platform, name, std::string(data ? data : "", static_cast<std::size_t>(length)));
    running->stage.settle();
}

// A chosen file's content (length -1: cancelled or unreadable).
EMSCRIPTEN_KEEPALIVE void vornic_file_chosen(int id, const char* data, int length) {
    if (!running) return;
    std::optional<std::string> content;
    if (length >= 0 && data) content = std::string(data, static_cast<std::size_t>(length));
    running->platform.fileChosen(id, std::move(content));
}

// What a user sees, for the browser tests: the scene and every visible text with its bounds
// in content units, as JSON. The pointer stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vornic_visible() {
    std::string& out = *heldText();
    out = "{\"scene\":\"";
    if (!running) return (out += "\",\"texts\":[]}").c_str();
    escapeJson(out, running->stage.scenes().currentName());
    out += "\",\"texts\":[";
    bool first = true;
    for (const auto& v : vornicqt::visibleObjects(running->stage.root())) {
        if (v.object->kind() != engine::DisplayObject::Kind::Text) continue;
        if (!first) out += ",";
        first = false;
        out += "{\"text\":\"";
        escapeJson(out, vornicqt::trimmed(static_cast<const engine::Text*>(v.object)->text()));
        char buf[160];
        std::snprintf(buf, sizeof buf, "\",\"x\":%.2f,\"y\":%.2f,\"w\":%.2f,\"h\":%.2f}", v.bounds.x, v.bounds.y,
                      v.bounds.w, v.bounds.h);
        out += buf;
    }
    out += "]}";
    return out.c_str();
}

// The accessible tree for the page's ARIA mirror (valid until the next call), and a node of
// it activated by a screen reader.
EMSCRIPTEN_KEEPALIVE const char* vornic_accessible() {
    std::string& out = *heldText();
    out = running ? vornicweb::accessibleTreeJson(running->stage) : std::string("{}");
    return out.c_str();
}

EMSCRIPTEN_KEEPALIVE double vornic_activate(int index) {
    if (!running) return -1;
    running->stage.tick(running->platform.nowMs());
    vornicweb::activateAccessibleNode(running->stage, index);
    return afterInput();
}

}  // extern "C"

int main() {
    // The page starts the app once the documents and fonts are in (vornic_start).
    emscripten_exit_with_live_runtime();
    return 0;
}
