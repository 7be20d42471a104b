// The quest guides: pooled markers on the current quest's targets that follow the chain from quest to quest, go with
// a target that is destroyed, and hide in hunts (the pointers only); the reveal objects a quest camera can show.
#include "game/progression/quests/guidance/QuestHelper.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/content/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/save/Save.h"
#include "game/actors/camera/QuestObjectCameraReveal.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/CurrencySources.h"
#include "game/core/level/HuntState.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/QuestSave.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/guidance/QuestArrowHelper.h"
#include "game/progression/quests/guidance/QuestPointerHelper.h"
#include "game/progression/quests/guidance/QuestRevealObject.h"
#include "tests/game/progression/quests/QuestFixture.h"

namespace vexa::test {
namespace {

// q0 and q1 point at their crates (q1 with the floating arrow too); q2 shows nothing.
constexpr const char* kChain = R"(
    {"$type": "HaveResourcesQuest", "_id": "q0", "_type": "Metal", "_requirement": 2, "_helpers": 1},
    {"$type": "HaveResourcesQuest", "_id": "q1", "_type": "Wood", "_requirement": 2, "_helpers": 5},
    {"$type": "HaveResourcesQuest", "_id": "q2", "_type": "Stone", "_requirement": 2})";

// The object names matter: the fixture files each root under its name, and the currency finder and
// the tests look them up by it. Both guides draw from the one pool, and the manager reaches them
// through its two helper fields.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Pools", "components": [{"type": "PoolSystem"}]},
    {"id": 2, "name": "Guides", "components": [
        {"type": "QuestPointerHelper", "fields": {"pool": {"object": 1, "component": "PoolSystem"},
            "helperObjectTemplate": {"template": "templates/pointer.json"}}},
        {"type": "QuestArrowHelper", "fields": {"pool": {"object": 1, "component": "PoolSystem"},
            "helperObjectTemplate": {"template": "templates/arrow.json"}}}]},
    {"id": 3, "name": "Quests", "components": [{"type": "QuestManager", "fields": {
        "_pointerHelper": {"object": 2, "component": "QuestPointerHelper"},
        "_arrowHelper": {"object": 2, "component": "QuestArrowHelper"}}}]},
    {"id": 4, "name": "MetalCrate", "transform": {"position": [5, 0, 0]}},
    {"id": 5, "name": "WoodCrate", "transform": {"position": [-5, 0, 3]}},
    {"id": 6, "name": "StoneCrate", "transform": {"position": [0, 0, 8]}}]})";

// Runs the real manager with both guides in a loaded scene. A quest's target is whatever the
// currency finder returns for its resource, so tests steer the markers by moving, replacing,
// destroying or erasing the crates in the objects map.
class QuestGuidanceTest : public QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        // The templates and the quest chain are written before the scene is loaded, because the
        // scene's guides name the template files.
        Write("templates/pointer.json", R"({"objects": [{"id": 1, "name": "Pointer"}]})");
        Write("templates/arrow.json", R"({"objects": [{"id": 1, "name": "Arrow"}]})");
        LoadChain(kChain);
        auto op = LoadScene("Guidance", kScene);
        ASSERT_FALSE(op->failed()) << op->error();
        for (engine::SceneObject* root : op->scene()->GetRootObjects())
            objects[root->name()] = root;
        pointer = objects["Guides"]->GetComponent<QuestPointerHelper>();
        arrow = objects["Guides"]->GetComponent<QuestArrowHelper>();
        manager = objects["Quests"]->GetComponent<QuestManager>();
        ASSERT_NE(manager, nullptr);
        // The map is read on each call, so a changed entry counts from the next lookup. Metal
        // gives "MetalCrate"; a type without a crate gives the empty name, which is not in the
        // map, and so null. A destroyed crate leaves an empty Ref behind and gives null too.
        CurrencySources::SetFinder([this](CurrencyType type) -> engine::Transform* {
            const char* name = type == CurrencyType::Metal   ? "MetalCrate"
                               : type == CurrencyType::Wood  ? "WoodCrate"
                               : type == CurrencyType::Stone ? "StoneCrate"
                                                             : "";
            auto it = objects.find(name);
            return it != objects.end() && it->second.Get() != nullptr ? &it->second->transform() : nullptr;
        });
    }
    // The finder captures this fixture and the hunt state is static, so both are reset before the
    // fixture goes; otherwise the next test could call into a dead object.
    void TearDown() override {
        CurrencySources::ResetForTests();
        HuntState::ResetForTests();
        QuestFixture::TearDown();
    }

    QuestSave& Record() { return *Save::Instance().GetData<QuestSave>(); }

    // Frames until the chain has set up its current quest; the guides are checked on that very frame.
    void UntilSetUp() {
        // The limit of ten frames turns a set-up that never ends into a failed test instead of an
        // endless loop.
        for (int i = 0; i < 10 && manager->IsSettingUpQuest(); ++i)
            Tick();
        ASSERT_FALSE(manager->IsSettingUpQuest());
    }
    void Start() {
        manager->Init(nullptr, Record());
        manager->StartGame();
        UntilSetUp();
    }
    // Two is the requirement of every quest in the chain, so one call completes the current quest,
    // whose resource must be the one passed, and then claims it.
    void Finish(CurrencyType type) {
        Currencies::ModifyCurrency(type, 2);
        manager->CurrentQuest()->Claim();
    }
    std::string CurrentId() const {
        const QuestProcessor* current = manager->CurrentQuest();
        return current != nullptr ? current->Quest().Id() : "none";
    }

    // The name of the object each marker sits on, and whether it sits exactly at that object's position.
    static std::vector<std::string> Places(const QuestHelper& helper) {
        std::vector<std::string> places;
        for (engine::Transform* marker : helper.HelperObjects()) {
            engine::Transform* parent = marker->parent();
            // The marker has to be a child of its target and sit on it. A marker off its place
            // gets the suffix " (away)", so comparing the names also checks the positions.
            const bool at = parent != nullptr && glm::distance(marker->position(), parent->position()) < 1e-4f;
            places.push_back((parent != nullptr ? parent->sceneObject().name() : std::string("none")) +
                             (at ? "" : " (away)"));
        }
        return places;
    }

    // Refs rather than raw pointers, since tests destroy some of these objects and the finder has
    // to notice.
    std::map<std::string, engine::Ref<engine::SceneObject>> objects;
    QuestPointerHelper* pointer = nullptr;
    QuestArrowHelper* arrow = nullptr;
    QuestManager* manager = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(QuestGuidanceTest, TheGuidesFollowTheChainFromQuestToQuest) {
    Start();
    EXPECT_EQ(CurrentId(), "q0");
    EXPECT_EQ(Places(*pointer), Names{"MetalCrate"});
    // The _helpers value 1 of q0 brings the pointer alone, while the 5 of q1 brings the pointer
    // and the arrow.
    EXPECT_TRUE(Places(*arrow).empty());

    // Completing stops the guides at once; the next quest's set-up shows its own.
    Currencies::ModifyCurrency(CurrencyType::Metal, 2);
    EXPECT_TRUE(Places(*pointer).empty());
    manager->CurrentQuest()->Claim();
    UntilSetUp();
    EXPECT_EQ(CurrentId(), "q1");
    EXPECT_EQ(Places(*pointer), Names{"WoodCrate"});
    EXPECT_EQ(Places(*arrow), Names{"WoodCrate"});

    Finish(CurrencyType::Wood);
    UntilSetUp();
    EXPECT_EQ(CurrentId(), "q2");
    // The stone crate is in the scene, so q2 does have a target; it shows nothing because its
    // entry names no helpers.
    EXPECT_TRUE(Places(*pointer).empty());
    EXPECT_TRUE(Places(*arrow).empty());
}

TEST_F(QuestGuidanceTest, AMarkerMovesWithItsTargetAndReturnsToThePoolWhenStopped) {
    Start();
    ASSERT_EQ(pointer->HelperObjects().size(), 1u);
    engine::Transform* marker = pointer->HelperObjects()[0];
    // No frame runs between the move and the check, so the marker has to follow as a child of the
    // crate and not through an update of its own.
    objects["MetalCrate"]->transform().SetPosition({9.0f, 0.0f, 9.0f});
    EXPECT_EQ(Places(*pointer), Names{"MetalCrate"});

    Finish(CurrencyType::Metal);
    EXPECT_FALSE(marker->sceneObject().activeSelf());
    EXPECT_EQ(marker->parent(), &objects["Pools"]->transform());
    UntilSetUp();
    // The pool hands the same marker out again.
    ASSERT_EQ(pointer->HelperObjects().size(), 1u);
    EXPECT_EQ(pointer->HelperObjects()[0], marker);
}

TEST_F(QuestGuidanceTest, ADestroyedTargetTakesItsMarkerAndTheGuidesGoOn) {
    Start();
    ASSERT_EQ(pointer->HelperObjects().size(), 1u);
    engine::Object::Destroy(objects["MetalCrate"].Get());
    // The marker is a child of the crate and is destroyed with it, so the guide has to drop it
    // from its list instead of keeping a dead entry.
    Tick();
    EXPECT_TRUE(pointer->HelperObjects().empty());

    // Completing the quest stops the guide although its marker is already gone, and the pool must
    // still be able to supply one for q1.
    Finish(CurrencyType::Metal);
    UntilSetUp();
    EXPECT_EQ(CurrentId(), "q1");
    EXPECT_EQ(Places(*pointer), Names{"WoodCrate"});
}

TEST_F(QuestGuidanceTest, AnUnloadedTargetTakesItsMarker) {
    auto op = LoadScene("Yard", R"({"objects": [{"id": 1, "name": "YardCrate"}]})");
    ASSERT_FALSE(op->failed()) << op->error();
    // Replaced before Start, so the marker is attached to an object of the scene that is unloaded
    // below.
    objects["MetalCrate"] = op->scene()->GetRootObjects()[0];
    Start();
    EXPECT_EQ(Places(*pointer), Names{"YardCrate"});
    auto unload = engine::SceneManager::UnloadSceneAsync("Yard");
    Frames(3);
    EXPECT_TRUE(pointer->HelperObjects().empty());
    // A Stop after the unload finds no marker left to return and must cope with that.
    pointer->Stop();
    EXPECT_TRUE(pointer->HelperObjects().empty());
}

// A quest set up again without being completed would otherwise keep its first markers beside the new ones.
TEST_F(QuestGuidanceTest, SettingAQuestUpAgainLeavesOneMarkerPerTarget) {
    Start();
    manager->DebugResetQuest();
    UntilSetUp();
    EXPECT_EQ(CurrentId(), "q0");
    EXPECT_EQ(Places(*pointer), Names{"MetalCrate"});
}

TEST_F(QuestGuidanceTest, AHuntHidesThePointersButNotTheArrows) {
    // With q0 listed as claimed the chain opens on q1, the quest that shows both guides.
    Record().ClaimQuest("q0");
    Start();
    ASSERT_EQ(CurrentId(), "q1");
    engine::Transform* shownPointer = pointer->HelperObjects().at(0);
    engine::Transform* shownArrow = arrow->HelperObjects().at(0);

    HuntState::HuntEntered.Raise();
    EXPECT_FALSE(shownPointer->sceneObject().activeSelf());
    EXPECT_TRUE(shownArrow->sceneObject().activeSelf());
    // The hunt only deactivates the marker. The guide still holds it, which lets the end of the
    // hunt show the same one again.
    EXPECT_EQ(pointer->HelperObjects().size(), 1u);
    HuntState::HuntExited.Raise();
    EXPECT_TRUE(shownPointer->sceneObject().activeSelf());

    // A disabled guide no longer follows the hunt.
    pointer->SetEnabled(false);
    HuntState::HuntEntered.Raise();
    EXPECT_TRUE(shownPointer->sceneObject().activeSelf());
}

// A pointer shown while a hunt is played would point from the hunt's field back at the base.
TEST_F(QuestGuidanceTest, PointersShownDuringAHuntWaitHiddenUntilItEnds) {
    // A record of the test's own, declared before the processor so that it outlives it. The
    // manager is not started, so only the Show calls below place markers.
    QuestSave save;
    auto wood = Make("q1", save);
    // The hunt is already on when Show is called. The pointer therefore has to come out hidden, as
    // no further event arrives to hide it.
    HuntState::huntActive = true;
    HuntState::HuntEntered.Raise();
    pointer->Show(*wood);
    arrow->Show(*wood);
    ASSERT_EQ(pointer->HelperObjects().size(), 1u);
    EXPECT_FALSE(pointer->HelperObjects()[0]->sceneObject().activeSelf());
    EXPECT_TRUE(arrow->HelperObjects().at(0)->sceneObject().activeSelf());
    HuntState::huntActive = false;
    HuntState::HuntExited.Raise();
    EXPECT_TRUE(pointer->HelperObjects()[0]->sceneObject().activeSelf());
}

TEST_F(QuestGuidanceTest, ShowMarksNothingForACompleteQuestOrOneWithoutTargets) {
    QuestSave save;
    auto stone = Make("q2", save);
    objects.erase("StoneCrate");  // no source left in the scene: no target
    pointer->Show(*stone);
    EXPECT_TRUE(pointer->HelperObjects().empty());

    auto metal = Make("q0", save);
    // The processor follows the wallet without a manager. The metal crate is still there, so the
    // empty list below comes from the completion alone.
    Currencies::ModifyCurrency(CurrencyType::Metal, 2);
    ASSERT_TRUE(metal->IsCompleted());
    pointer->Show(*metal);
    EXPECT_TRUE(pointer->HelperObjects().empty());
}

TEST_F(QuestGuidanceTest, AnotherShowAddsToTheMarkersAlreadyShown) {
    QuestSave save;
    auto metal = Make("q0", save);
    auto wood = Make("q1", save);
    pointer->Show(*metal);
    pointer->Show(*wood);
    // Show appends and removes nothing, so whoever moves on to another quest has to call Stop
    // first. One Stop clears the markers of both quests.
    EXPECT_EQ(Places(*pointer), (Names{"MetalCrate", "WoodCrate"}));
    pointer->Stop();
    EXPECT_TRUE(pointer->HelperObjects().empty());
}

// Counts the reveal events that reach it.
class RevealRecorder : public engine::Component {
public:
    void Revealed() { ++calls; }
    // Registered by name, because the scene's _onRevealEvent entry finds the method through the
    // text "Revealed".
    static void Reflect(engine::TypeBuilder<RevealRecorder>& t) { t.Method("Revealed", &RevealRecorder::Revealed); }
    int calls = 0;
};
const engine::TypeRegistrar<RevealRecorder> recorderRegistrar("QuestRevealTestRecorder");

// Needs no guides or manager, so it builds on the plain quest fixture and loads a scene of its
// own.
class QuestRevealObjectTest : public QuestFixture {};

TEST_F(QuestRevealObjectTest, RegistersWhileItLivesAndRevealsAfterItsDelay) {
    auto op = LoadScene("Reveal", R"({"objects": [
        {"id": 1, "name": "Registry", "components": [{"type": "WorldObjectRegistry"}]},
        {"id": 2, "name": "LavaPit", "components": [{"type": "QuestRevealObject", "fields": {
            "_onRevealDelay": 1.5, "_revealTarget": {"object": 3}, "_id": "LavaPit",
            "_onRevealEvent": [{"object": 5, "component": "QuestRevealTestRecorder", "method": "Revealed"}]}}]},
        {"id": 3, "name": "PitEdge", "parent": 2},
        {"id": 4, "name": "Plain", "components": [{"type": "QuestRevealObject"}]},
        {"id": 5, "name": "Recorder", "components": [{"type": "QuestRevealTestRecorder"}]}]})");
    ASSERT_FALSE(op->failed()) << op->error();
    WorldObjectRegistry* registry = WorldObjectRegistry::Instance();
    ASSERT_NE(registry, nullptr);
    std::vector<QuestRevealObject*> registered = registry->Get<QuestRevealObject>(false);
    ASSERT_EQ(registered.size(), 2u);
    // Relies on the registry returning the objects in scene order, the lava pit before the plain
    // one.
    QuestRevealObject* pit = registered[0];
    EXPECT_EQ(pit->Id(), ObjectRevealQuestId::LavaPit);
    EXPECT_EQ(pit->RevealTarget()->sceneObject().name(), "PitEdge");
    // An object without a _revealTarget offers its own transform to the camera.
    EXPECT_EQ(registered[1]->RevealTarget(), &registered[1]->transform());

    // The recorder is the last root object; PitEdge has a parent and is not among the roots.
    const RevealRecorder* recorder = op->scene()->GetRootObjects().back()->GetComponent<RevealRecorder>();
    ASSERT_NE(recorder, nullptr);

    // The quest camera's reveal of it: the camera looks at its target; its events run at once, the callback once
    // the delay has passed in game time.
    int called = 0;
    QuestObjectCameraReveal reveal(*pit, [&called] { ++called; });
    EXPECT_EQ(reveal.CameraTarget(), pit->RevealTarget());
    auto* camera = engine::SceneObject::Create("PoiCamera")->AddComponent<engine::VirtualCamera>();
    reveal.StartReveal();
    pit->StartRoutine(reveal.RevealObject(*camera));
    // No frame has run yet: the routine goes as far as its delay as soon as it is started, and the
    // events come before that wait.
    EXPECT_EQ(recorder->calls, 1);
    Frames(60);  // one second
    EXPECT_EQ(called, 0);
    // The delay of 1.5 seconds is 90 frames. After 60 the callback must still be waiting, and 40
    // more make 100, past the delay with some margin.
    Frames(40);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(recorder->calls, 1);

    engine::Object::Destroy(&pit->sceneObject());
    Tick();
    // Two objects were registered; destroying the pit takes it out of the registry and leaves the
    // plain one.
    EXPECT_EQ(registry->Get<QuestRevealObject>(false).size(), 1u);
}

}  // namespace
}  // namespace vexa::test
