#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
struct Symbol;
}

namespace stage {

class STAGE_BASE;

/// Makes a script the stage of a tag for as long as this object lives. Define one beside the script:
///
///     const auto registration = Registration::of<STAGE_RAIN>("RAIN");
class Registration {
public:
    using Factory = std::function<std::shared_ptr<STAGE_BASE>()>;

    /// The symbol "STAGE_" + `tag`, on which that stage's script is built.
    static std::shared_ptr<const engine::Symbol> artOf(const std::string& tag);
    /// Has that art parsed in the background, for a stage that is about to be built.
    static void readAhead(const std::string& tag);

    template <class Script>
    static Registration of(const std::string& tag) {
        return {tag, [tag] { return std::make_shared<Script>(artOf(tag)); }};
    }

    Registration(std::string tag, Factory factory);
    Registration(const Registration&) = delete;
    ~Registration();

    static bool exists(const std::string& tag);
    /// A new stage, or null when the tag has no script.
    static std::shared_ptr<STAGE_BASE> create(const std::string& tag);

private:
    std::string tag_;
    Factory replaced_;
};

}  // namespace stage
