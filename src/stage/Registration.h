#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
struct Symbol;
}

namespace stage {

class STAGE_BASE;

/// What a stage hands out and how it can end, for the pictures that the game finds by names made of them: the item
/// icons, numbered from 1, and a result picture for each ending and for each variant that the script sets for one.
/// `artview --check` also holds it against the stage's rows of stickerData.txt, one for each sticker that it earns.
struct Outline {
    int items = 0;
    /// Numbered from 1.
    int badEndings = 0;
    /// Stickers that the script hands out in mid-play with `awardSticker`. Their slots follow those of the bad endings,
    /// and the clear's follows them.
    int awards = 0;
    /// False when the clear leads to no result.
    bool clearResult = true;
    /// For a bad ending whose result comes in variants: their count, numbered from 1.
    std::map<int, int> variants;
};

/// Makes a script the stage of a tag for as long as this object lives. Define one beside the script:
///
///     const auto registration = Registration::of<STAGE_RAIN>("RAIN", {.items = 1, .badEndings = 2});
class Registration {
public:
    using Factory = std::function<std::shared_ptr<STAGE_BASE>()>;

    /// The symbol "STAGE_" + `tag`, on which that stage's script is built.
    static std::shared_ptr<const engine::Symbol> artOf(const std::string& tag);
    /// Has that art parsed in the background, for a stage that is about to be built.
    static void readAhead(const std::string& tag);

    template <class Script>
    static Registration of(const std::string& tag, const Outline& outline) {
        return {tag, [tag] { return std::make_shared<Script>(artOf(tag)); }, outline};
    }

    Registration(std::string tag, Factory factory, Outline outline = {});
    Registration(const Registration&) = delete;
    ~Registration();

    static bool exists(const std::string& tag);
    /// A new stage, or null when the tag has no script.
    static std::shared_ptr<STAGE_BASE> create(const std::string& tag);
    /// Null when the tag has no script.
    static const Outline* outlineOf(const std::string& tag);

private:
    struct Entry {
        Factory factory;
        Outline outline;
    };
    static std::map<std::string, Entry>& entries();

    std::string tag_;
    Entry replaced_;
};

}  // namespace stage
