#pragma once

#include <functional>
#include <string>

#include "app_context.h"
#include "lib/notebook/notebook_rules.h"

namespace app {

// The notebook's marks of the shown question in the quiz's info strip: the note icon (the
// quiz draws it), the outline over it and the hidden-question mark, all in one group.
struct NoteMarks {
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> outline;
    engine::Handle<engine::Group> group;
    double hiddenMarkX = 0;
    double y = 0;
    // Told whether the hidden-question mark shows, each time it is drawn or taken away, so
    // that what stands beside it can make room.
    std::function<void(bool hidden)> onHiddenMark;
};

// Brings the note icon, the outline and the hidden-question mark of the question up to date.
// Creates "notebook.json" as an empty object when it is missing.
void checkNotebook(App& app, const std::string& id, NoteMarks& marks);

// Opens the notebook editor ("筆記本") of the question over everything; held in notebookGroup,
// which the back key closes.
engine::Group& addNotebook(App& app, const std::string& id, const NoteMarks& marks);

}  // namespace app
