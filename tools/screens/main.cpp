// Takes a picture of every screen and pop-up of the app, on a device of one's choosing. See docs/routes.md.

#include <cstdio>
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Tour.h"
#include "sheet/ContactSheet.h"
#include "tarnkit/core/DisplayInfo.h"
#include "tarnkit/utility/Device.h"

namespace {

struct Options {
    // Has no default: the command line must give it, even together with --list.
    std::filesystem::path folder;
    platform::Settings device;
    std::vector<std::string> only;
    double scale = 1;
    bool safeArea = false;
    bool list = false;
};

/// As the game takes its --screen.
constexpr int MIN_SCREEN_SIDE = 100;
// Both limits are handed to platform::parsePixelSize as the bounds for --screen.
constexpr int MAX_SCREEN_SIDE = 8192;

/// The contact sheets of one visit, written when it ends.
class Sheets {
public:
    static constexpr int CELL_WIDTH = 520;
    static constexpr int COLUMNS = 3;
    static constexpr std::size_t CELLS_PER_SHEET = 15;

    void add(const std::string& name, engine::DrawList picture, const engine::Rect& part, std::string caption) {
        auto& sheets = sheets_[name];
        // The height follows the shape of the part: 400 by 300 gives 520 * 300 / 400 = 390. It is
        // used only when a sheet is begun, so the first picture sets the cells of its sheet and
        // later ones are fitted into them.
        const int height = static_cast<int>(CELL_WIDTH * part.height / part.width);
        // The sixteenth picture of a name begins a second sheet. With the numbering in write(),
        // the two become NAME-1.png and NAME-2.png.
        if (sheets.empty() || sheets.back().size() == CELLS_PER_SHEET) sheets.emplace_back(CELL_WIDTH, height, COLUMNS);
        sheets.back().add(std::move(picture), part, std::move(caption));
    }
    void write(const std::filesystem::path& folder) const {
        for (const auto& [name, sheets] : sheets_) {
            int number = 1;
            for (const sheet::ContactSheet& sheet : sheets)
                sheet.write(folder / fmt::format("{}-{}.png", name, number++));
        }
    }

private:
    std::map<std::string, std::vector<sheet::ContactSheet>> sheets_;
};

bool isWanted(const screens::Visit& visit, const Options& options) {
    // With no --only, every visit is wanted.
    return options.only.empty() || std::ranges::find(options.only, visit.name) != options.only.end();
}

// Runs one visit on an app of its own, so visits do not share a running app and one that fails
// does not stop the next. Failures come back as false and are not thrown on.
bool takeVisit(const screens::Visit& visit, const Options& options) {
    // Declared outside the try block, so that the handler can still name the last picture taken.
    std::vector<std::string> taken;
    Sheets sheets;
    try {
        harness::App app(options.device);
        const screens::Camera camera{
            .shoot =
                [&](const std::string& name) {
                    tarnkit::DisplayInfo& display = tarnkit::Device::display();
                    // The outline is drawn into the app's own stage, so it is taken off again
                    // right after the screenshot and does not stay for the frames that follow.
                    if (options.safeArea) display.DEBUG_drawSafeArea(app.runtime().stage());
                    app.screenshot(options.folder / (name + ".png"), options.scale);
                    display.DEBUG_reset();
                    // Noted only after the screenshot has succeeded, so a failure report names a
                    // picture that was really taken.
                    taken.push_back(name);
                },
            .collect = [&](const std::string& sheet, const engine::Rect& part,
                           const std::string& caption) { sheets.add(sheet, app.runtime().drawList(), part, caption); },
        };
        visit.run(app, camera);
        // Reached only when the visit ran to its end. After an exception the single pictures stay
        // in the folder, but no contact sheet is written.
        sheets.write(options.folder);
        // A visit that got all its pictures still fails if the app logged an error on the way;
        // only the first is reported.
        if (!app.errors().empty()) throw std::runtime_error("the app logged: " + app.errors().front());
        fmt::print("ok    {}: {}\n", visit.name, fmt::join(taken, " "));
        return true;
    } catch (const std::exception& error) {
        fmt::print("FAIL  {} after {}: {}\n", visit.name, taken.empty() ? "nothing" : taken.back(), error.what());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Takes a picture of every screen and pop-up of the app, as the device would show it."};
    app.add_option("FOLDER", options.folder, "where the pictures go, as NAME.png")->required();
    const std::map<std::string, platform::DeviceKind> devices{{"windows", platform::DeviceKind::WINDOWS},
                                                              {"ios", platform::DeviceKind::IOS},
                                                              {"android", platform::DeviceKind::ANDROID}};
    // The transformer turns the name into its DeviceKind and rejects a name that is not in the
    // map.
    app.add_option("--platform", options.device.device, "behave as on this kind of device (default: windows)")
        ->transform(CLI::CheckedTransformer(devices));
    app.add_option_function<std::string>(
        "--screen",
        [&](const std::string& text) {
            // Text that does not parse, or a side out of range, leaves this empty, and the error
            // then ends the run before any visit starts.
            options.device.screen = platform::parsePixelSize(text, MIN_SCREEN_SIDE, MAX_SCREEN_SIDE);
            if (!options.device.screen) throw CLI::ValidationError("--screen", "'" + text + "' is not WxH");
        },
        "the phone's screen in pixels");
    app.add_option("--only", options.only, "only these visits (see --list)");
    app.add_option("--scale", options.scale, "pixels to a stage unit (default: 1)")->check(CLI::Range(0.1, 4.0));
    app.add_flag("--safe-area", options.safeArea, "outline the stage in yellow and the safe area in fuchsia");
    app.add_flag("--list", options.list, "list the visits and what each shows, and take no picture");
    CLI11_PARSE(app, argc, argv);

    // Comes before the folder is created, so listing leaves the disk alone.
    if (options.list) {
        for (const screens::Visit& visit : screens::tour())
            fmt::print("{:12} {}\n", visit.name, visit.what);
        return 0;
    }
    std::filesystem::create_directories(options.folder);
    int failed = 0;
    for (const screens::Visit& visit : screens::tour()) {
        if (isWanted(visit, options) && !takeVisit(visit, options)) ++failed;
        // Shows each visit's line at once even when the output goes to a file or a pipe, as a full
        // run is long.
        std::fflush(stdout);
    }
    // One failed visit is enough for exit code 1, so a script can tell.
    return failed == 0 ? 0 : 1;
}
