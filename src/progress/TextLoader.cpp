#include "progress/TextLoader.h"

#include "platform/Files.h"
#include "progress/Tables.h"
#include "tarnkit/utility/Str.h"

namespace progress {

TextLoader::TextLoader(const platform::Files& files, const std::string& fileName) {
    const auto path = files.assetFolder() / "textfile" / fileName;
    const auto bytes = files.read(path);
    if (!bytes) throw TableError(path.string() + ": cannot be read");
    text_ = tarnkit::Str::normalizeCRLF(*bytes);  // Blank lines stay, so that errors can count the lines.
}

}  // namespace progress
