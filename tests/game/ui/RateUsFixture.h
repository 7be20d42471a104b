// A game scene as far as the rate prompt needs it: an interface manager holding the game's own rate-us template, a
// quest manager over a quest record, a provider that hands both out, and a recording native bridge.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "framework/ui/UIManager.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/save/QuestSave.h"
#include "game/core/services/The.h"
#include "game/progression/quests/QuestManager.h"
#include "game/ui/popups/UIRateUsPopup.h"
#include "platform/FakeNativeBridge.h"
#include "platform/NativeBridge.h"
#include "tests/game/core/config/ConfigTesting.h"
#include "tests/game/core/level/TestLevel.h"
#include "tests/support/UIManagerScene.h"

namespace vexa::test {

class RateUsFixture : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // The game's own template, so the test sees what the player would.
        CopyGameContent("templates/ui/UIRateUsPopup.json");
        auto op = LoadScene("Game", UIManagerSceneText({.popups = {"templates/ui/UIRateUsPopup.json"}}));
        ASSERT_FALSE(op->failed()) << op->error();
        services = &StartGameServices();
        services->ui = engine::FindObjectOfType<UIManager>();
        engine::SceneObject* levelObject = engine::SceneObject::Create("Level");
        level = levelObject->AddComponent<TestLevel>();
        quests = levelObject->AddComponent<QuestManager>();
        quests->Init(nullptr, questSave);
        level->quests = quests;
        services->level = level;
        bridge = std::make_shared<platform::FakeNativeBridge>();
        platform::NativeBridge::Set(bridge);
        shown = UIManager::PopupShown.Subscribe([this](Popup& p) {
            if (dynamic_cast<UIRateUsPopup*>(&p) != nullptr) ++rateUsShown;
        });
    }
    void TearDown() override {
        shown.Reset();
        platform::NativeBridge::ResetForTests();
        ConfigFixture::TearDown();
    }

    // Claims the next quest as the quest chain does: stored first, then announced.
    void Claim() {
        questSave.ClaimQuest("quest-" + std::to_string(questSave.ClaimedQuests().size() + 1));
        QuestManager::QuestClaimed.Raise(nullptr);
        Frames(30);
    }
    void ClaimUntil(int count) {
        while (static_cast<int>(questSave.ClaimedQuests().size()) < count)
            Claim();
    }
    UIRateUsPopup* RatePopup() const { return services->ui->GetPopup<UIRateUsPopup>(); }
    int NativeCalls(const std::string& className, const std::string& member) const {
        int n = 0;
        for (const auto& call : bridge->calls)
            n += call.className == className && call.member == member ? 1 : 0;
        return n;
    }

    QuestSave questSave;
    ConfigServices* services = nullptr;
    TestLevel* level = nullptr;
    QuestManager* quests = nullptr;
    std::shared_ptr<platform::FakeNativeBridge> bridge;
    engine::Subscription shown;
    int rateUsShown = 0;
};

}  // namespace vexa::test
