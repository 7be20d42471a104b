// `SpawnGroup`: one wave of attackers by unit id: which ids, after what delay, how many and at most how many at once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class SpawnGroup {
public:
    // The comma-separated ids, parsed on every read; an error names the part that is not an integer (an empty
    // text included).
    engine::Result<std::vector<int>> Ids() const;
    float Delay() const { return _delay; }
    int ToSpawn() const { return _unitsToSpawn; }
    int Max() const { return _maxUnits; }
    bool Instant() const { return _instant; }

    void SetIds(std::string ids) { _ids = std::move(ids); }

    static void Reflect(engine::TypeBuilder<SpawnGroup>& t);

private:
    std::string _ids;
    float _delay = 0.0f;
    int _unitsToSpawn = 0;
    int _maxUnits = 1;
    bool _instant = false;
};

}  // namespace vexa
