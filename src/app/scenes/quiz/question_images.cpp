/*
 * Finds the picture belonging to a question and works out the size to draw it at. File names are
 * built from the question id and tried through the caller's exists function, so no file is opened
 * here.
 */
#include "scenes/quiz/question_images.h"

#include "dataImage/same_image.h"

namespace app::quiz {

std::optional<std::string> findQuestionImage(ImageKind kind, const std::string& id,
                                             const std::function<bool(const std::string&)>& exists, char letter) {
    if (id.empty()) return std::nullopt;
    std::string base;
    switch (kind) {
        case ImageKind::Question: base = id + "_Q"; break;
        case ImageKind::Figure: base = id; break;
        case ImageKind::Option: base = id + "_" + std::string(1, letter); break;
        case ImageKind::Explanation: {
            // An explanation has a single possible name, so it skips both the list of extensions
            // and the alias lookup.
            std::string only = "dataImage/" + id + "_DDD.PNG";
            return exists(only) ? std::optional<std::string>(only) : std::nullopt;
        }
    }
    for (const char* ext : {".PNG", ".png", ".jpg"}) {
        std::string path = "dataImage/" + base + ext;
        if (exists(path)) return path;
    }
    if (kind == ImageKind::Option) return std::nullopt;
    // Reached only when no direct name exists. The alias brings its own extension, and its file
    // must exist as well.
    if (auto alias = nameArray(base)) {
        std::string path = "dataImage/" + *alias;
        if (exists(path)) return path;
    }
    return std::nullopt;
}

engine::Size fittedImageSize(engine::Size px, double pixelsPerUnit, double maxW, double maxH, double aspect) {
    double w = px.w / pixelsPerUnit;
    double h = px.h / pixelsPerUnit;
    if (w > maxW) {
        // h is scaled before w is overwritten, since the ratio needs the old width: 300 by 150
        // under a maxW of 150 becomes 150 by 75.
        h = h * maxW / w;
        w = maxW;
    } else if (h > maxH) {
        w = w * maxH / h;
        h = maxH;
    }
    return {w, h * aspect};
}

}  // namespace app::quiz
