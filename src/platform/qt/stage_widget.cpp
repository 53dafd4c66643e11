#include "stage_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "qt_platform.h"

namespace vornicqt {

using engine::Stage;

StageWidget::StageWidget(engine::Stage& stage, QtPlatform& platform, QWidget* parent)
    : QWidget(parent), stage_(stage), platform_(platform), images_(platform) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { frame(); });
    schedule();
}

engine::Point StageWidget::toContent(QPointF p) const {
    return {p.x() * Stage::kWidth / std::max(1, width()), p.y() * Stage::kHeight / std::max(1, height())};
}

QRect StageWidget::toWidget(const engine::Rect& r) const {
    double sx = width() / Stage::kWidth, sy = height() / Stage::kHeight;
    return QRectF(r.x * sx, r.y * sy, r.w * sx, r.h * sy).toAlignedRect();
}

void StageWidget::wake() {
    if (stage_.needsPaint()) update();
    schedule();
}

void StageWidget::frame() {
    stage_.tick(platform_.nowMs());
    wake();
}

void StageWidget::schedule() {
    if (stage_.needsFrames()) {
        timer_.start(static_cast<int>(engine::Clock::kFrameMs));
        return;
    }
    if (auto ms = stage_.msUntilNextTimer(platform_.nowMs())) {
        timer_.start(static_cast<int>(std::ceil(*ms)));
    } else {
        timer_.stop();
    }
}

void StageWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    p.fillRect(rect(), toQColor(stage_.background));
    p.scale(width() / Stage::kWidth, height() / Stage::kHeight);
    QtCanvas canvas(p, images_);
    stage_.paint(canvas);
}

void StageWidget::resizeEvent(QResizeEvent*) {
    double across = width() / Stage::kWidth, down = height() / Stage::kHeight;
    if (down > 0) platform_.setAspectFactor(across / down);
    if (onResized) onResized();
    stage_.markDirty();
    update();
}

void StageWidget::sendTouch(engine::TouchPhase phase, QPointF pos) {
    engine::TouchEvent ev;
    ev.phase = phase;
    ev.pos = toContent(pos);
    ev.id = 1;
    ev.timeMs = platform_.nowMs();
    // Time moves to this moment first, so that velocities and timers see it.
    stage_.tick(platform_.nowMs());
    stage_.touch(ev);
    wake();
}

void StageWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    pressed_ = true;
    sendTouch(engine::TouchPhase::Began, e->position());
}

void StageWidget::mouseMoveEvent(QMouseEvent* e) {
    if (pressed_) sendTouch(engine::TouchPhase::Moved, e->position());
}

void StageWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    sendTouch(engine::TouchPhase::Ended, e->position());
}

void StageWidget::wheelEvent(QWheelEvent* e) {
    // One notch of 120 eighths of a degree scrolls 40 content units.
    QPointF d = e->angleDelta();
    stage_.tick(platform_.nowMs());
    stage_.wheel(toContent(e->position()), d.x() / 3.0, d.y() / 3.0);
    wake();
}

void StageWidget::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && !e->isAutoRepeat()) {
        stage_.key(engine::Key::Back, true);
        wake();
        return;
    }
    QWidget::keyPressEvent(e);
}

void StageWidget::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && !e->isAutoRepeat()) {
        stage_.key(engine::Key::Back, false);
        wake();
        return;
    }
    QWidget::keyReleaseEvent(e);
}

}  // namespace vornicqt
