/*
 * Streams the JSON text through Boost.JSON's basic_parser with a handler that builds no values and
 * watches only the keys. The handler keeps a stack with one level for each array or object now
 * open, and checks a finished key against the level on top. The first repeat is stored in the
 * handler and stops the parse, and the caller reads the answer from the handler once the parser
 * returns.
 */
#include "duplicate_keys.h"

#include <boost/json/basic_parser_impl.hpp>
#include <set>
#include <vector>

#include "lib/store/json_store.h"

namespace app {

namespace {

// Keys seen in each open object; a list opens a level with none.
struct KeyWatcher {
    // The -1 converts to the largest std::size_t, so the handler puts no practical limit of its
    // own on sizes.
    static constexpr std::size_t max_array_size = -1;
    static constexpr std::size_t max_object_size = -1;
    static constexpr std::size_t max_string_size = -1;
    static constexpr std::size_t max_key_size = -1;

    // Keys are compared within the innermost open object only: {"a":{"a":1}} repeats nothing,
    // because the inner "a" goes into a set of its own.
    std::vector<std::optional<std::set<std::string>>> open;
    std::string key;
    std::optional<std::string> duplicate;

    bool on_document_begin(boost::system::error_code&) { return true; }
    bool on_document_end(boost::system::error_code&) { return true; }
    bool on_array_begin(boost::system::error_code&) { return open.emplace_back(), true; }
    bool on_array_end(std::size_t, boost::system::error_code&) { return open.pop_back(), true; }
    bool on_object_begin(boost::system::error_code&) { return open.emplace_back(std::set<std::string>{}), true; }
    bool on_object_end(std::size_t, boost::system::error_code&) { return open.pop_back(), true; }
    bool on_string_part(boost::json::string_view, std::size_t, boost::system::error_code&) { return true; }
    bool on_string(boost::json::string_view, std::size_t, boost::system::error_code&) { return true; }
    // The parser may hand over a key in pieces, so they gather in key until on_key brings the last
    // one.
    bool on_key_part(boost::json::string_view s, std::size_t, boost::system::error_code&) {
        key.append(s.data(), s.size());
        return true;
    }
    bool on_key(boost::json::string_view s, std::size_t, boost::system::error_code& ec) {
        key.append(s.data(), s.size());
        auto& seen = open.back();
        // In {"a":1,"b":2,"a":3} the third key finds "a" in the set already, so insert reports
        // false and "a" becomes the duplicate.
        if (seen && !seen->insert(key).second) {
            duplicate = key;
            // Any error stops the parse; the duplicate itself is what is reported.
            ec = boost::json::error::extra_data;
            return false;
        }
        // Without this the next key would be added to the last: "a" and then "b" would be looked
        // up as "ab".
        key.clear();
        return true;
    }
    bool on_number_part(boost::json::string_view, boost::system::error_code&) { return true; }
    bool on_int64(std::int64_t, boost::json::string_view, boost::system::error_code&) { return true; }
    bool on_uint64(std::uint64_t, boost::json::string_view, boost::system::error_code&) { return true; }
    bool on_double(double, boost::json::string_view, boost::system::error_code&) { return true; }
    bool on_bool(bool, boost::system::error_code&) { return true; }
    bool on_null(boost::system::error_code&) { return true; }
    bool on_comment_part(boost::json::string_view, boost::system::error_code&) { return true; }
    bool on_comment(boost::json::string_view, boost::system::error_code&) { return true; }
};

}  // namespace

std::optional<std::string> firstDuplicateKey(std::string_view text) {
    boost::json::basic_parser<KeyWatcher> parser(jsonParseOptions());
    boost::system::error_code ec;
    // The false says that no more text follows this piece.
    parser.write_some(false, text.data(), text.size(), ec);
    return parser.handler().duplicate;
}

}  // namespace app
