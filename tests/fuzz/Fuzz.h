#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

/// What the fuzz targets share. Each target is one reader of outside input, called as the game calls it, with only
/// as much of the game around it as that reader needs.
namespace fuzz {

/// Cuts an input that stands for several files or messages. The form feed is rare in real ones.
constexpr char SEPARATOR = '\f';

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The pieces between separators; at most `count`, the last one taking the rest.
inline std::vector<std::string_view> pieces(std::string_view input, std::size_t count) {
    std::vector<std::string_view> result;
    while (result.size() + 1 < count) {
        const auto end = input.find(SEPARATOR);
        if (end == std::string_view::npos) break;
        result.push_back(input.substr(0, end));
        input.remove_prefix(end + 1);
    }
    result.push_back(input);
    return result;
}

/// A broken promise of the reader: libFuzzer keeps the input that led here.
[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

inline void check(bool holds, const std::string& what) {
    if (!holds) fail(what);
}

}  // namespace fuzz
