#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>

#include "qt_canvas.h"
#include "stage.h"

namespace vornicqt {

// The stage key a Qt key stands for; nothing for keys the app leaves to the system.
std::optional<engine::KeyEvent> keyFromQt(int key, Qt::KeyboardModifiers mods);

class QtPlatform;

// The window's canvas: paints the stage only when something changed, turns the mouse into
// touches, the wheel into scrolling and Escape into the device back key. The frame timer
// runs only while something animates; otherwise it sleeps until the next timer is due.
//
// A desktop window can take any shape, but the stage is never stretched there: a resized
// window is brought back to the stage's 2:3 shape (following the side the user dragged), so
// the content still fills it, and the aspect factor stays 1. While the window cannot take
// that shape (maximised, or a window manager that refuses), the stage is drawn at its own
// shape in the middle. Phones, whose screen never changes shape, stretch instead.
class StageWidget : public QWidget {
public:
    StageWidget(engine::Stage& stage, QtPlatform& platform, QWidget* parent = nullptr);

    // Content units to widget pixels.
    QRect toWidget(const engine::Rect& r) const;
    // Where the stage is drawn in the widget: all of it, unless the window has another shape.
    QRectF stageRect() const;
    // The 2:3 size closest to `size` that follows the side that changed from `before`,
    // kept inside `room` (the screen's free area).
    static QSize keepShape(QSize size, QSize before, QSize room);
    // Called after anything outside a frame changed the stage.
    void wake();
    std::function<void()> onResized;
    // After every painted frame.
    std::function<void()> onPainted;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    // Tab and Shift+Tab move the app's own focus ring, not Qt's focus between widgets.
    bool focusNextPrevChild(bool) override { return false; }
    void keyReleaseEvent(QKeyEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    engine::Point toContent(QPointF p) const;
    void frame();
    void schedule();
    void sendTouch(engine::TouchPhase phase, QPointF pos);
    void restoreShape();
    void warmUp();

    engine::Stage& stage_;
    QtPlatform& platform_;
    ImageCache images_;
    QTimer timer_;
    bool pressed_ = false;
    QSize shaped_;  // the last size that had the stage's shape
    bool reshaping_ = false;
    bool warmed_ = false;
};

}  // namespace vornicqt
