#include "engine/clock/Playheads.h"

namespace engine {

void Playheads::advance() {}

}  // namespace engine
