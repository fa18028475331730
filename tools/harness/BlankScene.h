#pragma once

#include "shell/Scene.h"

namespace harness {

/// A scene that shows nothing and does nothing.
class BlankScene : public shell::Scene {
public:
    void _start() override {}
    void play_loop() override {}
    void _remove() override {}
    void _delete() override {}
};

}  // namespace harness
