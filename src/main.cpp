/*
 * Starts the desktop game: reads the settings, builds the platform, window, art library, runtime
 * and app, and hands over to the frame loop, whose result becomes the exit code. The order in play
 * matters, because later objects are built from earlier ones and are destroyed in reverse, the app
 * before the runtime and the window.
 */
#include "shell/Main.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "engine/Runtime.h"
#include "engine/art/Library.h"
#include "engine/display/BitmapData.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/ErrorBox.h"
#include "platform/desktop/FrameLoop.h"
#include "platform/desktop/StageLayout.h"
#include "platform/desktop/UserFolders.h"
#include "platform/desktop/Window.h"

namespace {

int play(const platform::Settings& settings) {
    platform::DesktopPlatform desktop(settings);
    const platform::Platform outside = desktop.platform();

    const platform::PixelSize screen = outside.screen.resolution;
    platform::Window window("Tivalune", platform::visibleStage(settings.device, screen), screen);

    engine::Library library(outside.files.assetFolder() / "art");
    engine::Runtime runtime(library);
    // The icon is optional; without that picture the window is not given one.
    if (const auto icon = library.picture("AppIcon")) window.setIcon(icon->toImage());
    window.setBackdrop(shell::Main::screenEdgeColor);

    shell::Main app(runtime, outside);
    return platform::FrameLoop(window, runtime, desktop.lifecycle(), outside.clock, [&] { desktop.poll(); }).run();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto settings = platform::readSettings(
            {argv + 1, argv + argc}, [] { return platform::userConfigFile(); }, std::cout);
        // Having no settings is not an error: the program ends with success and opens no window.
        return settings ? play(*settings) : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // By now unwinding has destroyed the locals of play, so the box appears after the game's
        // window object is gone.
        const std::string line = std::string("tivalune: ") + error.what();
        std::cerr << line << '\n';
        platform::showErrorBox(line);
        return EXIT_FAILURE;
    }
}
