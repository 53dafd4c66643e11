/*
 * Keeps four things in step: the image table in image_names.h, the image literals in the sources,
 * the drawings in the art folder and the PNG files that were built. Each side is gathered into
 * names relative to its root, and the tests compare these lists in pairs. Names on one side only
 * are collected and printed together, so a single run shows all the gaps of that comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "image_literals.h"
#include "image_names.h"

namespace fs = std::filesystem;

namespace {

// The three roots are macros that have to be defined when this is compiled; without them the build
// fails.
const fs::path resourceDir = VORNIC_TEST_RESOURCE_DIR;
const fs::path sourceDir = VORNIC_TEST_SOURCE_DIR;
const fs::path artDir = VORNIC_TEST_ART_DIR;

// Names are held as UTF-8. Passing through u8string makes the path read them as such, whatever
// narrow encoding the platform uses.
fs::path under(const fs::path& root, std::string_view relative) {
    return root / fs::path(std::u8string(relative.begin(), relative.end()));
}

// The generic form uses forward slashes on every platform, which is how the table spells its
// names.
std::string generic(const fs::path& p) {
    const std::u8string s = p.generic_u8string();
    return std::string(s.begin(), s.end());
}

// A file that cannot be opened gives an empty string and no error. Binary mode keeps the bytes
// unchanged, which the signature test depends on.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A built image: a file that starts with the PNG signature, so a failed render counts too.
bool isBuiltPng(std::string_view name) {
    const std::string head = readAll(under(resourceDir, name)).substr(0, 8);
    // The length is given explicitly so that all eight signature bytes are compared. A missing or
    // shorter file yields a shorter head and counts as not built.
    return head == std::string("\x89PNG\r\n\x1a\n", 8);
}

std::vector<std::string> missing(const std::set<std::string>& names) {
    std::vector<std::string> out;
    std::copy_if(names.begin(), names.end(), std::back_inserter(out), [](const std::string& n) { return !isBuiltPng(n); });
    return out;
}

// Each name begins with a line break, so the list starts on its own line below the message.
std::string listed(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += "\n  " + n;
    return out;
}

std::set<std::string> tableNames() {
    return {app::kInterfaceImages.begin(), app::kInterfaceImages.end()};
}

// Walks the source tree, including .in templates, and joins the literals of all files. The set
// keeps one copy of a name used in several places.
std::set<std::string> sourceLiterals() {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(sourceDir)) {
        const fs::path ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".in")) continue;
        names.merge(imageLiterals(readAll(entry.path())));
    }
    return names;
}

TEST(ArtNames, EveryTableNameIsBuilt) {
    // The set drops duplicates, so a repeated name makes it smaller than the table.
    EXPECT_EQ(tableNames().size(), app::kInterfaceImages.size()) << "the table repeats a name";
    const auto absent = missing(tableNames());
    EXPECT_TRUE(absent.empty()) << "named in image_names.h but not built:" << listed(absent);
}

TEST(ArtNames, EveryImageLiteralInTheSourcesIsBuilt) {
    const std::set<std::string> found = sourceLiterals();
    // image_names.h lives in the sources, so a scan that works finds the table's names too
    // (all but the logo, whose folder holds question images and is not scanned).
    std::vector<std::string> unseen;
    for (const std::string& n : tableNames())
        if (!n.starts_with("dataImage/") && !found.count(n)) unseen.push_back(n);
    // A scan that found nothing would make the check below pass with no work done, so the test
    // stops here first.
    ASSERT_TRUE(unseen.empty()) << "the scan of " << sourceDir << " missed:" << listed(unseen);
    const auto absent = missing(found);
    EXPECT_TRUE(absent.empty()) << "used in src/ but not built:" << listed(absent);
}

TEST(ArtNames, EveryStarIconSetHasItsOwnImage) {
    std::set<std::string> stars;
    for (int set = 0; set < app::kStarIconSets; ++set) {
        const std::string name = app::starImage(set);
        EXPECT_TRUE(isBuiltPng(name)) << name;
        EXPECT_TRUE(tableNames().count(name)) << name << " is not in the table";
        stars.insert(name);
    }
    // Two sets sharing an image would collapse into one entry and make this count too small.
    EXPECT_EQ(stars.size(), std::size_t(app::kStarIconSets));
}

// Set n uses the odd number 2n + 1, so set 2 gives star5 and set 15 gives star31. Indexes outside
// the sets, here 16 and -1, fall back to star1.
TEST(ArtNames, StarAndAchievementNames) {
    const std::pair<std::string, std::string> cases[] = {
        {app::starImage(0), "images/star1.png"},
        {app::starImage(2), "images/star5.png"},
        {app::starImage(15), "images/star31.png"},
        {app::starImage(16), "images/star1.png"},
        {app::starImage(-1), "images/star1.png"},
        {app::achievementImage(1), "images/achievement1.png"},
        {app::achievementImage(3), "images/achievement3.png"},
    };
    for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
    for (int measure = 1; measure <= 3; ++measure) EXPECT_TRUE(isBuiltPng(app::achievementImage(measure))) << measure;
}

// Interface art that no table entry names is art the screens cannot reach by the table's
// rules; question images under dataImage/ are content and are not listed.
TEST(ArtNames, EveryInterfaceSvgIsInTheTable) {
    std::vector<std::string> unlisted;
    for (const auto& entry : fs::recursive_directory_iterator(artDir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
        // A drawing maps to its image by its path below the art folder, with only the extension
        // changed.
        fs::path png = fs::relative(entry.path(), artDir).replace_extension(".png");
        const std::string name = generic(png);
        // The logo is the one picture under dataImage/ that belongs to the interface, so it still
        // has to be in the table.
        if (name.starts_with("dataImage/") && name != "dataImage/logo.png") continue;
        if (!tableNames().count(name)) unlisted.push_back(name);
    }
    EXPECT_TRUE(unlisted.empty()) << "drawn under art/ but missing from image_names.h:" << listed(unlisted);
}

}  // namespace
