#pragma once

#include <string>

namespace save {

class BaseSharedObject;

/// The sixteen letters by which the API server knows this player, drawn and saved on first use.
std::string userIdOf(BaseSharedObject& so);

}  // namespace save
