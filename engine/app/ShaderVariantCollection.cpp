/*
 * Passes the listed variant names to the cache in Shader, which holds the warm state, so two
 * collections that share a variant compile it once and a Shader reset makes both cold again.
 */
#include "engine/app/ShaderVariantCollection.h"

#include "engine/app/Shader.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void ShaderVariantCollection::WarmUp() const {
    for (const std::string& variant : variants_)
        Shader::WarmUpVariant(variant);
}

bool ShaderVariantCollection::isWarmedUp() const {
    for (const std::string& variant : variants_) {
        if (!Shader::IsVariantWarm(variant)) return false;
    }
    return true;
}

void ShaderVariantCollection::Reflect(TypeBuilder<ShaderVariantCollection>& t) {
    t.Field("variants", &ShaderVariantCollection::variants_);
}

namespace {
const TypeRegistrar<ShaderVariantCollection> registrar("ShaderVariantCollection");
}

}  // namespace engine
