/*
 * Builds the page where a theme colour or a star icon set is chosen. Data runs from the star total
 * to the count of unlocked items, and from there to two blocks: the open items, then the locked
 * rest. A tap on an open item stores the choice and moves on to the setting scene. The list, the
 * star type and the scroll view are members that the item drawing reads, so create has to fill
 * them before it lays out the first block.
 */
#include "scenes/UI_setting1/ui_setting1.h"

#include "accessibility.h"
#include "image_names.h"
#include "lib/btn/btn.h"
#include "lib/rewards/star_total.h"
#include "lib/store/key_store.h"
#include "main/theme_colour.h"
#include "main/top_bar.h"
#include "scenes/look.h"
#include "widgets/button.h"
#include "store_names.h"

namespace app {

namespace {
constexpr int kPerRow = 5;
// Five columns at this pitch take 280 of the frame's 300, so a change here has to keep kPerRow *
// kPitch within kFrameWidth.
constexpr double kPitch = 56;
constexpr double kFrameWidth = 300;
constexpr double kFrameEdge = 14;
constexpr double kRowOpen = 58;    // a row of items that can be chosen
constexpr double kRowLocked = 76;  // a row of locked items, with the price under each
constexpr double kItemSize = 38;
}  // namespace

void UISetting1::create(engine::Group& view) {
    Globals& g = app_.g;
    g.previousPage = "setting";
    list_ = appearanceListFor(g.UI_settingSelect);
    starType_ = storedStarType(app_.keys.readNumber(keys::kStarType));
    const AppearanceListInfo& info = appearanceListInfo(list_);
    app_.stage.background = pageColour(g);

    double top = g.topBgY0 + g.topBgY;
    double bottom = engine::Stage::kHeight - g.bottomHeight;
    scroll_ = &view.add<engine::ScrollView>(
        app_.stage.clock(), engine::ScrollView::Options{.x = 0, .y = top, .width = engine::Stage::kWidth, .height = bottom - top});

    double total = readStarTotal();
    // Items are numbered from 1, so the first `open` of them are the unlocked ones and the locked
    // block starts at open + 1. With nothing unlocked the first block is empty and addBlock hands
    // y back unchanged; with everything unlocked neither the caption nor the second block is
    // drawn.
    int open = unlockedCount(list_, total);
    double y = addBlock(1, open, 16, false);
    if (open < info.items) {
        auto& caption = scroll_->content().add<engine::Text>(info.lockedCaption, 160, y + 22,
                                                             engine::TextStyle{engine::Font::SystemBold, 14});
        caption.color = lookFor(g).faintInk;
        caption.name = "lockedCaption";
        y = addBlock(open + 1, info.items, y + 42, true);
    }
    scroll_->setScrollHeight(y + 24);

    addTopBar(app_, info.title, 160, view);
    // The dereference relies on previousPage having been set at the top of create, since it is
    // read when the button is pressed and not now.
    backBtn(app_, [this] { app_.gotoScene(*app_.g.previousPage); }, view);
    addStarTotal(view, total);
}

// The tables are handed over as a loading function, so starTotal asks for them by name; the reward
// stars come from their own key and are passed in as a number.
double UISetting1::readStarTotal() {
    const Globals& g = app_.g;
    return starTotal(
        g.input_level0ccc, [this](const std::string& name) { return app_.tables.load(name); },
        app_.keys.readNumberOr0(keys::kRewardStarNum));
}

void UISetting1::addStarTotal(engine::Group& view, double total) {
    const Globals& g = app_.g;
    double cy = g.topBgY0 + g.topBgY / 2;
    auto& figure = view.add<engine::Text>(formatNumber(total), engine::Stage::kWidth - 10, cy,
                                          engine::TextStyle{engine::Font::SystemBold, 15});
    // Anchored at its right end, the figure grows to the left. The star icon is therefore placed
    // from the measured width, and the text and font have to be set before that.
    figure.anchorX = 1;
    figure.color = {1, 1, 1, 1};
    figure.name = "starTotal";
    engine::label(figure, engine::Role::StaticText, "共有 " + formatNumber(total) + " 顆星");
    double side = 18;
    view.add<engine::Image>("images/star1.png", figure.x - figure.contentWidth() - 4 - side / 2, cy, side, side).name =
        "starTotalIcon";
}

double UISetting1::addBlock(int first, int last, double y, bool locked) {
    // Both ends count: items 4 to 10 are 10 - 4 + 1 = 7 items.
    int count = last - first + 1;
    if (count <= 0) return y;
    // Rounds up, so that a part-filled row gets its full height: 7 items give (7 + 4) / 5 = 2
    // rows. Open, these make middle 2 * 58 + 8 = 124, and the block ends at y + 2 * 14 + 124 = y +
    // 152.
    int rows = (count + kPerRow - 1) / kPerRow;
    double rowH = locked ? kRowLocked : kRowOpen;
    double middle = rows * rowH + 8;
    engine::Group& content = scroll_->content();
    // The frame is light art tinted with the page grey, as the page itself is.
    engine::Color tint = engine::Color::grey(app_.g.mainBgColor);
    auto piece = [&](const char* image, double top, double height) {
        auto& img = content.add<engine::Image>(image, 160, top, kFrameWidth, height);
        img.anchorY = 0;
        img.tint = tint;
        img.name = locked ? "frame:locked" : "frame:open";
    };
    piece("images/框1.png", y, kFrameEdge);
    piece("images/框2.png", y + kFrameEdge, middle);
    piece("images/框3.png", y + kFrameEdge + middle, kFrameEdge);

    double rowTop = y + kFrameEdge + 4;
    for (int i = 0; i < count; ++i) {
        int col = i % kPerRow, row = i / kPerRow;
        // Columns are centred on 160: column 0 lies at 160 - 2 * 56 = 48 and column 4 at 272. A
        // short last row fills from the left.
        double cx = 160 + (col - (kPerRow - 1) / 2.0) * kPitch;
        // Both kinds of row put the item 29 below the row's top; the 18 that a locked row has
        // extra is left underneath for the price.
        double cy = rowTop + row * rowH + (locked ? kRowOpen / 2 : rowH / 2);
        addItem(first + i, cx, cy, locked);
    }
    return y + 2 * kFrameEdge + middle;
}

void UISetting1::addItem(int item, double x, double y, bool locked) {
    const Globals& g = app_.g;
    engine::Group& content = scroll_->content();
    if (list_ == AppearanceList::Palette) {
        // Items count from 1, the palette from 0.
        const Rgb& c = themePalette()[static_cast<size_t>(item - 1)];
        auto& disc = content.add<engine::Circle>(x, y, kItemSize / 2);
        disc.fill = {c[0], c[1], c[2], 1};
        disc.alpha = locked ? 0.3 : 1;
        disc.name = "colour" + std::to_string(item);
    } else {
        auto& icon = content.add<engine::Image>(starImage(starTypeForIconSet(item)), x, y, kItemSize, kItemSize);
        icon.greyscale = locked;
        icon.alpha = locked ? 0.35 : 1;
        icon.name = "iconSet" + std::to_string(item);
    }
    if (isCurrent(item)) {
        content.add<engine::Image>("images/ui_select.png", x, y, kItemSize + 14, kItemSize + 14).name = "currentRing";
    }
    if (locked) {
        auto& price = content.add<engine::Text>(formatNumber(unlockPrice(list_, item)), x + 7, y + kItemSize / 2 + 12,
                                                engine::TextStyle{engine::Font::System, 11});
        price.color = lookFor(g).faintInk;
        price.name = "price";
        // The label names the item along with its price, because the button that carries the name
        // of an open item is hidden for a locked one.
        engine::label(price, engine::Role::StaticText,
                      itemSpeech(item) + "，需要 " + formatNumber(unlockPrice(list_, item)) + " 顆星解鎖");
        double side = 11;
        content.add<engine::Image>("images/star1.png", price.x - price.contentWidth() / 2 - 2 - side / 2, price.y, side,
                                   side);
    }

    // The button has no colours of its own and is added last, so it lies over the art it serves.
    // At 52 wide on a pitch of 56 it leaves 4 between neighbours.
    auto& tap = content.add<engine::Button>(engine::Button::Options{
        .x = x, .y = y, .width = kPitch - 4, .height = kPitch - 4, .normal = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, ""},
        .pressed = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, ""}});
    tap.name = "choose" + std::to_string(item);
    engine::label(tap, engine::Role::Button, itemSpeech(item));
    tap.accessibility().selected = isCurrent(item);
    if (isCurrent(item)) tap.accessibility().description = "使用中";
    if (locked) {
        tap.visible = false;
        tap.enabled = false;
        return;
    }
    tap.onRelease = [this, item](const engine::TouchEvent&) { choose(item); };
}

std::string UISetting1::itemSpeech(int item) const {
    return (list_ == AppearanceList::Palette ? "主題顏色 " : "星星圖示 ") + std::to_string(item);
}

bool UISetting1::isCurrent(int item) const {
    const Globals& g = app_.g;
    // The colour in use is looked up from the live globals, while the icon set is compared with
    // the star type that create read from the key store.
    if (list_ == AppearanceList::Palette) return paletteItemOf({g.rgb1, g.rgb2, g.rgb3}) == item;
    return starType_ == starTypeForIconSet(item);
}

void UISetting1::choose(int item) {
    Globals& g = app_.g;
    if (list_ == AppearanceList::Palette) {
        const Rgb& c = themePalette()[static_cast<size_t>(item - 1)];
        // The globals take the colour before the scene changes, so the next screen can already
        // draw with it; the save keeps it for later runs. The star type goes to the key store
        // alone, and starType_ keeps its old value because this screen is being left.
        applyThemeColour(g, c);
        saveThemeColour(app_.tables, c);
    } else {
        app_.keys.write(keys::kStarType, std::to_string(starTypeForIconSet(item)));
    }
    app_.gotoScene("setting");
}

}  // namespace app
