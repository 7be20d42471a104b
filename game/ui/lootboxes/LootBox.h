// `LootBox`: a reward station in the world. Within its quest window it offers its currency for a rewarded ad while the
// player stands in its trigger; after a reward it goes away for a short wait (in memory only) and comes back.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/WorldText.h"
#include "game/core/remote/LootBoxConfig.h"
#include "game/ui/lootboxes/LootBoxAnimation.h"

namespace vexa {

class UILootBoxPopover;

class LootBox : public engine::Component {
public:
    void Init(const LootBoxConfig& config);
    // Shows or hides the box by the claimed quests; a box waiting after a reward keeps waiting.
    void RefreshLootBoxState();
    // The reward callback: the box goes away until the wait is over.
    void EnablePauseState();

    const LootBoxConfig& config() const { return _lootBoxConfig; }
    const LootBoxAnimation* lootBoxAnimation() const { return _lootBoxAnimation.get(); }
    bool IsPaused() const { return _isPauseState; }
    std::int64_t pauseTime() const { return _pauseTime; }
    // Whether the player can get the offer here now (the trigger is on).
    bool IsOffered() const;
    UILootBoxPopover* popover() const { return _uiLootBoxPopover.Get(); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<LootBox>& t);

private:
    void ShowBox();
    void HideBox();
    void ToggleOffer(bool value);
    void HidePopover();
    void SetCountdownVisible(bool value);
    void WriteCountdown(std::int64_t now);
    static bool IsPassed(int threshold);
    static std::int64_t Now();

    engine::Ref<engine::Collider> _trigger;
    engine::Ref<engine::SceneObject> _lineHint;
    engine::Vector3 _uiWorldOffset{0.0f, 2.0f, 0.0f};
    engine::Ref<engine::WorldText> _pauseTimeDisplay;
    std::vector<engine::Ref<engine::SceneObject>> _lootVisuals;
    std::shared_ptr<LootBoxAnimation> _lootBoxAnimation;
    LootBoxConfig _lootBoxConfig;
    bool _isPauseState = false;
    std::int64_t _pauseTime = 0;
    engine::Ref<UILootBoxPopover> _uiLootBoxPopover;
};

}  // namespace vexa
