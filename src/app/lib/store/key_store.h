#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform.h"
#include "unsaved_documents.h"

namespace app {

// A key file holds one short value; anything longer is no file this app wrote.
inline constexpr std::size_t kMaxKeyFileBytes = 16u << 10;

// Key files: one value per file in the documents directory, named by the key itself.
class KeyStore {
public:
    // The stores of one app share what could not be written (see UnsavedDocuments).
    KeyStore(engine::Platform& platform, std::shared_ptr<UnsavedDocuments> unsaved)
        : platform_(platform), unsaved_(std::move(unsaved)) {}
    explicit KeyStore(engine::Platform& platform) : KeyStore(platform, std::make_shared<UnsavedDocuments>()) {}

    // The file's whole content; a missing or broken key reads "0" and is created holding "0".
    std::string read(const std::string& key);
    // False when the value could not be stored; the old file stays whole, and this run reads
    // the new value from memory.
    bool write(const std::string& key, const std::string& value);
    bool write(const std::string& key, double value);
    // The value as a number, or nothing when the text is not a finite number, or for a
    // progress key (progress_schema.h) not a number of its kind and range.
    std::optional<double> readNumber(const std::string& key);
    // The number, or 0 when the text is not a finite number.
    double readNumberOr0(const std::string& key) { return readNumber(key).value_or(0); }

private:
    engine::Platform& platform_;
    std::shared_ptr<UnsavedDocuments> unsaved_;
};

// General notation with up to 14 significant digits: 5 -> "5", 0.95 -> "0.95". The same on
// every locale.
std::string formatNumber(double v);
// A plain text-to-number conversion, the same on every locale: the whole text (spaces around
// allowed) must be a decimal or hexadecimal number, with an optional sign. Infinities, NaN and
// numbers beyond the range of a double are no number.
std::optional<double> parseNumber(const std::string& text);
// A stored count or total (openTimes, sumUsedTime): finite, not negative, and at most 2^53 so
// that adding to it stays exact; anything else counts as missing.
std::optional<double> storedCount(std::optional<double> v);

}  // namespace app
