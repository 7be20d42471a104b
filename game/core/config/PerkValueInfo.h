// `PerkValueInfo`: what one stat is worth at each perk level.
#pragma once

#include <utility>
#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class PerkValueInfo {
public:
    PerkValueInfo() = default;
    explicit PerkValueInfo(std::vector<int> perkValue) : _perkValue(std::move(perkValue)) {}

    // The value at the level index clamped into the list; 0 for an empty list.
    float GetValue(int levelIndex) const;

    bool operator==(const PerkValueInfo&) const = default;
    static void Reflect(engine::TypeBuilder<PerkValueInfo>& t);

private:
    std::vector<int> _perkValue;
};

}  // namespace vexa
