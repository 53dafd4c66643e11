#pragma once

#include <optional>
#include <string>

#include "app_context.h"
#include "store_names.h"

namespace app {

inline constexpr const char* kDownloadedQuestionsFile = tables::kDownloadedQuestions;
// The download lands here first; only a body that is an update object replaces the file
// the paper list reads.
inline constexpr const char* kDownloadingQuestionsFile = tables::kDownloadingQuestions;

// Whether the update is due: the time since the last download, taken without sign (a clock
// set back counts too), is more than a day, or more than 10 seconds on the Windows build.
bool questionUpdateDue(double nowSeconds, double lastDownloadSeconds, bool windowsBuild);

// The update's address under a content server's base address, or nothing without one.
std::optional<std::string> questionUpdateUrl(const std::string& contentServer);

// An update body is a JSON object (question id -> replaced fields).
bool isQuestionUpdate(const std::string& body);

// What the update download may take: a body of at most the build's cap (well above the
// shipped banks' 2.5 MB), of a JSON or plain-text content type.
engine::DownloadOptions questionUpdateLimits();

// Run once at start-up: downloads "downloadedQuestions.json" when the update is due and
// records the time in key file "lastDownloadTime" once a valid update is stored. Start-up
// does not wait for it; the result arrives through the platform's download callbacks, which
// use the App, so it must outlive the download.
void checkQuestionUpdate(App& app);

}  // namespace app
