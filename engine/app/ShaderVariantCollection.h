// A content list of shader variants (a program and its keywords, as "lit" or "lit LOW_QUALITY") to compile before
// play needs them, so the first frame that draws one does not stall on the driver.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

class ShaderVariantCollection : public DataAsset {
public:
    const std::vector<std::string>& variants() const { return variants_; }
    void SetVariants(std::vector<std::string> variants) { variants_ = std::move(variants); }
    // Hands every variant to the shader cache in order; warming an already warm variant costs nothing.
    void WarmUp() const;
    // True when every variant is warm (an empty collection always is).
    bool isWarmedUp() const;

    static void Reflect(TypeBuilder<ShaderVariantCollection>& t);

private:
    std::vector<std::string> variants_;
};

}  // namespace engine
