// Global shader state: keywords every material reads (the low-quality variants, say), global vectors and textures,
// property ids, and which properties each named material's shader has. Headless runs draw nothing, so all is only
// kept and queried.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

class Shader {
public:
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
    // In name order.
    static std::vector<std::string> enabledGlobalKeywords();

    // The same id for the same name for the whole process (ids survive resets; callers cache them).
    static int PropertyToID(std::string_view name);
    static void SetGlobalVector(std::string_view name, const Vector4& value);
    // Zero when never set.
    static Vector4 GetGlobalVector(std::string_view name);
    static void SetGlobalInt(std::string_view name, int value);
    // Zero when never set.
    static int GetGlobalInt(std::string_view name);
    static void SetGlobalVectorArray(std::string_view name, const std::vector<Vector4>& values);
    // Empty when never set.
    static std::vector<Vector4> GetGlobalVectorArray(std::string_view name);
    static void SetGlobalTexture(std::string_view name, Texture* texture);
    // Null when never set or when the texture is gone.
    static Texture* GetGlobalTexture(std::string_view name);

    // What the shader of a material has, as its content declares it; an undeclared material has no properties.
    static void DeclareMaterial(std::string_view material, const std::vector<std::string>& properties);
    static bool MaterialHasProperty(std::string_view material, std::string_view property);

    // The variant cache: a variant compiles once per process, the first time it is warmed; later warm-ups of it do
    // nothing. `variantCompiles` counts the compiles, so callers can see that a warm-up happened only once.
    static void WarmUpVariant(std::string_view variant);
    static bool IsVariantWarm(std::string_view variant);
    static int variantCompiles();

    static void ResetForTests();
};

}  // namespace engine
