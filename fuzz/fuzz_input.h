#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzzing {

// The input as text, split at each NUL byte into at most `parts` pieces (one file each, for a
// target that reads several files).
inline std::vector<std::string> pieces(const std::uint8_t* data, std::size_t size, std::size_t parts) {
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && out.size() < parts) {
            out.emplace_back();
        } else {
            out.back().push_back(static_cast<char>(data[i]));
        }
    }
    out.resize(parts);
    return out;
}

// A property the code under test promises: its breach is a finding like a crash.
inline void require(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace fuzzing
