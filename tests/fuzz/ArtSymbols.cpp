// A YAML file of symbols and rigs, as stage/A/scene.yaml beside a shared sheet of drawings. The check that the game's
// art passes reads every definition: whatever the file holds, it reports problems with the file and line, and what
// it reads without a problem can be shown and played.

#include "ArtFolder.h"
#include "Fuzz.h"
#include "engine/Runtime.h"
#include "engine/art/ArtCheck.h"
#include "engine/art/ArtError.h"
#include "engine/art/Folder.h"
#include "engine/art/Loader.h"
#include "engine/art/RigReader.h"
#include "engine/display/Clip.h"
#include "platform/AssetFolder.h"

namespace {

constexpr const char* FILE_NAME = "stage/A/scene.yaml";
/// Enough to enter every timeline's second loop.
constexpr int FRAMES = 3;

/// The game's sheets of drawings that the seeds use, beside the shared shapes.
std::map<std::string, std::string> sheets() {
    std::map<std::string, std::string> files;
    for (const char* sheet : {"effects/weather.svg", "effects/mishaps.svg", "effects/effects.svg"}) {
        std::ifstream in(platform::findAssetFolder() / "art" / sheet, std::ios::binary);
        files["props/" + std::filesystem::path(sheet).filename().string()].assign(std::istreambuf_iterator<char>(in),
                                                                                  {});
    }
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ArtFolder art(sheets());
    engine::Library* const checked = art.writeAndCheck(FILE_NAME, fuzz::asText(data, size));
    if (!checked) return 0;
    engine::Library& library = *checked;

    // What passed the check plays.
    engine::Runtime runtime(library);
    std::string errors;
    runtime.setErrorHandler([&](std::string_view message) { errors += std::string(message) + '\n'; });
    for (const auto& folder : library.loader().catalog()->folders()) {
        if (!folder->answersTo("A")) continue;
        for (const engine::Definition& definition : folder->definitions()) {
            if (definition.isConstant() || engine::isRig(definition.read())) continue;
            runtime.stage().emplaceChild<engine::Clip>(definition.origin().definition);
        }
    }
    for (int frame = 0; frame < FRAMES; ++frame) {
        runtime.tick();
    }
    return 0;
}
