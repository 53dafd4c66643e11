#pragma once

#include <string>

#include "stage.h"

namespace vornicweb {

// The stage's accessible tree as JSON for the page's off-screen ARIA mirror: each node's
// index, role, name, description, states and bounds (content units), and its children. The
// nodes are kept by index until the next call, so that the page can activate one.
std::string accessibleTreeJson(engine::Stage& stage);
// Activates the node of that index in the last tree (a screen reader's "activate"); false
// when it is gone.
bool activateAccessibleNode(engine::Stage& stage, int index);

}  // namespace vornicweb
