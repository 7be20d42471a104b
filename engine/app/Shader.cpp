#include "engine/app/Shader.h"

#include <set>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

std::set<std::string, std::less<>>& Keywords() {
    static std::set<std::string, std::less<>> s;
    return s;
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

void Shader::ResetForTests() {
    Keywords().clear();
}

}  // namespace engine
