#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// Questions that share one picture: the question-image base name ("<id>_Q") of a question
// without a picture of its own, and the file (under dataImage/) of the question it shares.
std::optional<std::string> nameArray(std::string_view baseName);

}  // namespace app
