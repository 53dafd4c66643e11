#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform.h"

namespace app {

// The files that hold what a user has earned and chosen: the progress tables (stars,
// favourites, notes, quiz records, completion figures), the settings key files and the usage
// figures, as the progress names list them. These are what snapshots keep and what an
// archive moves between machines.

// A JSON table among them (a file whose text must decode).
bool isProgressTable(const std::string& name);
// Any file among them: a name of the fixed list, or a category's "_starCount.json" whose
// code is one the app writes.
bool isProgressFile(const std::string& name);
// The fixed names, and every category's completion file now in the documents folder.
std::vector<std::string> progressFileNames(const engine::Platform& platform);
// The largest text read for the file: the stores' own caps.
std::size_t progressReadCap(const std::string& name);

// Whether stored text can be read at all: a table decodes, a key file is short. What the
// start-up recovery and the snapshots go by.
bool readableProgress(const std::string& name, const std::string& text);
// Why the text is not what the app itself would store in that file (kind, range, entries,
// bytes), in words that name the file, or empty. What an archive from outside is held to.
std::string progressFault(const std::string& name, const std::string& text);

// The readable progress files now in the documents folder, by name. A table that does not
// decode is left out (its last sound copy stays in the older snapshots).
// Files already read this run by name: the text when it decodes, nothing when it is missing or
// does not decode (then it is left out). They are neither read nor parsed again.
using KnownProgress = std::map<std::string, std::optional<std::string>>;
std::map<std::string, std::string> collectProgress(const engine::Platform& platform, KnownProgress known = {});

}  // namespace app
