#pragma once

#include <map>
#include <string>

namespace app {

// A progress archive: one JSON document holding every progress file's text by name.
//   {"format": "vornic-progress", "version": 1, "files": {"saveProgress.json": "...", ...}}
// Snapshots and the export file share it.
inline constexpr int kArchiveVersion = 1;
// Well above every progress file together; a longer archive is refused unread.
inline constexpr std::size_t kMaxArchiveBytes = 64u << 20;
inline constexpr std::size_t kMaxArchiveFiles = 4096;

std::string encodeArchive(const std::map<std::string, std::string>& files);

// How closely the contents are checked. An archive from outside must hold only what the app
// itself would store (every kind, range and cap of the progress names). A snapshot the app
// took holds what was there: a table there only has to decode, so that one odd entry does not
// cost the whole copy.
enum class ArchiveCheckLevel { FromOutside, OwnSnapshot };

struct ArchiveCheck {
    std::map<std::string, std::string> files;
    std::string error;  // empty when the whole archive is sound
    bool ok() const { return error.empty(); }
};

// Checks the whole archive before anything uses it: its size, that it decodes, its format
// and version, that no object names a key twice, that every name is a progress file's name
// as the app writes it and every content sound for that file. The first fault found is the
// error, in words for the user.
ArchiveCheck checkArchive(const std::string& text, ArchiveCheckLevel level = ArchiveCheckLevel::FromOutside);

}  // namespace app
