#pragma once

#include <functional>
#include <string>

#include "app_context.h"
#include "native_control.h"

namespace app::libWebView {

// The dictionary chooser: a full page just right of the web page, titled "選擇字典", whose
// five rows open the looked-up text in another dictionary and store the choice.
class DictionaryChooser : public engine::Group {
public:
    DictionaryChooser(App& app, std::string encoded, engine::Handle<engine::WebPage> page,
                      std::function<void()> onBack);
    // Puts the highlight on the row the stored choice names (none for any other value).
    void highlightStored();

private:
    void choose(int dictionary);

    App& app_;
    std::string encoded_;
    engine::Handle<engine::WebPage> page_;
    std::function<void()> onBack_;
    engine::RectShape* highlight_ = nullptr;
    double listTop_ = 0;
    double rowH_ = 0;
};

}  // namespace app::libWebView
