/*
 * Carries out the engine's platform calls in the browser by checking names, converting strings and
 * calling the page's vw_ functions, while packed resources are read as ordinary files. Store calls
 * answer at once. Downloads, alerts and file choices answer later: each takes an id from one
 * shared counter and parks its callback in a map until the page replies with that id. The reply
 * handlers run the callback first and afterCallback last, so the stage settles with the callback's
 * changes in place.
 */
#include "web_platform.h"

#include <emscripten.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "number_text.h"
#include "web_js.h"

namespace vornicweb {

namespace {
// Where the module's packed files (the banks, the image list) are mounted.
constexpr const char* kResourceRoot = "/resources/";

// Takes over the page's buffer and frees it. The explicit length keeps zero bytes inside the data,
// where a plain C string would end at the first one.
std::string taken(char* p, int length) {
    if (!p) return {};
    std::string s(p, static_cast<std::size_t>(length));
    std::free(p);
    return s;
}

std::vector<std::string> lines(char* p) {
    std::vector<std::string> out;
    if (!p) return out;
    // The stream holds its own copy of the text, so the buffer can be freed before the lines are
    // read.
    std::istringstream in(p);
    std::free(p);
    for (std::string line; std::getline(in, line);) {
        // Names end in a newline, so "a\nb\n" gives "a" and "b"; blank lines are dropped.
        if (!line.empty()) out.push_back(line);
    }
    return out;
}

// Shared by documents (store 0) and backups (store 1). A bad name, an absent entry and content
// over maxBytes all give nullopt, so the caller cannot tell them apart; content of exactly
// maxBytes is accepted.
std::optional<std::string> readStore(int store, const std::string& name, std::size_t maxBytes) {
    if (!isPlainDocumentName(name)) return std::nullopt;
    int length = 0;
    char* p = vw_doc_read(store, name.c_str(), &length);
    if (!p) return std::nullopt;
    std::string s = taken(p, length);
    if (s.size() > maxBytes) return std::nullopt;
    return s;
}

// The bars keep the parts apart: without them, font 1 at size 12 and font 11 at size 2 could both
// begin "112". The measured text is appended last, so a bar inside it does no harm.
std::string fontKey(const engine::TextStyle& style) {
    return std::to_string(static_cast<int>(style.font)) + "|" + engine::formatNumberText(style.size, 6) + "|";
}
}  // namespace

// Looks in the cache before asking the page. An empty text is answered without a call or an entry.
// When the cache has grown past its limit it is emptied whole, which costs new measurements but
// never changes a result.
double WebTextMeasurer::width(const engine::TextStyle& style, const std::string& utf8) const {
    if (utf8.empty()) return 0;
    std::string key = fontKey(style) + utf8;
    auto it = widths_.find(key);
    if (it != widths_.end()) return it->second;
    // Wrapping measures every prefix of long words; the cache stays bounded all the same.
    if (widths_.size() > 200000) widths_.clear();
    double w = vw_text_width(static_cast<int>(style.font), style.size, utf8.c_str());
    widths_.emplace(std::move(key), w);
    return w;
}

double WebTextMeasurer::lineHeight(const engine::TextStyle& style) const {
    // Packs font and size into one number, the size in hundredths: font 2 at size 14.5 gives
    // 2000000 + 1450 = 2001450. Sizes must stay below 10000, or they would run into the next
    // font's range.
    long key = static_cast<long>(style.font) * 1000000 + std::lround(style.size * 100);
    auto it = heights_.find(key);
    if (it != heights_.end()) return it->second;
    double h = vw_line_height(static_cast<int>(style.font), style.size);
    heights_.emplace(key, h);
    return h;
}

// Store names are flat, so both slashes are refused. A zero byte would cut the name short in
// c_str(), and a newline would split it in two when lines() reads a listing.
bool isPlainDocumentName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos &&
           name.find('\n') == std::string::npos;
}

bool isPlainResourceName(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos) {
        return false;
    }
    std::istringstream in(path);
    for (std::string part; std::getline(in, part, '/');) {
        // An empty part comes from a doubled slash, as in "a//b".
        if (part.empty() || part == "." || part == "..") return false;
    }
    // getline yields no empty part after a final slash: "a/" gives just "a" and passes the loop,
    // so the ending is checked here.
    return path.back() != '/';
}

WebPlatform::WebPlatform() { loadImageList(); }

void WebPlatform::loadImageList() {
    // "NAME WIDTH HEIGHT" lines, written by the build from the artwork's declared sizes: the
    // page draws the SVGs themselves, so no raster is there to be measured.
    std::ifstream in(std::string(kResourceRoot) + "images.txt");
    // If the list cannot be opened the loop does not run and no image has a known size. A line
    // with fewer than three fields, or with a size that does not parse, is skipped; a repeated
    // name takes the later size.
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string name, w, h;
        if (!(fields >> name >> w >> h)) continue;
        auto wv = engine::parseNumberText(w), hv = engine::parseNumberText(h);
        if (wv && hv) images_[name] = {*wv, *hv};
    }
}

double WebPlatform::nowMs() const { return vw_now(); }

engine::ScreenMetrics WebPlatform::screenMetrics() const {
    double top = vw_safe_top(), bottom = vw_safe_bottom();
    engine::ScreenMetrics m;
    m.safeTop = top;
    // The content is 480 units high: insets of 20 and 34 leave 426. Insets larger than the whole
    // give 0 instead of a negative height.
    m.safeHeight = std::max(0.0, 480 - top - bottom);
    m.statusBarHeight = 0;
    return m;
}

double WebPlatform::aspectFactor() const { return vw_aspect_factor(); }

std::optional<engine::Size> WebPlatform::imageSize(const std::string& resourcePath) const {
    auto it = images_.find(resourcePath);
    if (it == images_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> WebPlatform::readResource(const std::string& path) const {
    if (!isPlainResourceName(path)) return std::nullopt;
    std::ifstream in(kResourceRoot + path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    // For an empty file this insertion sets a failure flag on s, but str() still returns an empty
    // string, so an empty resource differs from a missing one.
    s << in.rdbuf();
    return s.str();
}

bool WebPlatform::resourceExists(const std::string& path) const {
    if (!isPlainResourceName(path)) return false;
    // A listed image counts as present without a file being opened, since the page draws it.
    if (images_.count(path)) return true;
    std::ifstream in(kResourceRoot + path);
    return static_cast<bool>(in);
}

std::optional<std::string> WebPlatform::readDocument(const std::string& name, std::size_t maxBytes) const {
    return readStore(0, name, maxBytes);
}

bool WebPlatform::writeDocument(const std::string& name, const std::string& data) {
    if (!isPlainDocumentName(name)) return false;
    // True means that the page took the write. The browser can still refuse it later, and the
    // content then comes back through vornic_write_refused.
    return vw_doc_write(0, name.c_str(), data.data(), static_cast<int>(data.size())) != 0;
}

bool WebPlatform::documentExists(const std::string& name) const {
    return isPlainDocumentName(name) && vw_doc_exists(0, name.c_str()) != 0;
}

bool WebPlatform::removeDocument(const std::string& name) {
    return isPlainDocumentName(name) && vw_doc_remove(0, name.c_str()) != 0;
}

std::vector<std::string> WebPlatform::listDocuments() const { return lines(vw_doc_list(0)); }

bool WebPlatform::renameDocument(const std::string& from, const std::string& to) {
    if (!isPlainDocumentName(from) || !isPlainDocumentName(to)) return false;
    return vw_doc_rename(0, from.c_str(), to.c_str()) != 0;
}

std::vector<std::string> WebPlatform::listBackups() const { return lines(vw_doc_list(1)); }

std::optional<std::string> WebPlatform::readBackup(const std::string& name, std::size_t maxBytes) const {
    return readStore(1, name, maxBytes);
}

bool WebPlatform::writeBackup(const std::string& name, const std::string& data) {
    if (!isPlainDocumentName(name)) return false;
    return vw_doc_write(1, name.c_str(), data.data(), static_cast<int>(data.size())) != 0;
}

bool WebPlatform::removeBackup(const std::string& name) {
    return isPlainDocumentName(name) && vw_doc_remove(1, name.c_str()) != 0;
}

void WebPlatform::log(const std::string& line) { vw_log(line.c_str()); }

void WebPlatform::download(const std::string& url, const std::string& documentName,
                           const engine::DownloadOptions& options, engine::DownloadCallbacks cb) {
    // rfind with position 0 tests the start of the address, and the match is case-sensitive. A
    // refusal is reported before download() returns, without afterCallback.
    if (!isPlainDocumentName(documentName) || !(url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0)) {
        if (cb.onComplete) cb.onComplete(false, "invalid address or target");
        return;
    }
    int id = nextId_++;
    std::string types;
    for (const auto& t : options.contentTypes) types += (types.empty() ? "" : ",") + t;
    // Stored before the page is called, so a reply made during that call already finds its
    // callbacks.
    downloads_[id] = std::move(cb);
    vw_download(id, url.c_str(), documentName.c_str(), static_cast<double>(options.maxBytes), types.c_str());
}

void WebPlatform::downloadProgress(int id, double received, double total) {
    auto it = downloads_.find(id);
    if (it == downloads_.end()) return;
    // Zero received with a negative total is the signal that the download began. Without an
    // onBegan callback the same values go to onProgress.
    if (received == 0 && total < 0 && it->second.onBegan) {
        auto began = it->second.onBegan;
        began();
    } else if (it->second.onProgress) {
        auto progress = it->second.onProgress;
        progress(static_cast<long long>(received), static_cast<long long>(total));
    }
    if (afterCallback) afterCallback();
}

void WebPlatform::downloadDone(int id, bool ok, const std::string& error) {
    auto it = downloads_.find(id);
    if (it == downloads_.end()) return;
    // Moved out and erased before the call, so a second reply for this id is ignored and the
    // callback is free to start another download.
    auto cb = std::move(it->second);
    downloads_.erase(it);
    if (cb.onComplete) cb.onComplete(ok, error);
    if (afterCallback) afterCallback();
}

void WebPlatform::showAlert(const std::string& title, const std::string& message,
                            const std::vector<std::string>& buttons, std::function<void(int)> onButton) {
    int id = nextId_++;
    alerts_[id] = std::move(onButton);
    std::string joined;
    // Each label is followed by a newline, the last one too: "Yes" and "No" become "Yes\nNo\n".
    for (const auto& b : buttons) joined += b + "\n";
    vw_alert(id, title.c_str(), message.c_str(), joined.c_str());
}

void WebPlatform::alertButton(int id, int index) {
    auto it = alerts_.find(id);
    if (it == alerts_.end()) return;
    // An alert is answered once: its entry is gone before the callback runs, so the callback may
    // show another alert.
    auto cb = std::move(it->second);
    alerts_.erase(it);
    if (cb) cb(index);
    if (afterCallback) afterCallback();
}

void WebPlatform::showRatingPrompt(const std::string&, const std::string& androidPackage) {
    // A browser has no rating dialog: the app's store page opens in a tab, as on the desktop.
    openUrl(VORNIC_STORE_PAGE + androidPackage);
}

void WebPlatform::openUrl(const std::string& url) { vw_open_url(url.c_str()); }

void WebPlatform::quit() { vw_quit(); }

void WebPlatform::saveFile(const std::string& suggestedName, const std::string& data,
                           std::function<void(bool)> onDone) {
    vw_save_file(suggestedName.c_str(), data.data(), static_cast<int>(data.size()));
    // A download cannot be watched to its end; handing it to the browser is keeping it.
    if (onDone) onDone(true);
}

void WebPlatform::openFile(std::function<void(std::optional<std::string>)> onChosen) {
    int id = nextId_++;
    fileRequests_[id] = std::move(onChosen);
    vw_open_file(id);
}

void WebPlatform::fileChosen(int id, std::optional<std::string> content) {
    auto it = fileRequests_.find(id);
    if (it == fileRequests_.end()) return;
    auto cb = std::move(it->second);
    fileRequests_.erase(it);
    // Content over the document limit is turned into nullopt, so the callback sees it as it would
    // a cancelled choice.
    if (content && content->size() > engine::kMaxDocumentBytes) content.reset();
    if (cb) cb(std::move(content));
    if (afterCallback) afterCallback();
}

}  // namespace vornicweb
