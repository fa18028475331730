#pragma once

#include <span>
#include <string_view>

#include "sound/Volume.h"

namespace sound {

/// So many passes that a sound in practice never ends.
inline constexpr int ENDLESS = 30000;

/// A sound as the game asks for it. Rows that share a recording still play independently of each other.
struct SoundRow {
    /// The name of the file in assets/sound/.
    constexpr std::string_view recording() const { return borrows.empty() ? name : borrows; }

    std::string_view name;
    /// The recording, when it is not the one of the row's own name.
    std::string_view borrows = "";
    /// Where in the recording each pass begins.
    int startMs = 0;
    int passes = 1;
    double volume = VOLME_100;
};

std::span<const SoundRow> effectRows();
std::span<const SoundRow> musicRows();

}  // namespace sound
