// Drawing and copying pictures. Headless, a shader draws through the program registered under its name (the stand-in
// for the shader asset); a shader without one draws nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Material;
class RenderTexture;
class Texture;

class Graphics {
public:
    // Computes the target's values from the material (and the source picture, when there is one).
    using Program = std::function<void(const Material& material, const Texture* source, RenderTexture& target)>;

    static void RegisterProgram(std::string shader, Program program);
    static bool HasProgram(std::string_view shader);

    // Draws the material over the whole target; no target means the active one (nothing when none is active).
    static void Blit(const Texture* source, RenderTexture* target, const Material& material);
    // Copies a picture into a slice; pictures of another size or format are refused (returns false).
    static bool CopyTexture(const Texture& source, int sourceSlice, Texture& target, int targetSlice);
};

}  // namespace engine
