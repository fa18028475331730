/*
 * Gives the engine tests short ways to build a display tree, turn it into a draw list and measure
 * rendered pixels, along with colours and printers that make failed comparisons readable.
 */
#pragma once

#include <ostream>

#include "engine/display/Container.h"
#include "engine/display/Shape.h"
#include "engine/render/Renderer.h"

namespace engine {

inline constexpr Color BLACK = Color::rgb(0x000000);
inline constexpr Color WHITE = Color::rgb(0xFFFFFF);
inline constexpr Color RED = Color::rgb(0xFF0000);
inline constexpr Color GREEN = Color::rgb(0x00FF00);
inline constexpr Color BLUE = Color::rgb(0x0000FF);

// GoogleTest finds PrintTo by the argument's namespace, so it has to stay in engine. The unary
// plus makes byte-sized channels print as numbers, not characters.
inline void PrintTo(const Color& color, std::ostream* out) {
    *out << "rgba(" << +color.red << ", " << +color.green << ", " << +color.blue << ", " << +color.alpha << ')';
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at " << rect.x << ", " << rect.y;
}

inline Shape& addBox(Container& parent, Rect box, Color fill = RED) {
    return *parent.emplaceChild<Shape>(Figure{.box = box, .fill = fill});
}

/// A named container that holds one box, or nothing.
inline Container& addGroup(Container& parent, std::string name, Rect box = {}) {
    // The parent keeps the group alive, so the reference is good only while the group stays in the
    // tree.
    Container& group = *parent.emplaceChild<Container>();
    group.setName(std::move(name));
    if (!box.isEmpty()) addBox(group, box);
    return group;
}

inline DrawList listOf(const DisplayObject& root) {
    DrawList list;
    root.draw(list, {});
    return list;
}

/// The box around the pixels that are not transparent.
inline PixelRect inkOf(const Image& image) {
    // Grows from an empty box: pixels at (2, 3) and (5, 3) give 4 x 1 at 2, 3. An image without
    // ink returns the empty box.
    PixelRect ink;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.row(y)[x] != 0) ink = ink.united({x, y, 1, 1});
        }
    }
    return ink;
}

}  // namespace engine
