/*
 * Runs the note editor of a question and the marks that show whether it has a note or is hidden.
 * The store is the authority: readNotebook and storeNote are the ways in and out, and refreshMarks
 * redraws icon, outline and hidden mark from a note's text. While the editor is open, the icon may
 * follow unsaved text in the box, and leaving redraws it from the store. The editor's handlers
 * share one NoteMarks and reach the widgets through handles. Whether the save button is visible
 * doubles as the sign of an unsaved change.
 */
#include "lib/notebook/notebook.h"

#include <memory>
#include <utility>

#include "accessibility.h"
#include "easing.h"
#include "native_control.h"
#include "store_names.h"
#include "widgets/button.h"

namespace app {

namespace {

constexpr auto kNotes = ProgressStore::Table::Notes;

// A table that was missing is saved before its first use, so every reader and the editor go
// through here rather than to the store directly.
const json::object& readNotebook(App& app) {
    if (app.progress.wasMissing(kNotes)) app.progress.save(kNotes);
    return app.progress.notes();
}

// Two steps: the edit changes the table held by the store, and the save writes it out.
void storeNote(App& app, const std::string& id, const std::string& text) {
    setNote(app.progress.edit(kNotes), id, text);
    app.progress.save(kNotes);
}

// The outline over the note icon: a dark outline over a filled icon in dark mode, a white one
// in light mode; the plain outline where there is no note.
void drawOutline(App& app, NoteMarks& marks, bool noted) {
    auto* icon = marks.icon.get();
    auto* group = marks.group.get();
    // The outline copies the icon's place and size and is added to the group, so both must still
    // exist.
    if (!icon || !group) return;
    if (auto* old = marks.outline.get()) old->removeSelf();
    const bool light = app.g.isLightMode();
    // The white picture is used only for light mode with a note. The other three cases share the
    // plain one, which dark mode then tints: grey 0.2 over a noted icon, full white where there is
    // no note.
    auto& outline = group->add<engine::Image>(light && noted ? "lib/notebook/note000w.png" : "lib/notebook/note000.png",
                                              icon->x, icon->y, icon->width, icon->height);
    outline.name = "noteOutline";
    if (!light) outline.tint = noted ? engine::Color::grey(0.2) : engine::Color::grey(1);
    marks.outline = engine::Handle<engine::Image>(&outline);
}

// Without a note the filled icon disappears, but the outline is still drawn to mark the place.
void showIcon(App& app, NoteMarks& marks, bool noted) {
    if (auto* icon = marks.icon.get()) {
        icon->visible = noted;
        icon->alpha = app.g.isLightMode() ? 1 : 0.82;
    }
    drawOutline(app, marks, noted);
}

void drawHiddenMark(App& app, const NoteMarks& marks, bool hidden) {
    Globals& g = app.g;
    if (auto* old = g.forbiddenImage.get(); old && old->alpha >= 1) old->removeSelf();
    g.forbiddenImage.reset();
    auto* group = marks.group.get();
    // Called before the early return, so the listener also hears that there is no mark. It gets
    // true only when the note is hidden and the group still exists.
    if (marks.onHiddenMark) marks.onHiddenMark(hidden && group);
    if (!hidden || !group) return;
    auto& mark = group->add<engine::Image>("lib/notebook/forbidden.png", marks.hiddenMarkX, marks.y, 14, 14);
    mark.name = "hiddenMark";
    g.forbiddenImage = engine::Handle<engine::Image>(&mark);
}

// An empty text means no note. A hidden question shows both the icon and the hidden mark, because
// the hiding is kept in the note's text.
void refreshMarks(App& app, NoteMarks& marks, const std::string& note) {
    showIcon(app, marks, !note.empty());
    drawHiddenMark(app, marks, isHiddenNote(note));
}

}  // namespace

// Draws the marks without opening the editor, working on the caller's own NoteMarks.
void checkNotebook(App& app, const std::string& id, NoteMarks& marks) {
    refreshMarks(app, marks, noteOf(readNotebook(app), id));
}

// Only one editor is open at a time, so an earlier one is removed first. The marks are copied into
// shared storage: an outline drawn by one handler is then the one the next handler replaces.
engine::Group& addNotebook(App& app, const std::string& id, const NoteMarks& givenMarks) {
    Globals& g = app.g;
    if (auto* old = g.notebookGroup.get()) old->removeSelf();
    const std::string note = noteOf(readNotebook(app), id);
    auto marks = std::make_shared<NoteMarks>(givenMarks);

    auto& editor = app.stage.overlayLayer().add<engine::Group>();
    editor.name = "notebook";
    // A dialog to a screen reader: the quiz beneath is out of its reach while it is open.
    engine::label(editor, engine::Role::Dialog, "筆記本");
    g.notebookGroup = engine::Handle<engine::Group>(&editor);
    engine::Handle<engine::Group> editorHandle(&editor);

    auto& dim = editor.add<engine::RectShape>(160, 240, 1200, 1200);
    dim.fill = engine::Color::grey(0, 0.45);
    dim.hitTestable = true;
    dim.name = "notebookDim";
    engine::label(dim, engine::Role::Button, "關閉筆記本");

    const double panelTop = 116 + g.topBgY0;
    // The frame is 36 + 170 + 6 = 212 units high: the title band, the writing area and a rim below
    // it.
    const double bandH = 36, areaH = 170, panelW = 290;
    auto& panel = editor.add<engine::Group>();
    panel.name = "notebookPanel";
    auto& frame = panel.add<engine::RoundedRect>(160, panelTop, panelW, bandH + areaH + 6, 8);
    frame.anchorY = 0;
    frame.fill = g.theme();
    frame.hitTestable = true;
    // Takes touches on the panel itself; if they reached the dimmed screen behind, lifting the
    // finger there could close the editor.
    frame.onTouch = [](const engine::TouchEvent&) { return true; };
    engine::hideFromReaders(frame);
    auto& title = panel.add<engine::Text>("筆記本", 160, panelTop + bandH / 2, engine::TextStyle{engine::Font::SystemBold, 17});
    title.color = {1, 1, 1, 1};
    auto& area = panel.add<engine::RectShape>(160, panelTop + bandH, panelW - 6, areaH);
    area.anchorY = 0;
    area.fill = {1, 1, 1, 1};
    // Inset by 2 units on each side of the white area: that is 284 wide and starts at x 18, the
    // box is 280 wide and starts at 20.
    auto& box = panel.add<engine::TextBox>(app.stage.nativeControls(),
                                           engine::Rect{160 - (panelW - 6) / 2 + 2, panelTop + bandH + 2, panelW - 10, areaH - 4},
                                           true);
    box.name = "noteBox";
    engine::label(box, engine::Role::TextInput, "筆記內容");
    box.setFontSize(16);
    box.setText(note);
    engine::Handle<engine::TextBox> boxHandle(&box);

    const engine::Color white{1, 1, 1, 1};
    auto textButton = [&](const std::string& label, double x, const std::string& name) -> engine::Button& {
        auto& b = panel.add<engine::Button>(engine::Button::Options{
            .x = x, .y = panelTop + bandH / 2, .width = 56, .height = bandH - 6, .label = label,
            .labelStyle = {engine::Font::SystemBold, 15}, .shape = engine::Button::Shape::RoundedRect, .cornerRadius = 6,
            .normal = {{0, 0, 0, 0}, {0, 0, 0, 0}, white, ""}, .pressed = {{1, 1, 1, 0.25}, {0, 0, 0, 0}, white, ""}});
        b.name = name;
        // Both buttons begin hidden and appear when editing gives them something to do.
        b.visible = false;
        return b;
    };
    auto& save = textButton("儲存", 160 + panelW / 2 - 34, "noteSave");
    auto& erase = textButton("刪除", 160 - panelW / 2 + 34, "noteDelete");
    engine::Handle<engine::Button> saveH(&save), eraseH(&erase);

    // The frame ends 22 units above this centre, and half the button's height is 14, which leaves
    // a gap of 8.
    const double hideY = panelTop + bandH + areaH + 6 + 22;
    auto& hide = panel.add<engine::Button>(engine::Button::Options{
        .x = 160, .y = hideY, .width = 96, .height = 28, .label = "隱藏本題", .labelStyle = {engine::Font::SystemBold, 14},
        .shape = engine::Button::Shape::RoundedRect, .cornerRadius = 14,
        .normal = {g.theme(), {0, 0, 0, 0}, white, ""}, .pressed = {g.theme().scaled(0.8), {0, 0, 0, 0}, white, ""}});
    hide.name = "noteHide";
    // Only the label fades: the button stays solid over whatever lies behind the panel.
    hide.label().alpha = isHiddenNote(note) ? 1 : 0.5;
    engine::Handle<engine::Button> hideH(&hide);

    // Raised while the keyboard is up, so that the writing area stays above it.
    auto raised = std::make_shared<bool>(false);
    engine::Handle<engine::Group> panelH(&panel);
    // Asking for the position the panel already has or is moving to does nothing, so several
    // handlers may call this without restarting the move.
    auto slide = [&app, panelH, raised](bool up) {
        auto* p = panelH.get();
        if (!p || *raised == up) return;
        *raised = up;
        app.stage.clock().cancelTransitionsOf(*p);
        app.stage.clock().transition(*p, {.y = up ? -82.0 : 0.0, .timeMs = 85});
    };
    // Text left unsaved is dropped, so the marks go back to what is stored (the icon may
    // have followed the box while it was edited).
    auto leave = [&app, id, marks, boxHandle] {
        // Focus goes first because the end of editing can set the icon from the unsaved text. The
        // refresh after it has the last word.
        if (auto* b = boxHandle.get()) b->setFocus(false);
        refreshMarks(app, *marks, noteOf(readNotebook(app), id));
    };
    // leave runs while the box still exists, and only then is the editor removed. Clearing
    // onCloseNotebook stops a later caller from running it for a closed editor.
    auto close = [&app, editorHandle, leave] {
        leave();
        if (auto* e = editorHandle.get()) e->removeSelf();
        app.g.notebookGroup.reset();
        app.g.onCloseNotebook = nullptr;
    };
    // This is leave, not close: it drops the focus and restores the marks but does not remove the
    // editor's group.
    g.onCloseNotebook = leave;
    // Lifting a finger on the dimmed screen closes the editor, unless a change waits to be saved.
    dim.onTouch = [saveH, close](const engine::TouchEvent& ev) {
        if (ev.phase == engine::TouchPhase::Ended) {
            auto* s = saveH.get();
            // A visible save button means a change is waiting, and then the touch is taken without
            // closing.
            if (s && !s->visible) close();
        }
        return true;
    };

    // The focus the editor gives an empty note on opening is no edit yet: "刪除" waits.
    auto openingFocus = std::make_shared<bool>(note.empty());
    box.onEditingBegan = [slide, eraseH, openingFocus] {
        slide(true);
        // exchange returns the old flag and clears it, so only one focus is skipped. With an empty
        // note the first focus returns here and the second shows the button; with an existing note
        // the first one shows it.
        if (std::exchange(*openingFocus, false)) return;
        if (auto* e = eraseH.get()) e->visible = true;
    };
    box.onTextChanged = [saveH, eraseH](const std::string&) {
        if (auto* s = saveH.get()) s->visible = true;
        if (auto* e = eraseH.get()) e->visible = true;
    };
    box.onEditingEnded = [&app, marks, boxHandle] {
        auto* b = boxHandle.get();
        if (!b) return;
        // Follows the text in the box, stored or not. The hidden mark is left as it was.
        showIcon(app, *marks, !b->text().empty());
    };
    // The text is read once and used for the store, the label and the marks, so they agree. The
    // marks are redrawn last, after losing focus may have drawn the icon too.
    save.onRelease = [&app, id, marks, boxHandle, saveH, eraseH, hideH, slide](const engine::TouchEvent&) {
        auto* b = boxHandle.get();
        if (!b) return;
        const std::string text = b->text();
        storeNote(app, id, text);
        if (auto* s = saveH.get()) s->visible = false;
        if (auto* e = eraseH.get()) e->visible = false;
        if (auto* h = hideH.get()) h->label().alpha = isHiddenNote(text) ? 1 : 0.5;
        b->setFocus(false);
        slide(false);
        refreshMarks(app, *marks, text);
    };
    // Only empties the box; the stored note stays until save is pressed. The buttons are set after
    // setText, so they end in this state even if the change also reaches onTextChanged.
    erase.onRelease = [boxHandle, saveH, eraseH](const engine::TouchEvent&) {
        if (auto* b = boxHandle.get()) b->setText("");
        if (auto* s = saveH.get()) s->visible = true;
        if (auto* e = eraseH.get()) e->visible = false;
    };
    hide.onRelease = [&app, id, marks, boxHandle, hideH](const engine::TouchEvent&) {
        auto* b = boxHandle.get();
        if (!b) return;
        // Toggles the text in the box, not the stored note, so typing that was not yet saved is
        // stored along with it. Unlike erase, this takes effect at once.
        const std::string text = toggledHidden(b->text());
        b->setText(text);
        storeNote(app, id, text);
        if (auto* h = hideH.get()) h->label().alpha = isHiddenNote(text) ? 1 : 0.5;
        refreshMarks(app, *marks, text);
    };

    editor.alpha = 0;
    app.stage.clock().transition(editor, {.alpha = 1.0, .timeMs = 10});
    // An empty note opens ready for typing. The panel is raised before the focus, so the slide in
    // onEditingBegan finds it up and does nothing.
    if (note.empty()) {
        slide(true);
        box.setFocus(true);
    }
    return editor;
}

}  // namespace app
