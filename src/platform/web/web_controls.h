#pragma once

namespace vornicweb {

// Events of the page's controls, by the id the page gave them. kind: 0 editing began,
// 1 editing ended, 2 the user changed the text (composition finished).
void inputEvent(int id, int kind, const char* text);
void webViewEvent(int id, bool ok, const char* url, const char* error);

}  // namespace vornicweb
