/*
 * Stores shader state in process-wide containers, each behind a function that builds it on first
 * use, so static initializers in other sources can call in before main. Setters insert or
 * overwrite by name; getters look a name up without adding it and fall back to a zero, empty or
 * null value. Names are matched as exact, case-sensitive strings. ResetForTests empties the
 * containers except the one for property ids.
 */
#include "engine/app/Shader.h"

#include <map>
#include <set>

#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// std::less<> lets find and contains take a string_view directly, without a temporary std::string.
// The maps below use it for the same reason.
std::set<std::string, std::less<>>& Keywords() {
    static std::set<std::string, std::less<>> s;
    return s;
}

std::map<std::string, int, std::less<>>& PropertyIds() {
    static std::map<std::string, int, std::less<>> ids;
    return ids;
}

std::map<std::string, Vector4, std::less<>>& GlobalVectors() {
    static std::map<std::string, Vector4, std::less<>> vectors;
    return vectors;
}

std::map<std::string, int, std::less<>>& GlobalInts() {
    static std::map<std::string, int, std::less<>> ints;
    return ints;
}

std::map<std::string, std::vector<Vector4>, std::less<>>& GlobalVectorArrays() {
    static std::map<std::string, std::vector<Vector4>, std::less<>> arrays;
    return arrays;
}

std::map<std::string, Ref<Texture>, std::less<>>& GlobalTextures() {
    static std::map<std::string, Ref<Texture>, std::less<>> textures;
    return textures;
}

std::map<std::string, std::set<std::string, std::less<>>, std::less<>>& Materials() {
    static std::map<std::string, std::set<std::string, std::less<>>, std::less<>> materials;
    return materials;
}

std::set<std::string, std::less<>>& WarmVariants() {
    static std::set<std::string, std::less<>> variants;
    return variants;
}

int& VariantCompiles() {
    static int compiles = 0;
    return compiles;
}

const engine::ProcessReset reset{[] { Shader::ResetForTests(); }};

}  // namespace

void Shader::EnableKeyword(std::string_view keyword) {
    if (keyword.empty()) return;
    Keywords().emplace(keyword);
}

void Shader::DisableKeyword(std::string_view keyword) {
    auto& keywords = Keywords();
    // Erases through the iterator because erasing by a string_view key needs C++23. A keyword that
    // is not enabled is left alone.
    if (auto it = keywords.find(keyword); it != keywords.end()) keywords.erase(it);
}

bool Shader::IsKeywordEnabled(std::string_view keyword) {
    return Keywords().contains(keyword);
}

std::vector<std::string> Shader::enabledGlobalKeywords() {
    return {Keywords().begin(), Keywords().end()};
}

int Shader::PropertyToID(std::string_view name) {
    auto& ids = PropertyIds();
    if (auto it = ids.find(name); it != ids.end()) return it->second;
    // Ids count up from 1: the first name gets 1, the second 2. Names are not removed from the
    // map, so its size plus one is always unused, and 0 is not handed out.
    const int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

void Shader::SetGlobalVector(std::string_view name, const Vector4& value) {
    auto& vectors = GlobalVectors();
    // Looks the name up first so that updating a known vector, the likely case for one set again
    // and again, builds no std::string key.
    if (auto it = vectors.find(name); it != vectors.end()) {
        it->second = value;
        return;
    }
    vectors.emplace(std::string(name), value);
}

Vector4 Shader::GetGlobalVector(std::string_view name) {
    const auto& vectors = GlobalVectors();
    auto it = vectors.find(name);
    return it != vectors.end() ? it->second : Vector4(0.0f);
}

void Shader::SetGlobalInt(std::string_view name, int value) {
    GlobalInts()[std::string(name)] = value;
}

int Shader::GetGlobalInt(std::string_view name) {
    const auto& ints = GlobalInts();
    auto it = ints.find(name);
    return it != ints.end() ? it->second : 0;
}

void Shader::SetGlobalVectorArray(std::string_view name, const std::vector<Vector4>& values) {
    GlobalVectorArrays()[std::string(name)] = values;
}

std::vector<Vector4> Shader::GetGlobalVectorArray(std::string_view name) {
    const auto& arrays = GlobalVectorArrays();
    auto it = arrays.find(name);
    return it != arrays.end() ? it->second : std::vector<Vector4>{};
}

void Shader::SetGlobalTexture(std::string_view name, Texture* texture) {
    GlobalTextures()[std::string(name)] = Ref<Texture>(texture);
}

Texture* Shader::GetGlobalTexture(std::string_view name) {
    const auto& textures = GlobalTextures();
    auto it = textures.find(name);
    return it != textures.end() ? it->second.Get() : nullptr;
}

void Shader::DeclareMaterial(std::string_view material, const std::vector<std::string>& properties) {
    // Declaring a material again replaces its whole property set rather than adding to it;
    // repeated names in the list collapse into one.
    Materials()[std::string(material)] = {properties.begin(), properties.end()};
}

bool Shader::MaterialHasProperty(std::string_view material, std::string_view property) {
    const auto& materials = Materials();
    auto it = materials.find(material);
    return it != materials.end() && it->second.contains(property);
}

void Shader::WarmUpVariant(std::string_view variant) {
    if (variant.empty()) return;
    // emplace reports true only when the variant was not in the set, so warming "lit" twice counts
    // one compile. The whole string is the key: "lit A B" and "lit B A" are two variants and count
    // twice.
    if (WarmVariants().emplace(variant).second) ++VariantCompiles();
}

bool Shader::IsVariantWarm(std::string_view variant) {
    return WarmVariants().contains(variant);
}

int Shader::variantCompiles() {
    return VariantCompiles();
}

// PropertyIds is not cleared here. If it were, a caller holding id 3 from before the reset would
// share it with whichever name is asked for third afterwards.
void Shader::ResetForTests() {
    WarmVariants().clear();
    VariantCompiles() = 0;
    Keywords().clear();
    GlobalVectors().clear();
    GlobalInts().clear();
    GlobalVectorArrays().clear();
    GlobalTextures().clear();
    Materials().clear();
}

}  // namespace engine
