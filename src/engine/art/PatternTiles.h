#pragma once

namespace pugi {
class xml_document;
}

namespace engine {

/// librsvg paints a pattern through a resampling filter that costs a hundred times more for each pixel than a plain
/// fill, which made a patterned wall the slowest thing in a scene. So each shape that is filled with a pattern becomes
/// the pattern's shapes laid out over it: every shape of the tile with all its copies in one path, which leaves no
/// seams between tiles, cut to the outline of the shape that was filled.
///
/// A pattern is kept as it is unless it is in user space, without a transform, a view box or a reference to another
/// pattern, and holds only plain shapes and groups that give them colours. A `<use>` that fills a plain shape of no
/// fill or transform of its own with a pattern is tiled like the shape. Shapes that reach past their tile are not cut
/// at its edge.
/// A pattern or a shape whose path data cannot be read is kept as it is too.
void tilePatterns(pugi::xml_document& document);

}  // namespace engine
