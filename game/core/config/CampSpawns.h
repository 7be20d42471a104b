// `CampSpawns`: one possible unit group of a camp: how many units of each agent template it spawns.
#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class CampSpawns {
public:
    // Agents are held as object templates until their component type reaches this layer.
    struct Entry {
        engine::Ref<engine::Template> agent;
        int count = 0;
        bool operator==(const Entry&) const = default;
        static void Reflect(engine::TypeBuilder<Entry>& t);
    };

    const std::vector<Entry>& Group() const { return _enemyGroup; }

    static void Reflect(engine::TypeBuilder<CampSpawns>& t);

private:
    std::vector<Entry> _enemyGroup;
};

}  // namespace vexa
