#include "question_update.h"

#include <cmath>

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
        auto body = p.readDocument(kDownloadingQuestionsFile);
        if (!body || !isQuestionUpdate(*body)) {
            p.log("Network error - download failed: the response is not a question update");
            return;
        }
        if (!p.writeDocument(kDownloadedQuestionsFile, *body)) {
            p.log("Network error - download failed: could not store " + std::string(kDownloadedQuestionsFile));
            return;
        }
        p.log("Successfully downloaded");
        app.keys.write("lastDownloadTime", std::floor(p.nowMs() / 1000));
    };
    app.platform.download(*url, kDownloadingQuestionsFile, std::move(cb));
}

}  // namespace app
