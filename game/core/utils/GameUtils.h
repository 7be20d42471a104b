// The game's static toolbox: classification of currency, agent and area values, currency sprite tags, raid scene
// names and the owner of a scene object by its scene.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/types/AgentType.h"
#include "game/core/types/AreaType.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/utils/ObjectOwner.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace vexa {

class BlinkSettings;

class GameUtils {
public:
    static bool IsResource(CurrencyType type) { return static_cast<int>(type) < 100; }
    static bool IsQuestItem(CurrencyType type) { return static_cast<int>(type) >= 100 && static_cast<int>(type) < 200; }
    static bool IsConvertedResource(CurrencyType type);
    static bool IsFriendly(AgentType type) { return static_cast<int>(type) >= 100; }
    static std::vector<AgentType> GetAllFriendlyTypes();
    static std::vector<AgentType> FriendlyAgents() { return GetAllFriendlyTypes(); }
    static std::vector<AgentType> GetAllEnemyTypes();
    static std::vector<AgentType> EnemyAgents() { return GetAllEnemyTypes(); }
    // Every currency in enumeration order, built once.
    static const std::vector<CurrencyType>& AllCurrencies();
    static bool IsRaidArea(AreaType type) { return static_cast<int>(type) > 13; }
    static bool IsInLayerMask(int layer, engine::LayerMask mask) { return mask.Contains(layer); }
    template <class E>
    static bool ArrayContains(const std::vector<E>& array, E value) {
        return std::find(array.begin(), array.end(), value) != array.end();
    }

    // The rich-text sprite tag "<sprite=N>".
    static std::string GetCurrencyText(int spriteIndex);
    static std::string GetCurrencyText(CurrencyType type);

    // "__Raid_01" to "__Raid_03" for 0 to 2, else the empty text.
    static std::string GetRaidSceneNameByIndex(int index);
    static bool IsSceneInBuild(const std::string& name);
    static bool IsSceneInBuild(int buildIndex);
    static ObjectOwner GetObjectOwner(const engine::SceneObject& object);

    // Blinks the active blinkers under the transform (no settings: the default blink); nothing for an absent
    // transform.
    static void TryToBlink(engine::Transform* transform, const BlinkSettings* settings = nullptr);
};

}  // namespace vexa
