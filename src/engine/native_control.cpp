#include "native_control.h"

#include "accessibility.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

constexpr double kMinAlpha = 0.02;

// Touching edges are no overlap: spans 0 to 10 and 10 to 20 give l = r = 10 and no result, so a
// shape that only borders a control leaves it shown.
std::optional<Rect> intersect(const Rect& a, const Rect& b) {
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.right(), b.right()), bt = std::min(a.bottom(), b.bottom());
    if (!(r > l) || !(bt > t)) return std::nullopt;  // NaN counts as outside
    return Rect{l, t, r - l, bt - t};
}

// Something drawn that hides what lies under it: a shape with no colour at all does not.
bool paints(const DisplayObject& o) {
    switch (o.kind()) {
        case DisplayObject::Kind::Rect:
        case DisplayObject::Kind::RoundedRect:
        case DisplayObject::Kind::Circle: {
            const auto& s = static_cast<const Shape&>(o);
            return s.fill.a > 0 || (s.strokeWidth > 0 && s.stroke.a > 0);
        }
        // The other kinds count as covering without a look at their colours.
        default:
            return true;
    }
}

struct Placed {
    NativeControl* control;
    Rect rect;
    bool shown;
};

// Walks the tree in painting order: each control is placed as it is met, and whatever
// visible is met after it and overlaps it covers it.
void walk(const DisplayObject& o, const Rect& area, double parentAlpha, std::vector<Placed>& placed,
          const std::vector<NativeControl*>& live) {
    if (!o.visible) return;
    // Alphas multiply down the tree: 0.1 inside 0.1 gives 0.01, below kMinAlpha, though neither is
    // that faint alone.
    double alpha = parentAlpha * o.alpha;
    if (o.kind() != DisplayObject::Kind::Group) {
        if (alpha <= kMinAlpha || !paints(o)) return;
        auto b = intersect(o.contentBounds(), area);
        if (!b) return;
        for (auto& p : placed) {
            if (p.shown && intersect(p.rect, *b)) p.shown = false;
        }
        return;
    }
    // A control passes the kind check above as a group, so only its address in live tells it
    // apart; its own children are not walked.
    for (NativeControl* c : live) {
        if (c != &o) continue;
        Rect r = c->contentBounds();
        bool shown = alpha > kMinAlpha && intersect(r, area).has_value();
        // Which of two overlapping native controls the system puts on top is its own
        // affair: the one drawn later wins and the other is hidden.
        for (auto& p : placed) {
            if (shown && p.shown && intersect(p.rect, r)) p.shown = false;
        }
        // A hidden control is recorded too, so that its native rectangle keeps following the node;
        // the rectangle is the full one, not cut to area.
        placed.push_back({c, r, shown});
        return;
    }
    const auto& g = static_cast<const Group&>(o);
    Rect inner = area;
    if (g.clips) {
        auto c = intersect(area, g.contentBounds());
        if (!c) return;
        inner = *c;
    }
    for (const auto& child : g.children()) walk(*child, inner, alpha, placed, live);
}

}  // namespace

NativeControl::NativeControl(NativeControls& controls, const Rect& frame)
    : controls_(controls), width_(frame.w), height_(frame.h) {
    x = frame.x, y = frame.y;
    anchorX = anchorY = 0;
    controls_.live_.push_back(this);
}

NativeControl::~NativeControl() { std::erase(controls_.live_, this); }

void NativeControl::sync(const Rect& r, bool shown) {
    // The system's screen reader reads the native control itself: it gets the node's name.
    if (const Accessibility* a = accessibilityIfSet(); a && a->name != nameSent_) {
        nameSent_ = a->name;
        applyName(nameSent_);
    }
    bool moved = r.x != rect_.x || r.y != rect_.y || r.w != rect_.w || r.h != rect_.h;
    if (synced_ && !moved && shown == shown_) return;
    synced_ = true;
    rect_ = r;
    shown_ = shown;
    apply(r, shown);
}

void NativeControls::sync() {
    if (live_.empty()) return;
    std::vector<Placed> placed;
    // The walk has to finish before any control is synced, because a node met late can still hide
    // a control placed early.
    walk(root_, area_, 1.0, placed, live_);
    for (NativeControl* c : live_) {
        auto it = std::find_if(placed.begin(), placed.end(), [c](const Placed& p) { return p.control == c; });
        // A control not met is not in the tree (removed, or not yet added): hidden where it was.
        if (it == placed.end()) {
            c->sync(c->rect_, false);
        } else {
            c->sync(it->rect, it->shown);
        }
    }
}

// Native callbacks are held through a handle: the node may be gone when the system reports.
TextBox::TextBox(NativeControls& controls, const Rect& frame, bool multiline)
    : NativeControl(controls, frame), input_(controls.platform().createTextInput(frame, multiline)) {
    if (!input_) return;
    input_->setVisible(false);  // until the first sync finds it on screen
    Handle<TextBox> self(this);
    input_->onEditingBegan = [self] {
        if (TextBox* t = self.get(); t && t->onEditingBegan) {
            // Called through a copy, because the handler may replace the member or delete the box
            // while it runs.
            auto cb = t->onEditingBegan;
            cb();
        }
    };
    input_->onEditingEnded = [self] {
        TextBox* t = self.get();
        if (!t) return;
        // Otherwise the next apply on a shown box would take the focus back.
        t->focusWanted_ = false;
        if (auto cb = t->onEditingEnded) cb();
    };
    input_->onTextChanged = [self](const std::string& text) {
        TextBox* t = self.get();
        if (!t) return;
        t->text_ = text;
        if (auto cb = t->onTextChanged) cb(text);
    };
}

std::string TextBox::text() const { return input_ ? input_->text() : text_; }

void TextBox::setText(const std::string& utf8) {
    text_ = utf8;
    if (input_) input_->setText(utf8);
}

void TextBox::setFocus(bool focused) {
    focusWanted_ = focused;
    // Giving up focus goes through at once even when hidden; taking it waits for apply, which
    // checks focusWanted_.
    if (input_ && (shownOnScreen() || !focused)) input_->setFocus(focused);
}

void TextBox::setFontSize(double size) {
    if (input_) input_->setFontSize(size);
}

void TextBox::applyName(const std::string& name) {
    if (input_) input_->setAccessibleName(name);
}

void TextBox::apply(const Rect& r, bool shown) {
    if (!input_) return;
    input_->setRect(r);
    input_->setVisible(shown);
    if (shown && focusWanted_) input_->setFocus(true);
}

WebPage::WebPage(NativeControls& controls, const Rect& frame)
    : NativeControl(controls, frame), view_(controls.platform().createWebView(frame)) {
    if (!view_) return;
    view_->setVisible(false);
    Handle<WebPage> self(this);
    view_->onRequest = [self](const std::string& url) {
        if (WebPage* p = self.get(); p && p->onRequest) {
            auto cb = p->onRequest;
            cb(url);
        }
    };
    view_->onLoadFinished = [self](const std::string& url) {
        if (WebPage* p = self.get(); p && p->onLoadFinished) {
            auto cb = p->onLoadFinished;
            cb(url);
        }
    };
    view_->onLoadFailed = [self](const std::string& url, const std::string& error) {
        if (WebPage* p = self.get(); p && p->onLoadFailed) {
            auto cb = p->onLoadFailed;
            cb(url, error);
        }
    };
}

void WebPage::load(const std::string& url) {
    if (view_) view_->load(url);
}
void WebPage::back() {
    if (view_) view_->back();
}
void WebPage::forward() {
    if (view_) view_->forward();
}
void WebPage::reload() {
    if (view_) view_->reload();
}
// Without a native view the answers are an empty address and no history, and the calls above do
// nothing.
std::string WebPage::url() const { return view_ ? view_->url() : std::string(); }
bool WebPage::canGoBack() const { return view_ && view_->canGoBack(); }
bool WebPage::canGoForward() const { return view_ && view_->canGoForward(); }

void WebPage::applyName(const std::string& name) {
    if (view_) view_->setAccessibleName(name);
}

void WebPage::apply(const Rect& r, bool shown) {
    if (!view_) return;
    view_->setRect(r);
    view_->setVisible(shown);
}

}  // namespace engine
