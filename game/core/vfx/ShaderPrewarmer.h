// `ShaderPrewarmer`: warms its shader-variant collections, in order, once when it is created, so the first frame
// that draws one of those variants does not stall compiling it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class ShaderVariantCollection;
}

namespace vexa {

class ShaderPrewarmer : public engine::Component {
public:
    void Awake() override;

    static void Reflect(engine::TypeBuilder<ShaderPrewarmer>& t);

private:
    std::vector<engine::Ref<engine::ShaderVariantCollection>> _prewarmCollecions;
};

}  // namespace vexa
