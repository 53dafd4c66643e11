/*
 * Shows an engine stage inside a Qt widget and feeds it mouse, wheel and key input. A single-shot
 * timer drives it: each timeout ticks the stage, then wake() asks for a repaint of the damaged
 * area and sets the timer again from what the stage needs next. Touch, wheel and key-press input
 * ticks the stage to the present before handing over the event and then goes through wake() too,
 * so input can restart a timer that had stopped. Painting and pointer input share the rectangle
 * from stageRect(), which keeps what is drawn and what is hit in step.
 */
#include "stage_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <cmath>

#include "qt_platform.h"
#include "qt_text_measurer.h"

namespace vornicqt {

using engine::Stage;

StageWidget::StageWidget(engine::Stage& stage, QtPlatform& platform, QWidget* parent)
    : QWidget(parent), stage_(stage), platform_(platform), images_(platform) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt then leaves the old pixels in place before a paint, so paintEvent() must cover the whole
    // widget, bars included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { frame(); });
    schedule();
}

// The largest centred rectangle of the stage's shape. Were the stage 400 by 600, a 1000 by 600
// widget would give a unit of 1 and bars 300 wide on both sides.
QRectF StageWidget::stageRect() const {
    double w = width(), h = height();
    // An empty widget still yields a non-empty rectangle, because toContent() divides by its
    // sides.
    if (w <= 0 || h <= 0) return {0, 0, 1, 1};
    double unit = std::min(w / Stage::kWidth, h / Stage::kHeight);
    double sw = Stage::kWidth * unit, sh = Stage::kHeight * unit;
    // Within a pixel of the shape counts as the shape: the stage fills the window.
    if (w - sw < 1.5 && h - sh < 1.5) return {0, 0, w, h};
    return {(w - sw) / 2, (h - sh) / 2, sw, sh};
}

// The side that changed more in proportion leads and the other follows. With a 2:3 stage, going
// from 400x600 to 500x610 is 25% against under 2%, so the width leads and the height becomes 750.
// A tie, such as no change at all, lets the height lead.
QSize StageWidget::keepShape(QSize size, QSize before, QSize room) {
    auto heightFor = [](double w) { return w * Stage::kHeight / Stage::kWidth; };
    auto widthFor = [](double h) { return h * Stage::kWidth / Stage::kHeight; };
    double w = size.width(), h = size.height();
    double dw = before.width() > 0 ? std::abs(w - before.width()) / before.width() : 0;
    double dh = before.height() > 0 ? std::abs(h - before.height()) / before.height() : 0;
    if (dw > dh) {
        h = heightFor(w);
    } else {
        w = widthFor(h);
    }
    // An empty room means no limit. The second step can only lower the height again, so the first
    // limit still holds after it.
    if (room.width() > 0 && room.height() > 0) {
        if (h > room.height()) h = room.height(), w = widthFor(h);
        if (w > room.width()) w = room.width(), h = heightFor(w);
    }
    return {std::max(1, static_cast<int>(std::lround(w))), std::max(1, static_cast<int>(std::lround(h)))};
}

// Not clamped: a point on the bars gives coordinates outside the stage.
engine::Point StageWidget::toContent(QPointF p) const {
    QRectF s = stageRect();
    return {(p.x() - s.x()) * Stage::kWidth / s.width(), (p.y() - s.y()) * Stage::kHeight / s.height()};
}

// Rounds outward to whole pixels, so that a partly covered pixel is repainted too.
QRect StageWidget::toWidget(const engine::Rect& r) const {
    QRectF s = stageRect();
    double sx = s.width() / Stage::kWidth, sy = s.height() / Stage::kHeight;
    return QRectF(s.x() + r.x * sx, s.y() + r.y * sy, r.w * sx, r.h * sy).toAlignedRect();
}

void StageWidget::wake() {
    // Only the area that looks different is painted again; a frame that changed nothing
    // paints nothing.
    if (stage_.needsPaint()) {
        if (auto area = stage_.takeDamage()) update(toWidget(*area).adjusted(-1, -1, 1, 1));
    }
    // Needed even when nothing was painted, since the tick or the input may have changed when the
    // next frame is due.
    schedule();
}

void StageWidget::frame() {
    stage_.tick(platform_.nowMs());
    wake();
}

void StageWidget::schedule() {
    if (stage_.needsFrames()) {
        // Starting a running timer restarts it, so at most one timeout is pending.
        timer_.start(static_cast<int>(engine::Clock::kFrameMs));
        return;
    }
    if (auto ms = stage_.msUntilNextTimer(platform_.nowMs())) {
        // Rounded up: 3.2 ms waits 4, where 3 would wake before the stage's timer is due.
        timer_.start(static_cast<int>(std::ceil(*ms)));
    } else {
        timer_.stop();
    }
}

void StageWidget::paintEvent(QPaintEvent*) {
    // The painter is clipped to the area the event asks for.
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // Done before the transform, in widget pixels, so the bars get the background as well.
    p.fillRect(rect(), toQColor(stage_.background));
    QRectF s = stageRect();
    p.translate(s.topLeft());
    p.scale(s.width() / Stage::kWidth, s.height() / Stage::kHeight);
    p.setClipRect(QRectF(0, 0, Stage::kWidth, Stage::kHeight));
    QtCanvas canvas(p, images_);
    stage_.paint(canvas);
    // The painter is closed before the callback runs, so the callback never meets an active one on
    // this widget.
    p.end();
    if (onPainted) onPainted();
}

void StageWidget::resizeEvent(QResizeEvent*) {
    if (onResized) onResized();
    stage_.markDirty();
    update();
    if (isWindow() && !reshaping_) {
        // After the event, so that the window system has settled the size the user chose.
        reshaping_ = true;
        // The flag lets a burst of resize events share one pending call.
        QTimer::singleShot(0, this, [this] { restoreShape(); });
    }
}

void StageWidget::restoreShape() {
    // Cleared before resize() below, whose own event may then ask for another pass. A pass that
    // finds the size already right resizes nothing, which ends the chain.
    reshaping_ = false;
    QSize now = size();
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
    // The room is for the content alone: 1000 available pixels with 30 of window frame leave 970.
    QSize room = screen() ? screen()->availableGeometry().size() - (frameGeometry().size() - now) : QSize();
    QSize want = keepShape(now, shaped_.isValid() ? shaped_ : now, room);
    shaped_ = want;
    if (want != now) resize(want);
}

void StageWidget::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (warmed_) return;
    warmed_ = true;
    // Deferred to the event loop, so that showing the window does not wait for the fonts.
    QTimer::singleShot(0, this, [this] { warmUp(); });
}

void StageWidget::warmUp() {
    // The first screen opens a while after launch; loading the faces it draws with (the
    // CJK faces are large) in that idle time keeps them out of its first frame.
    QImage scratch(4, 4, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&scratch);
    for (auto font : {engine::Font::System, engine::Font::SystemBold}) {
        engine::TextStyle style{font, 16};
        // The measurer's scale is applied here too: size 16 is loaded at 128 pixels.
        p.setFont(fontFor(style, style.size * QtTextMeasurer::kReferenceScale));
        p.drawText(QPointF(0, 0), QStringLiteral("學測更換類科完成度0%"));
        platform_.textMeasurer().width(style, "學測");
    }
}

void StageWidget::sendTouch(engine::TouchPhase phase, QPointF pos) {
    engine::TouchEvent ev;
    ev.phase = phase;
    ev.pos = toContent(pos);
    // The mouse is a single pointer, so a constant id ties its press, moves and release together.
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
    // Only a release whose press arrived here is passed on, so Ended always follows a Began.
    if (e->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    sendTouch(engine::TouchPhase::Ended, e->position());
}

void StageWidget::wheelEvent(QWheelEvent* e) {
    // One notch of 120 eighths of a degree scrolls 40 content units.
    QPointF d = e->angleDelta();
    stage_.tick(platform_.nowMs());
    // Finer steps scale alike: a delta of 30 scrolls 10 units.
    stage_.wheel(toContent(e->position()), d.x() / 3.0, d.y() / 3.0);
    wake();
}

// The order matters: the Ctrl combinations the stage wants are picked out before the test that
// drops all other modified keys. Callers set the down flag themselves.
std::optional<engine::KeyEvent> keyFromQt(int key, Qt::KeyboardModifiers mods) {
    using engine::Key;
    bool ctrl = mods.testFlag(Qt::ControlModifier);
    if (ctrl && (key == Qt::Key_Plus || key == Qt::Key_Equal)) return engine::KeyEvent{Key::ZoomIn};
    if (ctrl && (key == Qt::Key_Minus || key == Qt::Key_Underscore)) return engine::KeyEvent{Key::ZoomOut};
    // The quiz's heart and notebook.
    if (ctrl && (key == Qt::Key_D || key == Qt::Key_N) && !(mods & (Qt::AltModifier | Qt::MetaModifier))) {
        return engine::KeyEvent{.key = Key::Char, .ch = key == Qt::Key_D ? 'D' : 'N', .ctrl = true};
    }
    // Other shortcuts are the system's.
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    switch (key) {
        case Qt::Key_Escape: return engine::KeyEvent{Key::Back};
        case Qt::Key_Tab: return engine::KeyEvent{.key = Key::Tab, .shift = mods.testFlag(Qt::ShiftModifier)};
        case Qt::Key_Backtab: return engine::KeyEvent{.key = Key::Tab, .shift = true};
        case Qt::Key_Space: return engine::KeyEvent{.key = Key::Space, .shift = mods.testFlag(Qt::ShiftModifier)};
        case Qt::Key_Plus:
        case Qt::Key_Equal: return engine::KeyEvent{Key::ZoomIn};
        case Qt::Key_Minus: return engine::KeyEvent{Key::ZoomOut};
        case Qt::Key_Up: return engine::KeyEvent{Key::Up};
        case Qt::Key_Down: return engine::KeyEvent{Key::Down};
        case Qt::Key_Left: return engine::KeyEvent{Key::Left};
        case Qt::Key_Right: return engine::KeyEvent{Key::Right};
        case Qt::Key_Home: return engine::KeyEvent{Key::Home};
        case Qt::Key_End: return engine::KeyEvent{Key::End};
        case Qt::Key_PageUp: return engine::KeyEvent{Key::PageUp};
        case Qt::Key_PageDown: return engine::KeyEvent{Key::PageDown};
        case Qt::Key_Return:
        case Qt::Key_Enter: return engine::KeyEvent{Key::Enter};
        default: break;
    }
    // Qt's digit and letter codes run in sequence, so Key_5 gives '1' + 4, which is '5'. Letters
    // come out as capitals with or without Shift; 0 is not mapped.
    if (key >= Qt::Key_1 && key <= Qt::Key_9) return engine::KeyEvent{Key::Char, true, static_cast<char>('1' + (key - Qt::Key_1))};
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return engine::KeyEvent{Key::Char, true, static_cast<char>('A' + (key - Qt::Key_A))};
    return std::nullopt;
}

void StageWidget::keyPressEvent(QKeyEvent* e) {
    auto k = keyFromQt(e->key(), e->modifiers());
    // Held keys repeat moves, but the back key and answers act once per press.
    bool repeats = k && (k->key == engine::Key::Up || k->key == engine::Key::Down || k->key == engine::Key::Left ||
                         k->key == engine::Key::Right || k->key == engine::Key::PageUp || k->key == engine::Key::PageDown ||
                         k->key == engine::Key::Tab);
    if (k && (!e->isAutoRepeat() || repeats)) {
        k->down = true;
        stage_.tick(platform_.nowMs());
        bool handled = stage_.key(*k);
        wake();
        // Back stops here even when the stage did not handle it; other unhandled keys go on to
        // QWidget.
        if (handled || k->key == engine::Key::Back) return;
    } else if (k) {
        // A suppressed repeat is swallowed, not offered to the parent widget.
        return;
    }
    QWidget::keyPressEvent(e);
}

void StageWidget::keyReleaseEvent(QKeyEvent* e) {
    auto k = keyFromQt(e->key(), e->modifiers());
    if (k && !e->isAutoRepeat()) {
        k->down = false;
        stage_.key(*k);
        wake();
        return;
    }
    QWidget::keyReleaseEvent(e);
}

}  // namespace vornicqt
