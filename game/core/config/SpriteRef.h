// How configurations hold a picture: by its sprite name for now, so content stays readable while the interface's
// sprite asset settles. One alias, so moving to a sprite reference is a change here and in the content.
#pragma once

#include <string>

namespace vexa {

using SpriteRef = std::string;

}  // namespace vexa
