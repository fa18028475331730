#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// A draw list cut to a box and treated as one visual.
class Recording : public Visual {
public:
    Recording(Rect box, DrawList commands) : box_(box), commands_(std::move(commands)) {}

    const DrawList& commands() const { return commands_; }

    Rect bounds() const override { return box_; }
    void paint(Canvas& canvas) const override;

private:
    Rect box_;
    DrawList commands_;
};

}  // namespace engine
