#pragma once

#include "platform.h"

namespace app {

// What a screen offers the keys. The screens implement it; lib/keys and lib/btn reach the
// current screen through it alone, so the library needs nothing from the screens above it.
class KeyTaker {
public:
    virtual ~KeyTaker() = default;
    // A pressed or released key other than the back key; true when the screen acted on it.
    virtual bool key(const engine::KeyEvent& ev) {
        (void)ev;
        return false;
    }
    // The back key, before it leaves the screen: true when the screen closed something of its
    // own instead (an open panel).
    virtual bool back() { return false; }
};

}  // namespace app
