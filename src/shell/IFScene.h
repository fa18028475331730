#pragma once

namespace shell {

/// What the scene controller asks of a top-level screen. A scene can be removed and deleted without having started.
class IFScene {
public:
    virtual ~IFScene() = default;

    /// The curtain starts to open: set up and start `play_loop`.
    virtual void _start() = 0;
    /// The scene's own per-frame handler.
    virtual void play_loop() = 0;
    /// A change away has been asked for, perhaps from inside `play_loop`: stop it, and all input.
    virtual void _remove() = 0;
    /// The curtain has closed over the scene: release what it holds.
    virtual void _delete() = 0;
    /// Another scene is stacked on this one, and taken off again.
    virtual void _taiki() = 0;
    virtual void _fukki() = 0;
    /// The app is suspended, and resumed.
    virtual void _chudan() = 0;
    virtual void _active() = 0;
};

}  // namespace shell
