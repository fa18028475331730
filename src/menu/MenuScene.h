#pragma once

#include <functional>

#include "shell/BasePop.h"
#include "shell/Scene.h"

namespace menu {

/// What the title, the stage select and the album have in common.
class MenuScene : public shell::Scene {
public:
    void _remove() override;
    void _delete() override;

protected:
    explicit MenuScene(std::string_view symbolName) : Scene(symbolName) {}

    void addButton(engine::Container& button, std::function<void()> handler,
                   const char* sound = shell::ButtonManager::DEFAULT_SOUND);
    /// Writes how many stickers are owned into a counter clip.
    void showStickerCount(engine::Clip& counter) const;

    /// Puts a pop-up on top, making it if this is its first use in the visit.
    template <class Pop, class... Arguments>
    Pop& bringUp(std::shared_ptr<Pop>& pop, Arguments... arguments) {
        if (!pop) pop = std::make_shared<Pop>(arguments...);
        addChild(pop);
        return *pop;
    }
};

}  // namespace menu
