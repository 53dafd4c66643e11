#include "dataImage/same_image.h"

#include <array>
#include <utility>

#include "dataImage/shared_images_table.h"

namespace app {

namespace {
// The follow-up question of the park sign reads the same sign.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> kShared{{
    {"e5_110_12_Q", "e5_110_11_Q.png"},
}};
}  // namespace

std::optional<std::string> nameArray(std::string_view baseName) {
    for (const auto& [key, file] : kShared) {
        if (key == baseName) return std::string(file);
    }
    for (const auto& [key, file] : kPaperSharedImages) {
        if (key == baseName) return std::string(file);
    }
    return std::nullopt;
}

}  // namespace app
