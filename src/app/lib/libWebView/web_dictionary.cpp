/*
 * Turns a piece of text into the address of an online dictionary's page and shows that page above
 * the current screen. webDictionary drives the path: it encodes the text, reads the stored choice
 * and language, has dictionaryAddress build the address and hands it to openPageOverlay. When
 * there is no address, no overlay opens. The open overlay is held in formGroup, and opening
 * another removes the one held there first.
 */
#include "lib/libWebView/web_dictionary.h"

#include "build_settings.h"
#include "native_control.h"
#include "store_names.h"
#include "widgets/button.h"

namespace app {

std::optional<std::string> urlEncode(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Three bytes for each input byte is enough except for line feeds, which take six; the string
    // then grows by itself.
    out.reserve(text->size() * 3);
    for (char ch : *text) {
        // Bytes from 0x80 up are negative where char is signed, and the shift below would then
        // index before the hex table. As unsigned, 0xC3 gives digits 12 and 3, so "%C3".
        auto c = static_cast<unsigned char>(ch);
        if (c == '\n') {
            out += "%0D%0A";
        } else if (c == ' ') {
            out += '+';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::optional<std::string> dictionaryAddress(std::string encoded, int choice, bool simplified,
                                             const std::array<std::string, 5>& bases) {
    // Must precede the phrase test, or a word selected with its trailing space, such as "word+",
    // would count as a phrase.
    if (!encoded.empty() && encoded.back() == '+') encoded.pop_back();
    // The search starts at index 2: "in+it" has its "+" there and becomes choice 5, while "I+am"
    // has it at index 1 and keeps the choice. Only the local copy changes, so a phrase leaves the
    // stored choice alone.
    if (encoded.size() > 3 && encoded.find('+', 2) != std::string::npos) choice = 5;
    switch (choice) {
        case 1:
            return bases[0] +
                   (simplified ? "/zht/%E8%A9%9E%E5%85%B8/%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B0%A1%E9%AB%94/direct/"
                               : "/zht/%E6%90%9C%E7%B4%A2/%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B9%81%E9%AB%94/direct/") +
                   "?q=" + encoded;
        case 2:
            return bases[1] + (simplified ? "/" : "/big5/") + encoded;
        case 3:
            return bases[2] + "/search?p=" + encoded;
        case 4:
            return bases[3] + "/definition/english/" + encoded;
        case 5:
            return bases[4] + (simplified ? "/?hl=zh-CN#en/zh-CN/" : "/?hl=zh-TW#en/zh-TW/") + encoded;
        default:
            return std::nullopt;
    }
}

void webDictionary(App& app, const std::string& text) {
    std::string encoded = urlEncode(text).value_or("");
    // The cast drops any fraction, so a stored 2.7 selects dictionary 2.
    int choice = static_cast<int>(app.keys.readNumberOr0(keys::kSelectDic));
    if (choice == 0) {
        choice = 1;
        app.keys.write(keys::kSelectDic, 1.0);
    }
    bool simplified = app.keys.readNumberOr0(keys::kLanguage) == 1;
    std::array<std::string, 5> bases;
    for (size_t i = 0; i < bases.size(); ++i) bases[i] = build::kDictionaryBases[i];
    if (auto url = dictionaryAddress(encoded, choice, simplified, bases)) openPageOverlay(app, *url);
}

void openPageOverlay(App& app, const std::string& url) {
    Globals& g = app.g;
    if (auto* old = g.formGroup.get()) old->removeSelf();
    auto& layer = app.stage.overlayLayer().add<engine::Group>();
    layer.name = "pageOverlay";
    // Held as the quiz's overlay: the back key closes it, and the quiz's bottom buttons wait.
    g.formGroup = engine::Handle<engine::Group>(&layer);
    // Nothing beneath the page reacts while it is open.
    auto& shield = layer.add<engine::RectShape>(160, 240, 400, 600);
    shield.fill = {0, 0, 0, 0.01};
    shield.hitTestable = true;
    shield.onTouch = [](const engine::TouchEvent&) { return true; };
    double barH = 50;
    double top = g.topBgY0;
    // Top edge of the close bar, which stands on the bottom band; the web page fills the space
    // between top and this line.
    double bottom = engine::Stage::kHeight - g.bottomHeight - barH;
    auto& page = layer.add<engine::WebPage>(app.stage.nativeControls(), engine::Rect{0, top, engine::Stage::kWidth, bottom - top});
    page.load(url);
    engine::Color white{1, 1, 1, 1};
    auto& close = layer.add<engine::Button>(engine::Button::Options{
        .x = 0, .y = bottom, .anchorX = 0, .anchorY = 0, .width = engine::Stage::kWidth, .height = barH,
        .label = "返 回", .labelStyle = {engine::Font::SystemBold, 16}, .shape = engine::Button::Shape::Rect,
        .normal = {g.theme(), {0, 0, 0, 0}, white, ""}, .pressed = {g.theme().scaled(0.8), {0, 0, 0, 0}, white, ""}});
    close.name = "closePage";
    close.onRelease = [&layer](const engine::TouchEvent&) { layer.removeSelf(); };
}

}  // namespace app
