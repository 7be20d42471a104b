// Which body parts a layer drives, as a named asset; headless, a layer only keeps it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

class AvatarMask : public DataAsset {
public:
    std::vector<std::string> parts;

    static void Reflect(TypeBuilder<AvatarMask>& t);
};

}  // namespace engine
