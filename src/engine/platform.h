#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "geometry.h"
#include "text_style.h"

namespace engine {

// Safe area and status bar in content units.
struct ScreenMetrics {
    double safeTop = 0;        // top of the safe area
    double safeHeight = 480;   // height of the safe area
    double statusBarHeight = 0;
};

// What a download may take. A body longer than maxBytes, a content type that is not one of
// contentTypes (when any are given), or a redirect to another scheme or host fails the
// download; so does a transfer still running after the platform's overall deadline.
struct DownloadOptions {
    long long maxBytes = 0;                 // 0: no cap
    std::vector<std::string> contentTypes;  // media types such as "application/json"; empty: any
};

struct DownloadCallbacks {
    std::function<void()> onBegan;
    std::function<void(long long received, long long total)> onProgress;
    // ok is false on any failure; then the target file is untouched and error says why.
    std::function<void(bool ok, const std::string& error)> onComplete;
};

// Native controls are drawn by the system above the whole canvas: nothing the engine paints
// can cover them, so the engine hides one while something of its own lies over it (see
// NativeControl). Rectangles are in content units. Events arrive from outside a frame.

// A text field (one line) or text box (several lines).
class NativeTextInput {
public:
    virtual ~NativeTextInput() = default;
    virtual void setRect(const Rect& r) = 0;
    virtual void setVisible(bool shown) = 0;
    virtual std::string text() const = 0;
    // Replaces the text without a text-changed event, as the systems do.
    virtual void setText(const std::string& utf8) = 0;
    // Focus begins editing (the keyboard comes up on a phone); losing it ends editing.
    virtual void setFocus(bool focused) = 0;
    virtual void setFontSize(double size) = 0;
    // What a screen reader calls the control.
    virtual void setAccessibleName(const std::string&) {}

    std::function<void()> onEditingBegan;
    // Editing ended: focus left the control, or a text field's text was submitted.
    std::function<void()> onEditingEnded;
    // The user changed the text.
    std::function<void(const std::string&)> onTextChanged;
};

// A web view.
class WebView {
public:
    virtual ~WebView() = default;
    virtual void setRect(const Rect& r) = 0;
    virtual void setVisible(bool shown) = 0;
    virtual void load(const std::string& url) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void reload() = 0;
    virtual std::string url() const = 0;
    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;
    // What a screen reader calls the page.
    virtual void setAccessibleName(const std::string&) {}

    // Every navigation request (the address about to load); canGoBack() and canGoForward()
    // already answer for it.
    std::function<void(const std::string& url)> onRequest;
    std::function<void(const std::string& url)> onLoadFinished;
    std::function<void(const std::string& url, const std::string& error)> onLoadFailed;
};

// Keys the app acts on. Char carries a digit '1'..'9' or an upper-case letter 'A'..'Z';
// ZoomIn and ZoomOut are the platform's zoom shortcuts (Ctrl with plus or minus) and the
// plus and minus keys on their own.
enum class Key { Back, Other, Up, Down, Left, Right, Home, End, PageUp, PageDown, Enter, ZoomIn, ZoomOut, Char, Tab, Space };

struct KeyEvent {
    Key key = Key::Other;
    bool down = true;
    char ch = 0;         // Key::Char only
    bool shift = false;  // Tab and Space only: Shift+Tab, Shift+Space
    bool ctrl = false;   // Key::Char only: Ctrl with a letter
};

// The button of a system alert that the back key presses: "NO" where there is one, the only
// button of a one-button alert; -1 when the alert must be answered.
inline int alertBackButton(const std::vector<std::string>& buttons) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == "NO") return static_cast<int>(i);
    }
    return buttons.size() == 1 ? 0 : -1;
}

// A read cap well above any file the app writes; stores pass tighter caps per kind.
inline constexpr std::size_t kMaxDocumentBytes = 64u << 20;

// What the engine and the app ask of the system they run on.
class Platform {
public:
    virtual ~Platform() = default;

    // Wall clock, milliseconds since the Unix epoch.
    virtual double nowMs() const = 0;
    // "Android", "iOS", "Win", "Linux", ...
    virtual std::string name() const = 0;
    virtual int androidApiLevel() const { return 0; }
    virtual ScreenMetrics screenMetrics() const = 0;
    // Pixels per unit across divided by pixels per unit down.
    virtual double aspectFactor() const = 0;

    virtual const TextMeasurer& textMeasurer() const = 0;
    virtual std::optional<Size> imageSize(const std::string& resourcePath) const = 0;

    virtual std::optional<std::string> readResource(const std::string& path) const = 0;
    virtual bool resourceExists(const std::string& path) const = 0;
    // A file anywhere the user may point the app at (a banks folder given at launch). Phone
    // platforms cannot reach outside their own folders, hence the default.
    virtual std::optional<std::string> readFile(const std::string& absolutePath) const {
        (void)absolutePath;
        return std::nullopt;
    }
    // A documents file's content. Only a regular file of at most maxBytes is read; anything
    // else (a folder, a link, a device, a longer file) counts as broken and reads as nothing.
    virtual std::optional<std::string> readDocument(const std::string& name,
                                                    std::size_t maxBytes = kMaxDocumentBytes) const = 0;
    // Writes the whole file or nothing: the old content stays until the new is complete, and
    // false tells that the new content was not stored (a full disk included). A link in the
    // file's place is replaced by a regular file, never written through.
    virtual bool writeDocument(const std::string& name, const std::string& data) = 0;
    virtual bool documentExists(const std::string& name) const = 0;
    // Removes a documents file; true when it is gone afterwards.
    virtual bool removeDocument(const std::string& name) = 0;
    // Removes what interrupted writes left beside the documents files (only names the write
    // pattern makes); returns how many were removed. Run once at start-up.
    virtual int removeInterruptedWrites() { return 0; }
    // The plain files of the documents folder by name (no folders, no links).
    virtual std::vector<std::string> listDocuments() const { return {}; }
    // Gives a documents file a new name; false, and nothing changed, when `to` is taken or the
    // rename fails. Keeps a file aside without reading it, whatever its size.
    virtual bool renameDocument(const std::string& from, const std::string& to) {
        (void)from, (void)to;
        return false;
    }

    // The documents folder's backup place: a sub-folder of plain files that only the app
    // writes (progress snapshots). Names are plain file names as for documents, and writes are
    // whole or nothing in the same way. A platform without one keeps no backups.
    virtual std::vector<std::string> listBackups() const { return {}; }
    virtual std::optional<std::string> readBackup(const std::string& name,
                                                  std::size_t maxBytes = kMaxDocumentBytes) const {
        (void)name, (void)maxBytes;
        return std::nullopt;
    }
    virtual bool writeBackup(const std::string& name, const std::string& data) {
        (void)name, (void)data;
        return false;
    }
    virtual bool removeBackup(const std::string& name) {
        (void)name;
        return false;
    }
    virtual void log(const std::string& line) = 0;

    // HTTP GET into a documents file; the file is replaced only after a complete transfer
    // with a success status.
    virtual void download(const std::string& url, const std::string& documentName, const DownloadOptions& options,
                          DownloadCallbacks cb) = 0;

    virtual std::unique_ptr<NativeTextInput> createTextInput(const Rect& r, bool multiline) = 0;
    virtual std::unique_ptr<WebView> createWebView(const Rect& r) = 0;
    // A system alert; onButton gets the index of the pressed button.
    virtual void showAlert(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons, std::function<void(int)> onButton) = 0;
    virtual void showRatingPrompt(const std::string& iosAppId, const std::string& androidPackage) = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void quit() = 0;

    // Hands the user a file to keep (a download in a browser, a save dialog on a desktop);
    // onDone tells whether it was kept. A platform without files to hand out keeps nothing.
    virtual void saveFile(const std::string& suggestedName, const std::string& data,
                          std::function<void(bool saved)> onDone) {
        (void)suggestedName, (void)data;
        if (onDone) onDone(false);
    }
    // Lets the user choose a file and reads it (at most kMaxDocumentBytes); onChosen gets its
    // content, or nothing when the user cancelled or it could not be read.
    virtual void openFile(std::function<void(std::optional<std::string> content)> onChosen) {
        if (onChosen) onChosen(std::nullopt);
    }

    // Requests that matter on phones only; desktop platforms may ignore them.
    virtual void requestTrackingAuthorization() {}
    virtual void setStatusBarLightTransparent() {}
    virtual void setSystemBarMode(const std::string& mode) { (void)mode; }
};

}  // namespace engine
