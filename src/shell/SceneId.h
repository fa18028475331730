#pragma once

#include <optional>
#include <string_view>

namespace shell {

/// Names a scene class, so that asking for a scene does not need its header.
enum class SceneId { TITLE, GAME, SELECT, STICKER };

/// The name of the scene's class, such as "TitleScene"; "null" for no scene.
std::string_view className(std::optional<SceneId> scene);

}  // namespace shell
