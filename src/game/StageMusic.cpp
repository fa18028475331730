/*
 * Chooses the music as a stage begins or is retried. At the cut-in, a stage that is neither silent
 * nor has its own tune leaves the running music alone.
 */
#include "game/StageMusic.h"

#include "progress/Pro.h"
#include "shell/Main.h"
#include "sound/SoundMaster.h"

namespace game {

void StageMusic::onCutInPlaying() const {
    if (hasOwnMusic_ || isSilent()) main_.soundMaster->stopFadeBGM();
}

void StageMusic::onCutInPlayed() const {
    // For these two, this class starts the tune only on a retry.
    const bool startsInOpening = tag_ == "SECRET" || tag_ == "DOLL";
    if (hasOwnMusic_ && !isSilent() && !startsInOpening) playOwn();
}

void StageMusic::onRetry() const {
    if (!hasOwnMusic_) {
        main_.pro->playMainBgm();
    } else if (isSilent()) {
        main_.soundMaster->stopBGM();
    } else {
        playOwn();
    }
}

bool StageMusic::isSilent() const {
    return tag_ == "ONIGIRI" || tag_ == "HELP";
}

void StageMusic::playOwn() const {
    main_.soundMaster->playBGM("BGM_" + tag_);
}

}  // namespace game
