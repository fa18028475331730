#include "save/MyFile.h"

#include <sstream>

#include <fmt/core.h>

#include "save/Base64.h"
#include "save/ValueCodec.h"

namespace save {

namespace {

/// One line for a value: its type tag, a space, and its text in Base64, which keeps line feeds out of it.
std::string toLine(const Value& value) {
    const EncodedValue encoded = encode(value);
    return fmt::format("{} {}\n", encoded.tag, encodeBase64(encoded.text));
}

Value fromLine(const std::string& line) {
    const auto space = line.find(' ');
    if (space == std::string::npos) return {};
    const auto text = decodeBase64(line.substr(space + 1));
    return text ? decode({*text, line.substr(0, space)}) : Value();
}

}  // namespace

bool MyFile::write(const Value& value) {
    return files_.write(path_, toLine(value));
}

bool MyFile::append(const Value& value) {
    if (!exists()) return write(value);
    const auto before = files_.read(path_);
    return before && files_.write(path_, *before + toLine(value));
}

Value MyFile::read(int index) const {
    std::istringstream lines(files_.read(path_).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (index-- == 0) return fromLine(line);
    }
    return {};
}

}  // namespace save
