#pragma once

#include <functional>
#include <optional>
#include <string>

#include "geometry.h"

namespace app::quiz {

// The image files of a question, by its id: the first name that exists wins.
enum class ImageKind { Question, Figure, Option, Explanation };
// `exists` answers for a path under the resource folder; `letter` is the option's own letter.
std::optional<std::string> findQuestionImage(ImageKind kind, const std::string& id,
                                             const std::function<bool(const std::string&)>& exists,
                                             char letter = 'A');

// The size an image is drawn at, in content units: its pixels divided by `pixelsPerUnit`,
// shrunk to fit the box (width first, then height), the height then stretched by the aspect
// factor.
engine::Size fittedImageSize(engine::Size pixels, double pixelsPerUnit, double maxW, double maxH, double aspect);

}  // namespace app::quiz
