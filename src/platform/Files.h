#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The app's folders and the files in them. Paths are real ones, so a database library can open them too.
/// Nothing throws: a failure gives false or no value, and leaves what was there before.
class Files {
public:
    using Path = std::filesystem::path;

    virtual ~Files() = default;

    /// Private and writable; holds the save. It exists.
    virtual Path storageFolder() const = 0;
    /// What was installed with the app (art/, sound/, textfile/). Read-only.
    virtual Path assetFolder() const = 0;
    /// Where the player looks for saved pictures. Made by the first `write` into it.
    virtual Path picturesFolder() const = 0;

    virtual bool exists(const Path& file) const = 0;
    /// No value for what is not a file, such as a folder.
    virtual std::optional<std::uint64_t> size(const Path& file) const = 0;
    /// The time of the last change, in milliseconds since 1970-01-01 UTC.
    virtual std::optional<std::int64_t> modifiedMs(const Path& file) const = 0;
    /// The bytes still free on the storage that holds `folder`.
    virtual std::optional<std::uint64_t> freeSpace(const Path& folder) const = 0;

    virtual std::optional<std::string> read(const Path& file) const = 0;
    /// Makes missing folders and replaces `file` in one step: even after a power cut it is the old one or the new one.
    [[nodiscard]] virtual bool write(const Path& file, std::string_view bytes) = 0;
    /// Replaces `to` as `write` does, so whoever has `to` open keeps seeing the old file. The copy is dated now.
    [[nodiscard]] virtual bool copy(const Path& from, const Path& to) = 0;
    /// Moves `from` over `to` in one step, which a power cut does not undo once it has answered.
    [[nodiscard]] virtual bool rename(const Path& from, const Path& to) = 0;
    /// True when the file is gone, also when it never was there.
    virtual bool remove(const Path& file) = 0;
};

}  // namespace platform
