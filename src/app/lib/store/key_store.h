#pragma once

#include <optional>
#include <string>

#include "platform.h"

namespace app {

// Key files: one value per file in the documents directory, named by the key itself.
class KeyStore {
public:
    explicit KeyStore(engine::Platform& platform) : platform_(platform) {}

    // The file's whole content; a missing key reads "0" and is created holding "0".
    std::string read(const std::string& key);
    // A failed write is dropped; the old value stays.
    void write(const std::string& key, const std::string& value);
    void write(const std::string& key, double value);
    // The value as a number, or nothing when the text is not a number.
    std::optional<double> readNumber(const std::string& key);
    // The number, or 0 when the text is not a number.
    double readNumberOr0(const std::string& key) { return readNumber(key).value_or(0); }

private:
    engine::Platform& platform_;
};

// General notation with up to 14 significant digits: 5 -> "5", 0.95 -> "0.95".
std::string formatNumber(double v);
// A plain text-to-number conversion: the whole text (spaces around allowed) must be a number.
std::optional<double> parseNumber(const std::string& text);

}  // namespace app
