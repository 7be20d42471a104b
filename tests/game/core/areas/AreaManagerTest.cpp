/*
 * Runs the area manager on a small authored scene and compares three results of an unlock: what
 * the save records, which area objects are active, and what is announced by event, banner and
 * sound. The fixture subscribes to the banner and unlock events and collects them in order, so
 * tests can compare whole lists and notice extra announcements. A manager is usable once Init has
 * given it a scene save; LoadBase does both steps. The tests cover repeated unlocks, restarts,
 * replaced saves and the collecting of areas from the hierarchy.
 */
#include "game/core/areas/AreaManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/VexaBaseSave.h"
#include "game/core/ui/GameplayInfoEvents.h"
#include "tests/audio/SoundSetRecorder.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

// A base scene as authored: the manager maps Hub and Jungle; each area has an object shown once it is unlocked
// and a fence shown while it is locked.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Areas", "components": [{"type": "AreaManager", "fields": {"_areaMap": {
        "Hub": {"object": 2, "component": "Area"}, "Jungle": {"object": 5, "component": "Area"}}}}]},
    {"id": 2, "name": "Hub", "parent": 1, "components": [{"type": "Area", "fields": {"_name": "THE HUB",
        "_areaObjects": [{"object": 3, "component": "AreaObject"}, {"object": 4, "component": "AreaObject"}]}}]},
    {"id": 3, "name": "Hub Nest", "parent": 2, "components": [{"type": "AreaObject", "fields": {"_action": "Activate"}}]},
    {"id": 4, "name": "Hub Fence", "parent": 2, "components": [{"type": "AreaObject", "fields": {"_action": "Deactivate"}}]},
    {"id": 5, "name": "Jungle", "parent": 1, "components": [{"type": "Area", "fields": {"_name": "JUNGLE",
        "_areaObjects": [{"object": 6, "component": "AreaObject"}, {"object": 7, "component": "AreaObject"}]}}]},
    {"id": 6, "name": "Jungle Nest", "parent": 5, "components": [{"type": "AreaObject", "fields": {"_action": "Activate"}}]},
    {"id": 7, "name": "Jungle Fence", "parent": 5, "components": [{"type": "AreaObject", "fields": {"_action": "Deactivate"}}]}
]})";

// The defaulted comparison lets tests check a whole list of banners at once, including its length
// and order.
struct Banner {
    std::string major;
    std::string minor;
    bool operator==(const Banner&) const = default;
};

class AreaManagerTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        audio = std::make_unique<SoundSetRecorder>(std::vector<std::string>{"NewAreaUnlocked"});
        banners_ =
            GameplayInfoEvents::DisplayInfo.Subscribe([this](const std::string& major, const std::string& minor) {
                banners.push_back({major, minor});
            });
        unlocks_ = AreaManager::AreaUnlocked.Subscribe([this](AreaType type) { unlocked.push_back(type); });
    }
    void TearDown() override {
        // The handlers write into this fixture's members, so they are disconnected before the base
        // class takes the rest down. An event raised during teardown then no longer reaches them.
        banners_.Reset();
        unlocks_.Reset();
        ContentFixture::TearDown();
    }

    // Loads the scene afresh, as a new run of the game does, and hands it the record.
    AreaManager& LoadBase(SceneSave& save) {
        auto op = LoadScene("Base", kScene, engine::LoadSceneMode::Single);
        EXPECT_FALSE(op->failed()) << op->error();
        AreaManager* manager = engine::FindObjectOfType<AreaManager>();
        EXPECT_NE(manager, nullptr);
        manager->Init(save);
        return *manager;
    }
    // Fetched from the store at each use. A reset replaces the records, so a reference kept from
    // before it would point to a destroyed one.
    static SceneSave& BaseSave() { return Save::Instance().GetData<GameProgressSave>()->GetBaseSave(); }
    static bool Active(const std::string& name) {
        // Inactive objects have to be searched too, since about half of the checks ask for an
        // object that is switched off.
        for (AreaObject* o : engine::FindObjectsOfType<AreaObject>(true)) {
            if (o->sceneObject().name() == name) return o->sceneObject().activeSelf();
        }
        ADD_FAILURE() << "no area object " << name;
        return false;
    }
    int Played(const std::string& sound) { return audio->Started(sound); }

    std::unique_ptr<SoundSetRecorder> audio;

    std::vector<Banner> banners;
    std::vector<AreaType> unlocked;

private:
    engine::Subscription banners_;
    engine::Subscription unlocks_;
};

// Only the Jungle is in the save, so its nest is shown and its fence is gone, while the Hub has it
// the other way round.
TEST_F(AreaManagerTest, LoadingShowsWhatTheRecordUnlockedAndAnnouncesOneReload) {
    VexaBaseSave save;
    save.UnlockArea(AreaType::Jungle);
    AreaManager& manager = LoadBase(save);
    EXPECT_TRUE(Active("Jungle Nest"));
    EXPECT_FALSE(Active("Jungle Fence"));
    EXPECT_FALSE(Active("Hub Nest"));
    EXPECT_TRUE(Active("Hub Fence"));
    // Loading is announced by a single event with Invalid, whatever the number of areas already
    // open. A listener can take it as a sign to refresh everything, and no banner goes with it.
    EXPECT_EQ(unlocked, (std::vector<AreaType>{AreaType::Invalid}));
    EXPECT_TRUE(banners.empty());
    EXPECT_TRUE(manager.IsAreaUnlocked(AreaType::Jungle));
    EXPECT_FALSE(manager.IsAreaUnlocked(AreaType::Hub));
    ASSERT_NE(manager.GetAreaName(AreaType::Hub), nullptr);
    EXPECT_EQ(*manager.GetAreaName(AreaType::Hub), "THE HUB");
    // The Lab is not in the scene's area map, so the answer is null and not an empty name. Callers
    // have to check it before use.
    EXPECT_EQ(manager.GetAreaName(AreaType::Lab), nullptr);
}

TEST_F(AreaManagerTest, AnAreaShowsItsBannerOnceAlsoAcrossARestart) {
    Save::ResetSave();
    AreaManager& manager = LoadBase(BaseSave());
    Area* hub = manager.Areas().at(AreaType::Hub).Get();
    ASSERT_NE(hub, nullptr);
    // Both ways of unlocking are tried, by area and by type. Only the first of the three calls
    // finds the Hub locked, so there is one banner, one event, one sound and one entry in the
    // save.
    manager.UnlockArea(*hub);
    manager.UnlockArea(*hub);  // the player walks into the unlocker again
    manager.UnlockArea(AreaType::Hub);
    EXPECT_EQ(banners, (std::vector<Banner>{{"NEW AREA UNLOCKED!", "THE HUB"}}));
    EXPECT_EQ(unlocked, (std::vector<AreaType>{AreaType::Invalid, AreaType::Hub}));
    EXPECT_EQ(Played("NewAreaUnlocked"), 1);
    EXPECT_TRUE(Active("Hub Nest"));
    EXPECT_FALSE(Active("Hub Fence"));
    EXPECT_EQ(BaseSave().UnlockedAreas(), (std::vector<AreaType>{AreaType::Hub}));

    // The game is closed and started again; the player enters the same unlocker.
    ASSERT_TRUE(Save::Instance().ForceSaveToDisk());
    // Drops the records held in memory, so that the next access has to read what was just written.
    // The collected events are cleared as well, to leave only those of the second run.
    Save::ResetSave();
    banners.clear();
    unlocked.clear();
    AreaManager& again = LoadBase(BaseSave());
    EXPECT_TRUE(Active("Hub Nest"));
    again.UnlockArea(*again.Areas().at(AreaType::Hub).Get());
    EXPECT_TRUE(banners.empty());
    EXPECT_EQ(unlocked, (std::vector<AreaType>{AreaType::Invalid}));
    // The recorder is not cleared between the two runs, so this 1 is still the sound of the first
    // unlock.
    EXPECT_EQ(Played("NewAreaUnlocked"), 1);
}

TEST_F(AreaManagerTest, TheStoresSceneRecordIsFollowedWhenAResetOrACloudDownloadReplacesTheRecords) {
    struct Case {
        const char* name;
        std::function<void()> replace;
    };
    const Case cases[] = {
        {"Reset", [] { Save::Instance().Reset(); }},
        {"ResetSave", [] { Save::ResetSave(); }},
        {"SwitchData", [] { Save::Instance().SwitchData(std::make_unique<GameProgressSave>()); }},
    };
    for (const Case& c : cases) {
        // The same scene is run with a raid save as well, because the manager works on any scene
        // save and has to find the matching record again after a replacement.
        for (const bool raid : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (raid ? ", raid" : ", base"));
            Save::ResetSave();
            // Every pass should begin with nothing left from the one before, so the preferences
            // are wiped too, and this happens before the first record is fetched.
            engine::Preferences::DeleteAll();
            // Looks the record up anew on each call, which gives the replaced one after
            // c.replace(). The cast gives both branches the common type SceneSave.
            auto record = [raid]() -> SceneSave& {
                GameProgressSave& progress = *Save::Instance().GetData<GameProgressSave>();
                return raid ? static_cast<SceneSave&>(progress.GetRaidSave()) : progress.GetBaseSave();
            };
            AreaManager& manager = LoadBase(record());
            // The Hub is opened before the replacement, so a manager that held on to the old
            // record would go on calling it unlocked.
            manager.UnlockArea(AreaType::Hub);
            ASSERT_TRUE(manager.IsAreaUnlocked(AreaType::Hub));

            c.replace();

            // What the store holds now, never the destroyed record.
            EXPECT_EQ(manager.IsAreaUnlocked(AreaType::Hub), !record().IsAreaLocked(AreaType::Hub));
            // Reading is not enough: a new unlock also has to land in the record that the store
            // holds now.
            manager.UnlockArea(AreaType::Jungle);
            EXPECT_FALSE(record().IsAreaLocked(AreaType::Jungle));
        }
    }
}

TEST_F(AreaManagerTest, ATypeWithoutAnAreaIsStillStoredAndAnnounced) {
    VexaBaseSave save;
    AreaManager& manager = LoadBase(save);
    manager.UnlockArea(AreaType::Lab);
    // The scene has no Lab area to take a name from, so the banner's second text is empty while
    // the unlock itself goes through.
    EXPECT_EQ(banners, (std::vector<Banner>{{"NEW AREA UNLOCKED!", ""}}));
    EXPECT_EQ(unlocked.back(), AreaType::Lab);
    EXPECT_TRUE(manager.IsAreaUnlocked(AreaType::Lab));
    // An area of another manager is not this one's to unlock.
    Area* stray = engine::SceneObject::Create("Stray")->AddComponent<Area>();
    // This area is not in the manager's map, so the call changes nothing and the save still lists
    // just the Lab.
    manager.UnlockArea(*stray);
    EXPECT_EQ(save.UnlockedAreas(), (std::vector<AreaType>{AreaType::Lab}));
}

TEST_F(AreaManagerTest, TheDeveloperSwitchLocksAgainWithoutABanner) {
    VexaBaseSave save;
    AreaManager& manager = LoadBase(save);
    manager.UnlockArea(AreaType::Jungle);
    // Locking raises the same event as unlocking, which is why the Jungle appears twice in the
    // list below. A listener therefore has to ask the manager for the state and cannot take the
    // event as proof of an unlock.
    manager.DebugToggleAreaLocked(AreaType::Jungle, true);
    EXPECT_FALSE(manager.IsAreaUnlocked(AreaType::Jungle));
    EXPECT_TRUE(Active("Jungle Fence"));
    EXPECT_EQ(banners.size(), 1u);
    EXPECT_EQ(unlocked, (std::vector<AreaType>{AreaType::Invalid, AreaType::Jungle, AreaType::Jungle}));
    // Locked again, so a later unlock is a new one.
    manager.UnlockArea(AreaType::Jungle);
    EXPECT_EQ(banners.size(), 2u);
}

// The order of the children decides the type: the first is passed over, the second becomes the Hub
// and the third the Jungle. Reordering them in the hierarchy would change the mapping, whatever
// their names are.
TEST_F(AreaManagerTest, CollectingMapsTheAreasAfterTheFirstByPosition) {
    engine::SceneObject* root = engine::SceneObject::Create("Areas");
    auto* manager = root->AddComponent<AreaManager>();
    std::vector<Area*> areas;
    for (const char* name : {"Placeholder", "Hub", "Jungle"}) {
        engine::SceneObject* o = engine::SceneObject::Create(name, &root->transform());
        areas.push_back(o->AddComponent<Area>());
        engine::SceneObject::Create(std::string(name) + " Shown", &o->transform())->AddComponent<AreaObject>();
        engine::SceneObject* hidden = engine::SceneObject::Create(std::string(name) + " Hidden", &o->transform());
        hidden->AddComponent<AreaObject>();
        // Each area gets one active and one inactive object, so the count at the end tells whether
        // inactive ones were taken.
        hidden->SetActive(false);
    }
    areas[2]->sceneObject().SetActive(false);  // inactive areas are mapped too
    manager->CollectAreas();
    ASSERT_EQ(manager->Areas().size(), 2u);
    EXPECT_EQ(manager->Areas().at(AreaType::Hub).Get(), areas[1]);
    EXPECT_EQ(manager->Areas().at(AreaType::Jungle).Get(), areas[2]);
    // Just the active object is collected. Inactive areas are mapped, but inactive area objects
    // are left out.
    EXPECT_EQ(areas[1]->areaObjects().size(), 1u);
}

}  // namespace
}  // namespace vexa::test
