#pragma once

namespace shell {
class Main;
}

/// The static companion of `SoundMaster`, for code that holds no reference to the app.
namespace sound::SoundDG {

/// Remembers the running app, until it ends.
void regist();
/// The app that was remembered, or null.
shell::Main* registered();

}  // namespace sound::SoundDG
