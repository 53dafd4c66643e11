#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry.h"
#include "text_style.h"
#include "touch_event.h"

namespace engine {

class Group;
struct Accessibility;

// A node of the display tree. Positions are in the parent's coordinates; the anchor (0..1)
// says which point of the object's own box sits at (x, y).
class DisplayObject {
public:
    enum class Kind { Group, Rect, RoundedRect, Circle, Line, Image, Text };

    DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    virtual Kind kind() const = 0;
    // The object's own box in its local coordinates (before position and scale).
    virtual Rect localBounds() const = 0;

    double x = 0;
    double y = 0;
    double anchorX = 0.5;
    double anchorY = 0.5;
    double xScale = 1;
    double yScale = 1;
    double alpha = 1;
    bool visible = true;
    // Takes touches even when invisible or fully transparent.
    bool hitTestable = false;
    std::string name;  // for the driver's dump and for tests

    // Role, name and states for screen readers (accessibility.h); made on first use, so
    // that the many objects no one labels carry nothing.
    Accessibility& accessibility();
    const Accessibility* accessibilityIfSet() const { return access_.get(); }

    // Touch phases for this object; return true when handled. The object that handles
    // "began" receives the rest of that touch.
    std::function<bool(const TouchEvent&)> onTouch;
    // A touch that went down and up without moving more than the tap slop. It goes to the
    // object that took the touch, then to its ancestors until one returns true. An object
    // with onTap and no onTouch takes the touches that begin on it.
    std::function<bool(Point)> onTap;

    Group* parent() const { return parent_; }
    // Detaches the object from its parent; it is deleted once the current event or frame ends.
    void removeSelf();

    // Position of a local point in stage (content) coordinates, and the inverse.
    Point localToContent(Point p) const;
    Point contentToLocal(Point p) const;
    // The box in content coordinates.
    Rect contentBounds() const;
    // Shown, with an effective alpha above the given threshold.
    bool effectivelyVisible(double minAlpha = 0.0) const;
    double effectiveAlpha() const;

    // Survives as long as the object: holders of a weak pointer know when it is gone.
    std::weak_ptr<int> lifeToken() const { return life_; }

private:
    friend class Group;
    Group* parent_ = nullptr;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    std::unique_ptr<Accessibility> access_;
};

// A weak reference to a display object that notices its deletion.
template <typename T>
class Handle {
public:
    Handle() = default;
    explicit Handle(T* obj) : obj_(obj), token_(obj ? obj->lifeToken() : std::weak_ptr<int>()) {}
    T* get() const { return token_.expired() ? nullptr : obj_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    void reset() { *this = Handle(); }

private:
    T* obj_ = nullptr;
    std::weak_ptr<int> token_;
};

// Objects removed while events or frames run are kept here until it is safe to delete them:
// a handler may remove its own object. The stage empties its graveyard after every event and
// frame.
class Graveyard {
public:
    Graveyard() = default;
    Graveyard(const Graveyard&) = delete;
    Graveyard& operator=(const Graveyard&) = delete;
    ~Graveyard() { flush(); }

    void bury(std::unique_ptr<DisplayObject> obj);
    void flush();
    bool empty() const { return dead_.empty(); }

private:
    std::vector<std::unique_ptr<DisplayObject>> dead_;
};

class Group : public DisplayObject {
public:
    Kind kind() const override { return Kind::Group; }
    Rect localBounds() const override;

    template <typename T, typename... Args>
    T& add(Args&&... args) {
        auto obj = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *obj;
        insert(std::move(obj));
        return ref;
    }
    // Inserts at index (clamped), or on top when index is negative.
    DisplayObject& insert(std::unique_ptr<DisplayObject> obj, int index = -1);
    // Moves a child of another group (or of this one) into this group on top.
    void adopt(DisplayObject& child, int index = -1);
    std::unique_ptr<DisplayObject> release(DisplayObject& child);
    void clear();
    void toFront(DisplayObject& child);

    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
    size_t numChildren() const { return children_.size(); }

    // Children are drawn and hit only inside this local rectangle when set.
    bool clips = false;
    Rect clipRect;

    // Scrolling areas: sees the phases of touches that began on a descendant and returns
    // true to take such a touch over.
    std::function<bool(const TouchEvent&)> onInterceptTouch;
    // Mouse wheel over the group, in content units; return true when handled.
    std::function<bool(double dx, double dy)> onWheel;

    // A modal group (an alert) is a world of its own while it is shown: touches and the wheel
    // reach nothing outside it, neither what lies below it nor its ancestors.
    void setModal(bool modal) { modal_ = modal; }
    bool modal() const { return modal_; }

    // Where objects removed from this group's tree wait for deletion: the stage sets its own
    // on its root. A tree that is on no stage keeps them at its top until that goes.
    void keepRemovedIn(Graveyard* graveyard) { graveyard_ = graveyard; }
    Graveyard& graveyardOfTree();

private:
    std::vector<std::unique_ptr<DisplayObject>> children_;
    Graveyard* graveyard_ = nullptr;
    std::unique_ptr<Graveyard> ownGraveyard_;
    bool modal_ = false;
};

class Shape : public DisplayObject {
public:
    Color fill{1, 1, 1, 1};
    Color stroke{0, 0, 0, 0};
    double strokeWidth = 0;
};

class RectShape : public Shape {
public:
    RectShape(double x_, double y_, double w, double h) : width(w), height(h) { x = x_, y = y_; }
    Kind kind() const override { return Kind::Rect; }
    Rect localBounds() const override { return {-anchorX * width, -anchorY * height, width, height}; }
    double width;
    double height;
};

class RoundedRect : public RectShape {
public:
    RoundedRect(double x_, double y_, double w, double h, double r) : RectShape(x_, y_, w, h), radius(r) {}
    Kind kind() const override { return Kind::RoundedRect; }
    double radius;
};

class Circle : public Shape {
public:
    Circle(double x_, double y_, double r) : radius(r) { x = x_, y = y_; }
    Kind kind() const override { return Kind::Circle; }
    Rect localBounds() const override { return {-radius, -radius, 2 * radius, 2 * radius}; }
    double radius;
};

class Line : public DisplayObject {
public:
    // Points are relative to the object's position.
    explicit Line(std::vector<Point> pts) : points(std::move(pts)) { anchorX = anchorY = 0; }
    Kind kind() const override { return Kind::Line; }
    Rect localBounds() const override;
    std::vector<Point> points;
    Color color{0, 0, 0, 1};
    double width = 1;
};

class Image : public DisplayObject {
public:
    Image(std::string path_, double x_, double y_, double w, double h)
        : path(std::move(path_)), width(w), height(h) { x = x_, y = y_; }
    Kind kind() const override { return Kind::Image; }
    Rect localBounds() const override { return {-anchorX * width, -anchorY * height, width, height}; }
    std::string path;  // relative to the resource directory
    double width;
    double height;
    Color tint{1, 1, 1, 1};  // multiplied into the image's colours
    bool greyscale = false;
    bool mirrored = false;  // flipped left to right
};

enum class Align { Left, Center, Right };

class Text : public DisplayObject {
public:
    // wrapWidth 0 keeps the text on one line (explicit line breaks still break it).
    Text(std::string text, double x_, double y_, TextStyle style, double wrapWidth = 0);
    Kind kind() const override { return Kind::Text; }
    Rect localBounds() const override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setFontSize(double size);
    double wrapWidth() const { return wrapWidth_; }
    void setWrapWidth(double w);

    double contentWidth() const { return size_.w; }
    double contentHeight() const { return size_.h; }
    const std::vector<std::string>& lines() const { return lines_; }
    double lineHeight() const { return lineHeight_; }
    const std::vector<double>& lineWidths() const { return lineWidths_; }

    Color color{0, 0, 0, 1};
    Align align = Align::Left;  // of lines within the block

    // The measurer of the stage texts are built for: a text measures as soon as it is built,
    // before it joins a tree, so a stage lends its platform's measurer to its thread while it
    // lives (the latest stage's, when there are several). Throws when no stage is there.
    static const TextMeasurer& currentMeasurer();
    const TextMeasurer& measurer() const { return *measurer_; }

private:
    friend class Stage;
    static void lendMeasurer(const void* lender, const TextMeasurer* m);
    static void endLoan(const void* lender);
    void relayout();
    std::string text_;
    TextStyle style_;
    double wrapWidth_;
    const TextMeasurer* measurer_;
    std::vector<std::string> lines_;
    std::vector<double> lineWidths_;
    double lineHeight_ = 0;
    Size size_;
};

}  // namespace engine
