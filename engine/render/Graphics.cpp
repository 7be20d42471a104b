#include "engine/render/Graphics.h"

#include <map>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

// Registered by the modules at start, like the types: kept across resets.
std::map<std::string, Graphics::Program, std::less<>>& Programs() {
    static std::map<std::string, Graphics::Program, std::less<>> programs;
    return programs;
}

}  // namespace

void Graphics::RegisterProgram(std::string shader, Program program) {
    Programs()[std::move(shader)] = std::move(program);
}

bool Graphics::HasProgram(std::string_view shader) {
    return Programs().contains(shader);
}

void Graphics::Blit(const Texture* source, RenderTexture* target, const Material& material) {
    RenderTexture* into = target != nullptr ? target : RenderTexture::active();
    if (into == nullptr) return;
    auto it = Programs().find(material.shader());
    if (it != Programs().end()) it->second(material, source, *into);
}

bool Graphics::CopyTexture(const Texture& source, int sourceSlice, Texture& target, int targetSlice) {
    if (source.width() != target.width() || source.height() != target.height() || source.format() != target.format())
        return false;
    if (sourceSlice < 0 || sourceSlice >= source.depth() || targetSlice < 0 || targetSlice >= target.depth())
        return false;
    target.slice(targetSlice) = source.slice(sourceSlice);
    return true;
}

}  // namespace engine
