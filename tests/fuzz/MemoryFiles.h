/*
 * Keeps a whole disk in one public map from path to bytes, which lookups search and changes edit
 * in place. A path exists once something is stored under it, so folders need no creating, and the
 * three folder paths serve only as prefixes.
 */
#pragma once

#include <map>

#include "platform/Files.h"

namespace fuzz {

/// Files that are only strings, for readers that go through `platform::Files` and never hand a path to a library.
class MemoryFiles final : public platform::Files {
public:
    Path storageFolder() const override { return "/storage"; }
    Path assetFolder() const override { return "/assets"; }
    Path picturesFolder() const override { return "/pictures"; }

    bool exists(const Path& file) const override { return contents.contains(file); }
    std::optional<std::uint64_t> size(const Path& file) const override {
        const auto found = contents.find(file);
        return found == contents.end() ? std::nullopt : std::optional<std::uint64_t>(found->second.size());
    }
    std::optional<std::int64_t> modifiedMs(const Path& file) const override {
        // The time is the same for each file, so nothing can be ordered by age here.
        return exists(file) ? std::optional<std::int64_t>(0) : std::nullopt;
    }
    std::optional<std::uint64_t> freeSpace(const Path&) const override { return 10'000'000'000; }

    std::optional<std::string> read(const Path& file) const override {
        const auto found = contents.find(file);
        return found == contents.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    bool write(const Path& file, std::string_view bytes) override { return contents[file] = bytes, true; }
    // The test for existence comes first because `contents[from]` would otherwise create an empty
    // source file.
    bool copy(const Path& from, const Path& to) override { return exists(from) && write(to, contents[from]); }
    bool rename(const Path& from, const Path& to) override {
        if (!copy(from, to)) return false;
        return contents.erase(from), true;
    }
    // Removing a file that is not there also counts as success.
    bool remove(const Path& file) override { return contents.erase(file), true; }

    std::map<Path, std::string> contents;
};

}  // namespace fuzz
