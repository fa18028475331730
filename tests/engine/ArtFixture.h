/*
 * Writes a test's art to a fresh temporary folder, opens a library on it and runs a runtime on
 * that library. Tests call load first, since show and tick use the runtime that load creates.
 * Errors that the runtime reports gather in one list, which load does not empty.
 */
#pragma once

#include <fstream>
#include <map>
#include <optional>

#include <gmock/gmock.h>

#include "engine/Runtime.h"
#include "engine/Shapes.h"
#include "engine/art/Library.h"
#include "engine/display/Clip.h"
#include "standin/TemporaryFolder.h"
#include "support/ShapesSheet.h"

namespace engine {

/// A runtime on a small art folder that each test writes for itself.
class ArtFixture : public testing::Test {
protected:
    static constexpr const char* DRAWINGS = support::SHAPES_SHEET;

    /// `yaml` becomes stage/A/scene.yaml, beside shared drawings and any `more` files.
    void load(const std::string& yaml, std::map<std::string, std::string> more = {}) {
        more.insert({{"stage/A/scene.yaml", yaml}, {"props/shapes.svg", DRAWINGS}});
        // The old runtime goes first because it was built on the library that is replaced below;
        // the member order gives the same teardown at the end.
        runtime.reset();
        folder.emplace();
        for (const auto& [name, text] : more) {
            std::filesystem::create_directories((folder->path() / name).parent_path());
            std::ofstream(folder->path() / name) << text;
        }
        library.emplace(folder->path());
        runtime.emplace(*library);
        runtime->setErrorHandler([this](std::string_view message) { errors.emplace_back(message); });
    }

    Clip& show(std::string_view symbol) { return *runtime->stage().emplaceChild<Clip>(symbol); }

    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            runtime->tick();
    }

    std::vector<std::string> errors;
    std::optional<standin::TemporaryFolder> folder;
    std::optional<Library> library;
    std::optional<Runtime> runtime;
};

}  // namespace engine
