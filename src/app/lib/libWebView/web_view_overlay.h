#pragma once

#include <string>

#include "app_context.h"

// The web view overlay of the online dictionary: a toolbar (back, forward, dictionaries,
// reload, close) over a web page, and a dictionary chooser that slides in from the right.
// It lies above every scene until its close button is pressed or the next look-up replaces
// it; the back key leaves it alone and acts on the screen beneath.
namespace app::libWebView {

// Opens `url`; `encoded` is the looked-up text as sent, which the chooser opens in another
// dictionary.
void show(App& app, const std::string& url, const std::string& encoded);

// Sets isHeartPress and clears it after `ms`.
void guardTouches(App& app, double ms);

}  // namespace app::libWebView

namespace app {

// A page over the quiz held in formGroup (so the back key closes it and the quiz's bottom
// buttons wait): a web view above a bar of 50 units, the bar either one "返 回" button or back,
// "返 回" and forward. Opening one closes the one before.
struct PageOverlayOptions {
    bool historyButtons = false;
    // The bar at the very bottom of the screen, over the bottom band; otherwise above it.
    bool overBottomBand = false;
};
void openPageOverlay(App& app, const std::string& url, PageOverlayOptions options = {});

}  // namespace app
