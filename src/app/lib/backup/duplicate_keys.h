#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// The first key that one JSON object of the text names twice, or nothing. A table decoded
// the usual way keeps only one of them, so a check of the decoded table cannot see it.
// Nothing, too, for text that does not decode: the decoder says so itself.
std::optional<std::string> firstDuplicateKey(std::string_view text);

}  // namespace app
