#pragma once

#include "shell/BaseLoading.h"

namespace shell {

/// The game's theatre curtain.
class Loading final : public BaseLoading {
public:
    Loading() : BaseLoading("Loading") { setup(clip("_in")); }
};

}  // namespace shell
