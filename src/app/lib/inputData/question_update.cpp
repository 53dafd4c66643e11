#include "question_update.h"

#include <cmath>

#include "build_settings.h"

namespace app {

bool questionUpdateDue(double nowSeconds, double lastDownloadSeconds, bool windowsBuild) {
    return std::fabs(nowSeconds - lastDownloadSeconds) > (windowsBuild ? 10.0 : 86400.0);
}

std::optional<std::string> questionUpdateUrl(const std::string& contentServer) {
    if (contentServer.empty()) return std::nullopt;
    // A base address written without its closing slash still means the folder.
    std::string base = contentServer.back() == '/' ? contentServer : contentServer + "/";
    return base + "Tolvaren" + "/question.json";
}

bool isQuestionUpdate(const std::string& body) {
    auto v = parseJson(body);
    return v && v->is_object();
}

engine::DownloadOptions questionUpdateLimits() {
    engine::DownloadOptions o;
    o.maxBytes = build::kUpdateMaxBytes;
    o.contentTypes = {"application/json", "text/json", "text/plain"};
    return o;
}

void checkQuestionUpdate(App& app) {
    // A stored time that is not a number counts as never downloaded.
    double last = app.keys.readNumberOr0("lastDownloadTime");
    double now = std::floor(app.platform.nowMs() / 1000);
    if (!questionUpdateDue(now, last, app.isWindowsBuild())) return;

    auto url = questionUpdateUrl(app.options.contentServer);
    if (!url) {
        app.platform.log("No content server set - question update skipped");
        return;
    }

    engine::DownloadCallbacks cb;
    cb.onBegan = [&app] { app.platform.log("Progress Phase: began"); };
    cb.onComplete = [&app](bool ok, const std::string& error) {
        engine::Platform& p = app.platform;
        if (!ok) {
            p.log("Network error - download failed: " + error);
            return;
        }
        // The body is read once from disk and checked; the decoded tree is gone before the
        // body is stored, so at most the text and one tree are held at a time.
        auto body = p.readDocument(kDownloadingQuestionsFile, static_cast<std::size_t>(build::kUpdateMaxBytes));
        bool usable = body && isQuestionUpdate(*body);
        // Checked, the temporary file has served; it goes whether the body is used or not.
        p.removeDocument(kDownloadingQuestionsFile);
        if (!usable) {
            p.log("Network error - download failed: the response is not a question update");
            return;
        }
        // A failed store (a full disk) leaves the previous update and the time of the last
        // download as they were, so the next launch tries again.
        if (!p.writeDocument(kDownloadedQuestionsFile, *body)) {
            p.log("Network error - download failed: could not store " + std::string(kDownloadedQuestionsFile));
            return;
        }
        p.log("Successfully downloaded");
        app.keys.write("lastDownloadTime", std::floor(p.nowMs() / 1000));
    };
    app.platform.download(*url, kDownloadingQuestionsFile, questionUpdateLimits(), std::move(cb));
}

}  // namespace app
