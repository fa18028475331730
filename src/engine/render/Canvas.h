/*
 * Hands visuals a cairo context without owning or freeing it.
 */
#pragma once

#include <cairo.h>

namespace engine {

struct Canvas {
    cairo_t* context;
};

}  // namespace engine
