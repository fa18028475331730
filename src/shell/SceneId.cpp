/*
 * Turns a scene id into text for messages; the last return is reached only by a value outside the
 * enumerators.
 */
#include "shell/SceneId.h"

namespace shell {

std::string_view className(std::optional<SceneId> scene) {
    if (!scene) return "null";
    switch (*scene) {
        case SceneId::TITLE: return "TitleScene";
        case SceneId::GAME: return "GameScene";
        case SceneId::SELECT: return "SelectScene";
        case SceneId::STICKER: return "StickerScene";
    }
    return "unknown";
}

}  // namespace shell
