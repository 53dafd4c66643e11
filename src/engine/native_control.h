#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display_object.h"
#include "platform.h"

namespace engine {

class NativeControls;

// A node of the display tree that stands for a native control (text field, text box, web
// view). The system draws the control above the canvas; after every frame the stage moves it
// to the node's rectangle in content units, so it follows a parent's slide, and shows it only
// while the node would be seen: every ancestor shown, an effective alpha above 0.02, some of
// it on the stage and inside every clipping area, and nothing visible that is drawn after
// it lying over it. Nothing can be painted over a native control, so an alert or a panel
// the engine draws over one hides it for as long as it is there.
//
// The node's (x, y) is the point given by its anchor, top-left by default.
class NativeControl : public Group {
public:
    NativeControl(NativeControls& controls, const Rect& frame);
    ~NativeControl() override;

    Rect localBounds() const override { return {-anchorX * width_, -anchorY * height_, width_, height_}; }
    void setSize(double w, double h) { width_ = w, height_ = h; }
    double width() const { return width_; }
    double height() const { return height_; }

    // As last synced: whether the control is on screen, and where.
    bool shownOnScreen() const { return shown_; }
    const Rect& screenRect() const { return rect_; }

protected:
    // Moves and shows or hides the native control; called only when either changed.
    virtual void apply(const Rect& contentRect, bool shown) = 0;
    // The node's accessible name, for the native control; called when it changed.
    virtual void applyName(const std::string&) {}
    NativeControls& controls() { return controls_; }

private:
    friend class NativeControls;
    void sync(const Rect& r, bool shown);
    NativeControls& controls_;
    double width_, height_;
    bool synced_ = false;
    bool shown_ = false;
    Rect rect_;
    std::string nameSent_;
};

// The stage's native controls: where they are made, and the sync after each frame.
class NativeControls {
public:
    NativeControls(Platform& platform, const Group& root, const Rect& stageArea)
        : platform_(platform), root_(root), area_(stageArea) {}
    Platform& platform() { return platform_; }
    void sync();
    size_t size() const { return live_.size(); }

private:
    friend class NativeControl;
    Platform& platform_;
    const Group& root_;
    Rect area_;
    std::vector<NativeControl*> live_;
};

// A text field (one line) or a text box (several lines). Without native controls on the
// platform (rule tests) it keeps its text itself.
class TextBox : public NativeControl {
public:
    TextBox(NativeControls& controls, const Rect& frame, bool multiline);

    std::string text() const;
    void setText(const std::string& utf8);
    // Focus asked for while the box is not on screen (a panel still fading in) is given
    // when it appears: a hidden native control cannot hold the keyboard.
    void setFocus(bool focused);
    void setFontSize(double size);
    NativeTextInput* native() { return input_.get(); }

    std::function<void()> onEditingBegan;
    std::function<void()> onEditingEnded;
    std::function<void(const std::string&)> onTextChanged;

protected:
    void apply(const Rect& contentRect, bool shown) override;
    void applyName(const std::string& name) override;

private:
    std::unique_ptr<NativeTextInput> input_;
    std::string text_;
    bool focusWanted_ = false;
};

// A web page. The history answers come from the native view.
class WebPage : public NativeControl {
public:
    WebPage(NativeControls& controls, const Rect& frame);

    void load(const std::string& url);
    void back();
    void forward();
    void reload();
    std::string url() const;
    bool canGoBack() const;
    bool canGoForward() const;
    WebView* native() { return view_.get(); }

    std::function<void(const std::string& url)> onRequest;
    std::function<void(const std::string& url)> onLoadFinished;
    std::function<void(const std::string& url, const std::string& error)> onLoadFailed;

protected:
    void apply(const Rect& contentRect, bool shown) override;
    void applyName(const std::string& name) override;

private:
    std::unique_ptr<WebView> view_;
};

}  // namespace engine
