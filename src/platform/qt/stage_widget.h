#pragma once

#include <QTimer>
#include <QWidget>

#include "qt_canvas.h"
#include "stage.h"

namespace vornicqt {

class QtPlatform;

// The window's canvas: paints the stage only when something changed, turns the mouse into
// touches, the wheel into scrolling and Escape into the device back key. The frame timer
// runs only while something animates; otherwise it sleeps until the next timer is due.
class StageWidget : public QWidget {
public:
    StageWidget(engine::Stage& stage, QtPlatform& platform, QWidget* parent = nullptr);

    // Content units to widget pixels.
    QRect toWidget(const engine::Rect& r) const;
    // Called after anything outside a frame changed the stage.
    void wake();
    std::function<void()> onResized;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;

private:
    engine::Point toContent(QPointF p) const;
    void frame();
    void schedule();
    void sendTouch(engine::TouchPhase phase, QPointF pos);

    engine::Stage& stage_;
    QtPlatform& platform_;
    ImageCache images_;
    QTimer timer_;
    bool pressed_ = false;
};

}  // namespace vornicqt
