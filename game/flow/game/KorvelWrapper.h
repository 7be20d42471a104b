// The game's wrapper of the publishing SDK's online account, made when the game scene loads and handed to the
// cloud save. It has nothing to wrap until the SDK's account side is built.
#pragma once

namespace vexa {

class KorvelWrapper {};

}  // namespace vexa
