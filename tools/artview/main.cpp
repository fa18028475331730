/*
 * Turns command-line options into one of two jobs: checking a folder of art, or taking pictures
 * from it and writing them as one PNG sheet. The parser fills an Options, main opens the library,
 * and then either check prints the problems and decides the exit code, or shoot picks the Studio
 * call and hands its pictures to writeSheet. Errors after the parsing travel as exceptions to
 * main, which prints them and returns failure.
 */
#include <algorithm>
#include <cmath>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Studio.h"
#include "engine/art/ArtCheck.h"
#include "game/ComposedPictures.h"
#include "platform/AssetFolder.h"
#include "platform/DiskFiles.h"
#include "progress/Tables.h"
#include "progress/TextManager.h"
#include "sheet/ContactSheet.h"

namespace {

/// About the largest sheet that a screen shows without shrinking it.
constexpr int SHEET_WIDTH = 1600;
// Keeps a sheet of one or two columns from blowing its pictures up: a single column would
// otherwise be 1600 pixels wide, and two would be 800 each.
constexpr int MAX_CELL_WIDTH = 640;

struct Options {
    std::vector<std::string> names;
    std::string output = "sheet.png";
    std::string art;
    bool check = false;
    std::string drawings;
    std::string rig;
    std::string facing;
    // 0, here and in columns, means that writeSheet works the value out. The parser's checks
    // refuse a 0 that is typed.
    int width = 0;
    int columns = 0;
    artview::Direction direction;
};

// The parser keeps references to these fields and fills them during the parse, so options has to
// outlive it. A field whose option is not given keeps its default.
void describe(CLI::App& app, Options& options) {
    artview::Direction& direction = options.direction;
    app.add_option("names", options.names,
                   "Symbols, which may end in *; folders for --check; faces, poses, costumes or motions for --rig");
    app.add_option("-o,--output", options.output, "The PNG to write");
    app.add_option("--art", options.art, "The art folder, if not the game's own");
    app.add_flag("--check", options.check, "Read everything and list what is wrong");
    app.add_option("--drawings", options.drawings, "Show the drawings of a folder or an SVG file");
    app.add_option("--rig", options.rig, "Show what a rig can do");
    app.add_option("--facing", options.facing, "The rig's view: left, right, front or back");
    // Each flag takes one argument, which is split at the commas. Without that limit the option
    // would also swallow the names that follow it: in "--frames 1,20 Hero" the symbol would be
    // read as a frame.
    app.add_option("--frames", direction.frames, "Frames and ranges, such as 1,20,40-60")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--every", direction.every, "Take every Nth frame")->check(CLI::PositiveNumber);
    app.add_option("--count", direction.count, "Spread N frames over the timeline")->check(CLI::PositiveNumber);
    app.add_option("--over", direction.over, "A symbol to show behind");
    app.add_option("--hide", direction.hide, "Instances to hide, which may end in *")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--show", direction.show, "Instances to show")->delimiter(',')->allow_extra_args(false);
    // Called during the parse, and only if --view is given, so that the view otherwise stays
    // unset. The array type makes the parser ask for exactly four numbers.
    const auto setView = [&](const std::array<double, 4>& box) { direction.view = {box[0], box[1], box[2], box[3]}; };
    app.add_option_function<std::array<double, 4>>("--view", setView, "The part to show: x,y,width,height")
        ->delimiter(',');
    app.add_option("--width", options.width, "The width of a cell in pixels")->check(CLI::Range(16, 4096));
    app.add_option("--columns", options.columns, "Cells in a row")->check(CLI::PositiveNumber);
    app.add_flag("--areas", direction.areas, "Outline tap and drop areas");
    app.add_flag("--grid", direction.grid, "Rule lines every 100 units");
}

/// The pictures that the game finds by names made of the stages' tags, as its own tables list the stages: of the
/// stage folders among `folders`, or of all.
std::vector<std::string> checkComposedPictures(engine::Library& library, const std::vector<std::string>& folders) {
    using progress::Tables;
    // Only read.
    const std::filesystem::path assets = platform::findAssetFolder();
    const platform::DiskFiles files({.storage = assets, .assets = assets, .pictures = {}});
    progress::TextManager texts(files);
    for (const char* file : {Tables::STAGE_FILE, Tables::HINT_FILE, Tables::STICKER_FILE}) {
        texts.addFile(file);
    }
    const Tables tables(texts);

    std::vector<std::string> tags;
    for (const std::string& folder : folders) {
        // Without a slash rfind gives npos, and adding 1 wraps it round to 0, so a bare folder
        // name is taken whole.
        const std::string tag = folder.substr(folder.rfind('/') + 1);
        for (int stageNo = 1; stageNo <= tables.getStageNum(); ++stageNo) {
            if (tables.getStageTag(stageNo) == tag) tags.push_back(tag);
        }
    }
    // No tags would mean all stages to the call below, so folders that hold no stage have to end
    // here.
    if (!folders.empty() && tags.empty()) return {};
    return game::checkComposedPictures(library, tables, tags);
}

int check(engine::Library& library, const std::vector<std::string>& folders) {
    engine::ArtReport report = engine::checkArt(library, folders);
    // A drawing that cannot be read also keeps the pictures made of it from being found: it is told once.
    for (std::string& problem : checkComposedPictures(library, folders)) {
        if (std::ranges::count(report.problems, problem) == 0) report.problems.push_back(std::move(problem));
    }
    // The problems go to stderr and the totals to stdout, so the two can be redirected apart.
    for (const std::string& problem : report.problems)
        fmt::print(stderr, "{}\n", problem);
    fmt::print("{} definitions, {} drawings, {} problems\n", report.definitions, report.drawings,
               report.problems.size());
    return report.problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The order of the tests decides which option wins: --drawings comes before the names and --rig.
// With --rig the first name is the kind to show, and further names have no effect.
artview::Shots shoot(artview::Studio& studio, const Options& options) {
    if (!options.drawings.empty()) return studio.shootDrawings(options.drawings);
    if (options.names.empty()) throw std::invalid_argument("nothing to show; see --help");
    if (options.rig.empty()) return studio.shootSymbols(options.names, options.direction);
    const std::string& kind = options.names.front();
    if (kind != "faces" && kind != "poses" && kind != "costumes" && kind != "motions") {
        throw std::invalid_argument(fmt::format("--rig shows faces, poses, costumes or motions, not \"{}\"", kind));
    }
    return studio.shootRig(options.rig, kind, options.facing, options.direction);
}

void writeSheet(artview::Shots shots, const Options& options) {
    if (shots.empty() || shots.front().view.isEmpty()) throw std::invalid_argument("there is nothing to be seen");
    const auto shapeOf = [](const artview::Shot& shot) { return shot.view.height / shot.view.width; };
    // Cells take the shape of the views only if every view has exactly the same ratio of height to
    // width; mixed shapes get square cells. The clamp tames long strips: a view of 1000 by 20 has
    // shape 0.02, and its cells get 0.1.
    const bool alike =
        std::ranges::all_of(shots, [&](const auto& shot) { return shapeOf(shot) == shapeOf(shots.front()); });
    const double shape = alike ? std::clamp(shapeOf(shots.front()), 0.1, 10.0) : 1;

    int columns = options.columns;
    // A given width decides how many cells fit: 500 gives 3 columns, and more than 1600 still
    // gives one. Otherwise the count grows with the number and the tallness of the cells: 12
    // square ones give sqrt(15.6), rounded up to 4 columns, and 12 that are twice as high as wide
    // give 6.
    if (columns == 0)
        columns = options.width > 0 ? std::max(SHEET_WIDTH / options.width, 1)
                                    : static_cast<int>(std::ceil(std::sqrt(shots.size() * shape * 1.3)));
    // Only columns that get a picture share the sheet: 4 shots with --columns 10 are 400 pixels
    // wide, not 160. The lower bound also covers more than 1600 columns in use, where the division
    // gives 0.
    const int width = options.width > 0
                          ? options.width
                          : std::clamp(SHEET_WIDTH / std::min<int>(columns, shots.size()), 16, MAX_CELL_WIDTH);

    sheet::ContactSheet sheet(width, static_cast<int>(std::ceil(width * shape)), columns);
    for (artview::Shot& shot : shots)
        sheet.add(std::move(shot.picture), shot.view, std::move(shot.caption));
    sheet.write(options.output);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Shows and checks Tivalune's art.");
    Options options;
    describe(app, options);
    // Returns from main by itself, after --help as well as after a bad argument.
    CLI11_PARSE(app, argc, argv);
    try {
        engine::Library library(options.art.empty() ? platform::findAssetFolder() / "art"
                                                    : std::filesystem::path(options.art));
        if (options.check) return check(library, options.names);
        artview::Studio studio(library);
        writeSheet(shoot(studio, options), options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "artview: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
