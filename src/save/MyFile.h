#pragma once

#include <string_view>

#include "platform/Files.h"
#include "save/Value.h"

namespace save {

/// A value in a file of its own in the app's storage, apart from the save. It is encoded as the save encodes it, so
/// numbers come back as text. A write that fails answers false and leaves the file as it was.
class MyFile {
public:
    MyFile(platform::Files& files, std::string_view fileName)
        : files_(files), path_(files.storageFolder() / fileName) {}

    /// Starts the file anew with `value`.
    [[nodiscard]] bool write(const Value& value);
    /// Adds `value` behind those that the file holds.
    [[nodiscard]] bool append(const Value& value);
    /// The value that was written, or with an index from 1 one appended to it. Undefined when missing or damaged.
    Value read(int index = 0) const;
    bool remove() { return files_.remove(path_); }
    bool exists() const { return files_.exists(path_); }

private:
    platform::Files& files_;
    platform::Files::Path path_;
};

}  // namespace save
