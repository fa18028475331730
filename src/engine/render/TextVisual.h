#pragma once

#include <mutex>

#include "engine/render/Typesetter.h"
#include "engine/render/Visual.h"

namespace engine {

/// A text, laid out when it is first measured or painted.
class TextVisual : public Visual {
public:
    explicit TextVisual(TextContent content) : content_(std::move(content)) {}

    const TextLayout& layout() const;

    Rect bounds() const override { return layout().ink; }
    void paint(Canvas& canvas) const override;

private:
    TextContent content_;
    mutable std::once_flag laidOut_;
    mutable TextLayout layout_;
};

}  // namespace engine
