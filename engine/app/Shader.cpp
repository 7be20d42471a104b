#include "engine/app/Shader.h"

#include <map>
#include <set>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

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

std::map<std::string, std::set<std::string, std::less<>>, std::less<>>& Materials() {
    static std::map<std::string, std::set<std::string, std::less<>>, std::less<>> materials;
    return materials;
}

const engine::ProcessReset reset{[] { Shader::ResetForTests(); }};

}  // namespace

void Shader::EnableKeyword(std::string_view keyword) {
    if (keyword.empty()) return;
    Keywords().emplace(keyword);
}

void Shader::DisableKeyword(std::string_view keyword) {
    auto& keywords = Keywords();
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
    const int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

void Shader::SetGlobalVector(std::string_view name, const Vector4& value) {
    auto& vectors = GlobalVectors();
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

void Shader::DeclareMaterial(std::string_view material, const std::vector<std::string>& properties) {
    Materials()[std::string(material)] = {properties.begin(), properties.end()};
}

bool Shader::MaterialHasProperty(std::string_view material, std::string_view property) {
    const auto& materials = Materials();
    auto it = materials.find(material);
    return it != materials.end() && it->second.contains(property);
}

void Shader::ResetForTests() {
    Keywords().clear();
    GlobalVectors().clear();
    Materials().clear();
}

}  // namespace engine
