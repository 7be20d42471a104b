// The game's static toolbox: classification of currency, agent and area values, currency sprite tags, raid scene
// names and the owner of a scene object by its scene; quest and player-stat helpers, nearest-object searches, blinks
// and small geometry and path-finding helpers. Its definitions sit beside what they reach, so that the folders below
// can use the values: the values in GameUtilsValues.cpp here, the currency flights in ui/GameUtilsUICurrency.cpp, the
// world helpers in level/GameUtilsWorld.cpp, and the searches over agents and camps with the minions' reveal (which
// reach the actors above this folder) in game/actors/toolbox/GameUtilsAgents.cpp.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/core/types/AgentType.h"
#include "game/core/types/AreaType.h"
#include "game/core/types/BuildingType.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/types/GoToType.h"
#include "game/core/types/PlayerStat.h"
#include "game/core/utils/ObjectOwner.h"

namespace engine {
class Camera;
class Component;
class GridGraph;
class SceneObject;
class Transform;
}  // namespace engine

namespace vexa {

class AIAgent;
class Area;
class BlinkSettings;
class Camp;
class IPointOfInterestProvider;
template <class T>
class IResourceTarget;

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

private:
    template <class T>
    static T* Resolve(T* pointer) {
        return pointer;
    }
    template <class R>
    static auto Resolve(const R& ref) -> decltype(ref.Get()) {
        return ref.Get();
    }

public:
    // Blinks the active blinkers under the transform (no settings: the default blink); nothing for an absent
    // transform.
    static void TryToBlink(engine::Transform* transform, const BlinkSettings* settings = nullptr);

    // Whether the current quest chain counts as done up to `index`: that quest or any later one is claimed.
    static bool IsQuestIndexCompleted(int index);
    // The index in the current quest chain, or -1; the lookup is built on first use and kept for the run.
    static int GetQuestIndexFromId(const std::string& id);
    // The saved level of the stat (the AI power summed over its types); 0 for a value outside the enumeration.
    static int GetPlayerStatValue(PlayerStat stat);
    // The building that raises the stat: Invalid for a value outside the enumeration.
    static BuildingType GetDeviceTypeForPlayerStat(PlayerStat stat);
    // The building registered for that type with the running building manager; none without one.
    static engine::Component* GetDeviceForPlayerStat(PlayerStat stat);

    static constexpr int MaxFlyingCurrencyIcons = 50;
    // Flies `amount` of the currency as at most 50 icons from an interface point to the target, the amount reserved
    // in the wallet until each icon lands; `onArrived` runs once all have. With no target or no icon to fly nothing
    // stays reserved and `onArrived` runs at once. The overload without a target flies to the currency bar's counter.
    static void SpawnUICurrency(CurrencyType type, const engine::Vector3& fromUiPosition, IResourceTarget<int>* target,
                                int amount, std::function<void()> onArrived = {}, bool noMuffle = false);
    static void SpawnUICurrency(CurrencyType type, const engine::Vector3& fromUiPosition, int amount,
                                std::function<void()> onArrived = {}, bool noMuffle = false);

    // The area on the object or its nearest parent that has one (inactive ones too), or none.
    static Area* GetParentArea(const engine::SceneObject& object);

    static constexpr int DeadHumanLayer = 14;
    static constexpr float DeadHumanSearchRadius = 20.0f;
    static constexpr int DeadHumanBufferSize = 10;
    // The nearest collider on the dead humans' layer within 20 units (of at most 10 found); the first wins a tie.
    static engine::Transform* GetClosestDeadHuman(engine::Vector3 from);

    // The nearest member that still exists; the first wins a tie; none for an empty collection.
    template <class Collection>
    static auto GetClosest(engine::Vector3 from, const Collection& components)
        -> decltype(Resolve(*std::begin(components))) {
        decltype(Resolve(*std::begin(components))) closest = nullptr;
        float best = 0.0f;
        for (const auto& member : components) {
            auto* component = Resolve(member);
            if (component == nullptr) continue;
            const engine::Vector3 d = component->transform().position() - from;
            const float distance = glm::dot(d, d);
            if (closest == nullptr || distance < best) {
                closest = component;
                best = distance;
            }
        }
        return closest;
    }
    // The transform of the nearest member that still exists, as GetClosest picks it.
    template <class Collection>
    static engine::Transform* GetClosestTransform(engine::Vector3 from, const Collection& components) {
        auto* closest = GetClosest(from, components);
        return closest != nullptr ? &closest->transform() : nullptr;
    }
    // The average world position of the members that still exist; the origin when none does.
    template <class Collection>
    static engine::Vector3 GetMidpoint(const Collection& components) {
        engine::Vector3 sum(0.0f);
        int count = 0;
        for (const auto& member : components) {
            auto* component = Resolve(member);
            if (component == nullptr) continue;
            sum += component->transform().position();
            ++count;
        }
        return count > 0 ? sum / static_cast<float>(count) : engine::Vector3(0.0f);
    }

    // The nearest viable agent registered among the humans (a vehicle counts), of that type unless it is Undefined;
    // the first wins a tie.
    static AIAgent* GetClosestHumanEnemy(engine::Vector3 from, AgentType type);
    // The nearest registered camp that passes the filter (every camp without one); the first wins a tie.
    static Camp* GetClosestCamp(engine::Vector3 from, const std::function<bool(const Camp&)>& predicate = {});
    // Shows the squad's least upgraded minion for a second (the later one on equal levels) and blinks the whole
    // squad when the camera gets there; nothing without minions or a level camera.
    static void ShowAndBlinkMinions();

    // The first graph of the active path-finding set with that name; none without one.
    static engine::GridGraph* GetNavGraphByName(const std::string& name);
    // Closes the nodes over the bounds in the active path-finding set at once.
    static void UpdateUnwalkableBounds(const engine::Bounds& bounds);
    // Where an idle agent goes: random points one to two units around where the reference stands now, or that
    // very point.
    static std::shared_ptr<IPointOfInterestProvider> CreateLocationProvider(GoToType type,
                                                                            const engine::Transform& reference);

    // Whether the box meets the camera's view frustum.
    static bool AreBoundsInsideCameraFrustum(const engine::Bounds& bounds, const engine::Camera& camera);
    // A turn about Z by a uniformly random angle from 0 to 360 degrees.
    static engine::Quaternion RandomZRotation();

    static void ResetForTests();
};

}  // namespace vexa
