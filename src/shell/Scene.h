#pragma once

#include "engine/display/Clip.h"
#include "shell/IFScene.h"

namespace shell {

class Main;

/// The base of the scenes: a clip whose `play_loop` runs between `startLoop` and `stopLoop`, and rests while the app
/// is suspended. A scene calls `startLoop` in its `_start` and `stopLoop` in its `_remove`.
class Scene : public engine::Clip, public IFScene {
public:
    /// Stops the loop, the ads and the music.
    void _taiki() override;
    void _fukki() override { startLoop(); }
    void _chudan() override { stopLoop(); }
    void _active() override { startLoop(); }

protected:
    Scene();
    explicit Scene(std::string_view symbolName);

    /// Never makes the loop run twice.
    void startLoop();
    void stopLoop() { loop_.cancel(); }

    Main& main;

private:
    engine::Subscription loop_;
};

}  // namespace shell
