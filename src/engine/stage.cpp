/*
 * Feeds platform input and clock ticks into the display tree, ending each with settle(), which
 * marks the stage dirty. A painter then calls paint() for everything or takeDamage() for the
 * changed area. Both clear the dirty flag, but only takeDamage() records what was drawn.
 */
#include "stage.h"

namespace engine {

Stage::Stage(Platform& platform)
    : platform_(platform),
      sceneLayer_(&root_.add<Group>()),
      overlayLayer_(&root_.add<Group>()),
      touches_(root_),
      scenes_(*sceneLayer_, clock_) {
    Text::lendMeasurer(this, &platform.textMeasurer());
    root_.keepRemovedIn(&graveyard_);
    root_.anchorX = root_.anchorY = 0;
    sceneLayer_->name = "scenes";
    overlayLayer_->name = "overlay";
}

Stage::~Stage() {
    graveyard_.flush();
    Text::endLoan(this);
}

void Stage::settle() {
    // Scene changes come first, so objects they remove go in this same flush.
    scenes_.applyPending();
    graveyard_.flush();
    nativeControls_.sync();
    dirty_ = true;
}

void Stage::touch(const TouchEvent& ev) {
    touches_.dispatch(ev);
    settle();
}

void Stage::wheel(Point p, double dx, double dy) {
    touches_.wheel(p, dx, dy);
    settle();
}

bool Stage::key(const KeyEvent& ev) {
    bool handled = onKey ? onKey(ev) : false;
    settle();
    return handled;
}

void Stage::tick(double wallMs) {
    clock_.tick(wallMs);
    settle();
}

void Stage::paint(Canvas& canvas) {
    render(root_, canvas, {0, 0, kWidth, kHeight});
    dirty_ = false;
}

// The caller must repaint the returned area: the new record replaces the old, so the next call
// won't report it again.
std::optional<Rect> Stage::takeDamage() {
    dirty_ = false;
    const Rect whole{0, 0, kWidth, kHeight};
    DrawList now = recordDraws(root_, whole);
    std::optional<Rect> area = whole;
    // The background is compared separately because recordDraws() gets only the tree.
    if (drawn_ && background == drawnBackground_) area = changedArea(*drawn_, now);
    drawn_ = std::move(now);
    drawnBackground_ = background;
    return area;
}

std::optional<double> Stage::msUntilNextTimer(double wallMs) const {
    auto due = clock_.nextTimerDue();
    if (!due) return std::nullopt;
    // An overdue timer gives 0: due at 500 with engine time 520 is not -20.
    return std::max(0.0, *due - clock_.engineTimeAt(wallMs));
}

}  // namespace engine
