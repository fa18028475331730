/*
 * Holds the app through one file-wide weak handle, which regist() sets and registered() reads.
 */
#include "sound/SoundDG.h"

#include "engine/Weak.h"
#include "shell/Main.h"

namespace sound::SoundDG {

namespace {

engine::Weak<shell::Main> app;

}  // namespace

void regist() {
    app = *shell::Main::getInstance();
}

shell::Main* registered() {
    return app.get();
}

}  // namespace sound::SoundDG
