// A level for tests: it hands out whichever of its parts a test set; the rest stay null, as while a real level is
// still making them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/level/ILevelServices.h"

namespace vexa::test {

class TestLevel : public engine::Component, public ILevelServices {
public:
    engine::Ref<vexa::Player> player;
    engine::Ref<vexa::CameraManager> cameras;
    engine::Ref<vexa::QuestManager> quests;
    engine::Ref<vexa::VexaBaseScene> base;
    engine::Ref<vexa::RaidScene> raid;

    VexaLevel* Level() const override { return nullptr; }
    vexa::Player* Player() const override { return player.Get(); }
    vexa::CameraManager* CameraManager() const override { return cameras.Get(); }
    vexa::QuestManager* QuestManager() const override { return quests.Get(); }
    vexa::VexaBaseScene* VexaBaseScene() const override { return base.Get(); }
    vexa::RaidScene* RaidScene() const override { return raid.Get(); }
    vexa::HuntManager* HuntManager() const override { return nullptr; }
};

}  // namespace vexa::test
