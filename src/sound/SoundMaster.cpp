/*
 * Registers every row of the two sound tables with the manager at construction, so that later
 * calls need only a name.
 */
#include "sound/SoundMaster.h"

#include "sound/SoundTable.h"

namespace sound {

namespace {

constexpr std::size_t CACHED_EFFECTS = 25;

}  // namespace

SoundMaster::SoundMaster(shell::Main& main, bool enableLog) : sm(main) {
    if (enableLog) sm.traceEnable();
    sm.cacheSEMax = CACHED_EFFECTS;
    for (const SoundRow& row : effectRows()) {
        sm.addSE(row.name, row.recording(), row.startMs, row.passes, row.volume);
    }
    for (const SoundRow& row : musicRows()) {
        sm.addBGM(row.name, row.recording(), row.startMs, row.passes, row.volume);
    }
}

// Only the volume switches are turned on; a mute set through MySoundManager::mute() stays in
// force.
void SoundMaster::muteSet() {
    volOnBGM();
    volOnSE();
}

}  // namespace sound
