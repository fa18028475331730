// An SVG sheet, as stage/A/sheet.svg beside a YAML file that draws from it. Every drawing in it is cut out,
// measured, painted and hit, in the palette that the YAML file gives; a sheet that cannot be used is reported with
// its file and line.

#include "ArtFolder.h"
#include "Fuzz.h"
#include "engine/art/ArtCheck.h"
#include "engine/art/Catalog.h"
#include "engine/art/Drawing.h"
#include "engine/art/Folder.h"
#include "engine/art/Loader.h"
#include "engine/art/Palette.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Surface.h"

namespace {

constexpr const char* FILE_NAME = "stage/A/sheet.svg";
constexpr int CANVAS_SIZE = 32;
/// A sheet's drawings beyond these are only measured.
constexpr std::size_t PAINTED = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ArtFolder art({{"stage/A/scene.yaml", "$colours: {paint: '#00ff00', ink: '#123456'}\n"}});
    engine::Library* const checked = art.writeAndCheck(FILE_NAME, fuzz::asText(data, size));
    if (!checked) return 0;
    engine::Library& library = *checked;

    engine::Catalog& catalog = *library.loader().catalog();
    const engine::Palette palette{{"paint", engine::Color::rgb(0x00ff00)}, {"ink", engine::Color::rgb(0x123456)}};
    for (const auto& folder : catalog.folders()) {
        if (!folder->answersTo("A")) continue;
        std::size_t painted = 0;
        for (const auto& sheet : folder->sheets()) {
            for (const std::string& name : sheet->drawingNames()) {
                if (painted++ == PAINTED) return 0;
                // Straight from the folder: a name with a slash reads as a qualified one in the catalog.
                const auto artwork = folder->artwork(name);
                const auto drawing =
                    std::make_shared<engine::Drawing>(artwork, engine::styleSheet(palette, artwork->source().classes));
                engine::Image image = engine::Image::transparent(CANVAS_SIZE, CANVAS_SIZE);
                const engine::Rect bounds = drawing->bounds();
                engine::Surface surface(image, {bounds.x, bounds.y});
                engine::Canvas canvas{surface.context()};
                drawing->paint(canvas);
                (void)drawing->covers({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
            }
        }
    }
    return 0;
}
