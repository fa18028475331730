#pragma once

#include <string_view>

#include "engine/render/TextContent.h"

namespace engine {

struct MarkedText {
    std::string text;
    std::vector<TextSpan> spans;
};

/// Reads <br>, <b>, <font size color> and the common entities. Other tags are dropped; nothing is an error.
MarkedText parseMarkup(std::string_view markup);

}  // namespace engine
