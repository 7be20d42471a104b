// The player's looks: the skin by evolution and by the saved choice, the parts a skin puts on and takes off, the
// evolve animation, and the interface preview with its attachments of the saved levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/save/Save.h"
#include "game/actors/player/PlayerSkinSwitcher.h"
#include "game/actors/player/VirtualPlayerAttachments.h"
#include "game/actors/player/VirtualPlayerSkinSwitcher.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/SkinsDatabase.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/SkinSave.h"
#include "game/core/save/VexaSaves.h"
#include "tests/game/actors/player/PlayerTesting.h"

namespace vexa::test {
namespace {

// Five default looks (evolution indices 0-4) and two skins of their own: Robot with a head effect and two neck
// attachments, Lava with neither but a body effect.
constexpr const char* kSkins = R"({"type": "SkinsDatabase", "fields": {
    "_defaultSkin": [
      {"_mesh": "evo1", "_materials": ["plain"], "_scale": 0.8, "_parentEffect": {"template": "templates/aura.json"}},
      {"_mesh": "evo2", "_materials": ["plain"], "_scale": 1.0},
      {"_mesh": "evo3", "_materials": ["plain"], "_scale": 1.1},
      {"_mesh": "evo4", "_materials": ["plain"], "_scale": 1.2},
      {"_mesh": "evo5", "_materials": ["spiky", "plain"], "_scale": 1.3}],
    "_skins": [
      {"_skinType": 2, "_mesh": "robot", "_materials": ["metal"], "_scale": 1.5,
       "_headEffect": {"template": "templates/antenna.json"},
       "_neckAttachments": [{"template": "templates/bolt.json"}, {"template": "templates/bolt.json"}]},
      {"_skinType": 3, "_mesh": "lava", "_materials": ["magma"], "_scale": 0.9,
       "_bodyEffect": {"template": "templates/sparks.json"}}]}})";

// The tests write the saved evolution and skin choice first, then let a switcher read them, and
// check the result on the renderers, the scale and the contents of the containers.
class PlayerSkinsTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The aura has a child so that a test can tell whether a layer set on the effect also
        // reaches the objects below it.
        Write("templates/aura.json",
              R"({"objects": [{"id": 1, "name": "Aura", "components": [{"type": "ParticleSystem"}]},
            {"id": 2, "name": "Glow", "parent": 1}]})");
        Write("templates/antenna.json", R"({"objects": [{"id": 1, "name": "Antenna"}]})");
        Write("templates/bolt.json", R"({"objects": [{"id": 1, "name": "Bolt"}]})");
        Write("templates/sparks.json",
              R"({"objects": [{"id": 1, "name": "Sparks", "components": [{"type": "ParticleSystem"}]}]})");
        Write("templates/flash.json", R"({"objects": [{"id": 1, "name": "EvolveFlash"}]})");
        // The database refers to the templates above by path, and the resources below refer to the
        // database, so the files are written from the innermost reference outwards.
        Write("assets/skins.json", kSkins);
        auto* resources = LoadAsset<GameResources>("assets/resources.json", R"({"type": "GameResources", "fields": {
            "_skinsDatabase": {"asset": "assets/skins.json"}}})");
        // A failed load ends SetUp here, before the services would be started with null resources.
        ASSERT_NE(resources, nullptr);
        StartGameServices(resources);
    }
    void TearDown() override {
        // One test stops game time. The scale is global, so it is restored here, where it also
        // happens after a failed assertion has ended the test early.
        engine::Time::SetTimeScale(1.0f);
        PlayerFixture::TearDown();
    }

    // Changes only the records in memory. A look already worn stays until SetSkin or Evolve is
    // called, and nothing reaches the preference store without ForceSaveToDisk.
    static void SaveLevels(int evolution, SkinType selected) {
        Player::PlayerSave()->SetEvolution(evolution);
        Save::Instance().GetData<SkinSave>()->SelectSkin(selected);
    }

    // The playable switcher on a model under the player (object 10) with its four containers (11-14). The scale
    // curve doubles the visual halfway through the evolve animation and brings it back at the end.
    Player* MakeDressedPlayer() {
        // The skin's own scale goes to the model, object 10, while the evolve curve scales the
        // player's visual. As these are separate transforms, the two scales multiply instead of
        // overwriting each other.
        const std::string components = R"(, {"type": "PlayerSkinSwitcher", "fields": {
            "_filter": {"object": 10, "component": "SkinnedMeshRenderer"},
            "_renderer": {"object": 15, "component": "MeshRenderer"},
            "_transform": {"object": 10},
            "_evolveVfxTemplate": {"template": "templates/flash.json"},
            "_evolveAnimation": {"asset": "assets/anim/Roar.json"},
            "_scaleDuration": 1,
            "_scaleAnimation": {"keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 2}, {"time": 1, "value": 1}]},
            "_parentEffectContainer": {"object": 11}, "_headEffectContainer": {"object": 12},
            "_bodyEffectContainer": {"object": 13}, "_neckAttachmentsContainer": {"object": 14}}})";
        // The model's skinned renderer carries the mesh, and the plain renderer on object 15 has
        // to receive the skin's material as well. The containers hang under the model, so the
        // parts put into them grow with the skin.
        const std::string model = R"(,
            {"id": 10, "name": "Model", "parent": 2, "components": [{"type": "SkinnedMeshRenderer"}]},
            {"id": 11, "name": "Around", "parent": 10}, {"id": 12, "name": "Head", "parent": 10},
            {"id": 13, "name": "Body", "parent": 10}, {"id": 14, "name": "Neck", "parent": 10},
            {"id": 15, "name": "Shadow", "parent": 10, "components": [{"type": "MeshRenderer"}]})";
        if (MakePlayer(75, components, model) == nullptr) return nullptr;
        // The saved skin is on once this returns, without a call to SetSkin, so a test must write
        // its levels before it makes the player.
        InitPlayer();
        return player;
    }
    PlayerSkinSwitcher* Switcher() const { return player->GetComponent<PlayerSkinSwitcher>(); }
    // Finds the model by its skinned renderer, inactive objects included. It dereferences the
    // result unchecked, so it needs a player from MakeDressedPlayer.
    engine::SceneObject* Model() const {
        return &player->sceneObject().GetComponentInChildren<engine::SkinnedMeshRenderer>(true)->sceneObject();
    }
    std::string Mesh() const { return Model()->GetComponent<engine::SkinnedMeshRenderer>()->sharedMesh(); }

    // A preview model with its switcher and a break-power attachment list: level index 0 shows Hands1, index 1
    // Hands2 and Back, later levels keep the last.
    engine::SceneObject* MakePreview(AttachmentType type, bool setFromSaves = true) {
        // Any type other than the two power attachments falls through to "All". The string serves
        // both as the field's value in the JSON and as part of the file name.
        const char* kind = type == AttachmentType::BreakPowerAttachment  ? "BreakPowerAttachment"
                           : type == AttachmentType::GearPowerAttachment ? "GearPowerAttachment"
                                                                         : "All";
        // One file per kind: templates are cached by path.
        const std::string path = std::string("templates/preview-") + kind + (setFromSaves ? "" : "-blank") + ".json";
        // The root is saved inactive, so the instance does nothing until the test calls
        // SetActive(true); levels have to be saved before that. Previews with and without
        // `setFromSaves` need separate files too: one test makes both for the same kind, and a
        // shared path would return the first template again.
        Write(path, std::string(R"({"objects": [
            {"id": 1, "name": "Preview", "active": false, "components": [{"type": "SkinnedMeshRenderer"},
              {"type": "VirtualPlayerSkinSwitcher", "fields": {"_filter": {"object": 1, "component": "SkinnedMeshRenderer"},
                "_transform": {"object": 1}, "_setFromSaves": )") +
                        (setFromSaves ? "true" : "false") + R"(,
                "_parentEffectContainer": {"object": 2}, "_headEffectContainer": {"object": 3},
                "_bodyEffectContainer": {"object": 4}, "_neckAttachmentsContainer": {"object": 5}}},
              {"type": "VirtualPlayerAttachments", "fields": {"_attachmentType": ")" +
                        kind + R"(",
                "_attachments": [{"sets": ["Hands1"]}, {"sets": ["Hands2", "Back"]}],
                "_attachmentsMap": {"Hands1": {"attachments": [{"object": 6}]}, "Hands2": {"attachments": [{"object": 7}]},
                                    "Back": {"attachments": [{"object": 8}]}}}}]},
            {"id": 2, "name": "Around", "parent": 1}, {"id": 3, "name": "Head", "parent": 1},
            {"id": 4, "name": "Body", "parent": 1}, {"id": 5, "name": "Neck", "parent": 1},
            {"id": 6, "name": "Hands1", "parent": 1}, {"id": 7, "name": "Hands2", "parent": 1},
            {"id": 8, "name": "Back", "parent": 1}]})");
        auto loaded = engine::Assets::LoadTemplate(path);
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded here and null is returned below; callers assert on the pointer.
        EXPECT_TRUE(loaded) << loaded.error().message;
        return loaded ? engine::Instantiate(**loaded) : nullptr;
    }
    // Joins the names of the active direct children in the fixed order of this list, not in child
    // order, so the expected text for level index 1 is "Hands2Back" however the template is
    // arranged. It reads each child's own active flag, which does not depend on the preview being
    // active.
    static std::string ShownAttachments(engine::SceneObject& preview) {
        std::string out;
        for (const char* name : {"Hands1", "Hands2", "Back"})
            for (engine::Transform* child : preview.transform().children())
                if (child->sceneObject().name() == name && child->sceneObject().activeSelf()) out += name;
        return out;
    }
};

// One player is dressed again for each row, so a row starts from the look the row before it left
// behind.
TEST_F(PlayerSkinsTest, TheSkinFollowsTheEvolutionUnlessTheSavedChoiceNamesOneOfItsOwn) {
    struct Case {
        int evolution;
        SkinType selected;
        const char* mesh;
        float scale;
        const char* material;
    };
    // Evolution counts from 1 and the list from 0: evolution 3 takes index 2, "evo3", while 7
    // would take index 6 and is held to the last, index 4, "evo5". The material expected is the
    // first of the skin's list, hence "spiky" for "evo5". The Toxic row must stay right after the
    // Lava row, since it expects the look found there to remain.
    const Case cases[] = {
        {1, SkinType::Default, "evo1", 0.8f, "plain"},
        {3, SkinType::Default, "evo3", 1.1f, "plain"},
        {5, SkinType::Default, "evo5", 1.3f, "spiky"},
        {7, SkinType::Default, "evo5", 1.3f, "spiky"},  // past the list: the last default look
        {1, SkinType::Robot, "robot", 1.5f, "metal"},
        {7, SkinType::Robot, "robot", 1.5f, "metal"},
        {4, SkinType::Lava, "lava", 0.9f, "magma"},
        {4, SkinType::Toxic, "lava", 0.9f, "magma"},  // no such skin in the database: the look stays
    };
    SaveLevels(1, SkinType::Default);
    ASSERT_NE(MakeDressedPlayer(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE("evolution " + std::to_string(c.evolution) + ", skin " +
                     std::to_string(static_cast<int>(c.selected)));
        SaveLevels(c.evolution, c.selected);
        // Saving alone does not change the model; this call reads the records again and applies
        // them.
        player->SetSkin();
        EXPECT_EQ(Mesh(), c.mesh);
        EXPECT_FLOAT_EQ(Model()->transform().localScale().x, c.scale);
        EXPECT_EQ(Model()->GetComponent<engine::SkinnedMeshRenderer>()->material(), c.material);
        // The plain mesh renderer, the one on the shadow object, must follow the skin's material
        // along with the model.
        EXPECT_EQ(player->sceneObject().GetComponentInChildren<engine::MeshRenderer>(true)->material(), c.material);
    }
}

TEST_F(PlayerSkinsTest, AnotherSkinTakesOffThePartsOfTheLastAndPutsOnOnlyItsOwn) {
    // Evolution 1 has an aura of its own, so the null parent effect checked further down shows
    // that a chosen skin replaces the evolution's parts rather than adding to them.
    SaveLevels(1, SkinType::Robot);
    ASSERT_NE(MakeDressedPlayer(), nullptr);
    ASSERT_NE(Switcher()->HeadEffect(), nullptr);
    EXPECT_EQ(Switcher()->HeadEffect()->transform().parent()->sceneObject().name(), "Head");
    // Both list entries name the same template, and each must still give its own object: equal
    // entries are not merged.
    ASSERT_EQ(Switcher()->NeckAttachments().size(), 2u);
    engine::SceneObject* bolt = Switcher()->NeckAttachments()[0].Get();
    EXPECT_EQ(bolt->transform().parent()->sceneObject().name(), "Neck");
    EXPECT_EQ(Switcher()->ParentEffect(), nullptr);

    Save::Instance().GetData<SkinSave>()->SelectSkin(SkinType::Lava);
    int changes = 0;
    auto counted = Player::SkinChanged.Subscribe([&changes] { ++changes; });
    player->SetSkin();
    // The frame lets any destruction put off to its end finish, so that the child counts below see
    // only what is really left.
    Frames(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Switcher()->HeadEffect(), nullptr);
    EXPECT_TRUE(Switcher()->NeckAttachments().empty());
    ASSERT_NE(Switcher()->BodyEffect(), nullptr);
    // The switcher's getters could already be empty while the old objects still hang in the scene,
    // so the containers themselves are counted. Only Head and Neck are checked, because the new
    // skin fills Body.
    for (const char* container : {"Head", "Neck"}) {
        for (engine::Transform* child : Model()->transform().children())
            if (child->sceneObject().name() == container) EXPECT_EQ(child->childCount(), 0) << container;
    }

    // Back to the evolution's look: its own effect around the body, no other part.
    Save::Instance().GetData<SkinSave>()->SelectSkin(SkinType::Default);
    // The evolution is still 1, so the look is "evo1" again, the only default look with a parent
    // effect.
    player->SetSkin();
    Frames(1);
    EXPECT_NE(Switcher()->ParentEffect(), nullptr);
    EXPECT_EQ(Switcher()->BodyEffect(), nullptr);
}

TEST_F(PlayerSkinsTest, AnEvolutionLevelUpChangesTheLookAndPlaysTheEvolveAnimationEvenWhileTheGameIsPaused) {
    SaveLevels(1, SkinType::Default);
    ASSERT_NE(MakeDressedPlayer(), nullptr);
    std::vector<Animation*> played;
    auto enqueued = player->AnimationEnqueued.Subscribe([&played](Animation* a) { played.push_back(a); });
    int sounds = 0;
    auto sound = Switcher()->EvolveForSound.Subscribe([&sounds] { ++sounds; });
    engine::Transform* visual = player->Visual();
    // A starting scale other than 1 shows that the curve multiplies the visual's own scale: the
    // peak must be 1.5 x 2 = 3.0, where a curve written straight to the transform would give 2.
    visual->SetLocalScale(engine::Vector3(1.5f));

    // The level is saved before the call because Evolve takes the new look from the record.
    Player::PlayerSave()->SetEvolution(2);
    // With game time stopped, the scale animation can advance only on unscaled time; on scaled
    // time the visual would still be at 1.5 after the 30 frames below.
    engine::Time::SetTimeScale(0.0f);
    Switcher()->Evolve(true);
    EXPECT_EQ(Mesh(), "evo2");
    ASSERT_EQ(played.size(), 1u);
    // Compares pointers, so the switcher must have queued the very asset that a load by name
    // returns, not an equal copy.
    EXPECT_EQ(played[0], LoadAnimation("Roar"));
    EXPECT_EQ(sounds, 1);
    bool flashed = false;
    // Only root objects are searched, so the flash has to be spawned without a parent to be found.
    for (engine::SceneObject* root : engine::SceneManager::GetActiveScene()->GetRootObjects())
        flashed = flashed || root->name() == "EvolveFlash";
    EXPECT_TRUE(flashed);

    Frames(30);  // half the animation, on unscaled time
    EXPECT_NEAR(visual->localScale().x, 3.0f, 0.1f);
    // The 70 frames in all run past the 60 of the one-second animation, so this checks the value
    // it rests at: the curve ends at 1 and the visual is back at its own 1.5.
    Frames(40);
    EXPECT_NEAR(visual->localScale().x, 1.5f, 1e-3f);

    // Without animation only the look changes.
    Player::PlayerSave()->SetEvolution(3);
    // The counts below stay at one from the first call, which shows that neither the animation nor
    // the sound was triggered a second time.
    Switcher()->Evolve(false);
    EXPECT_EQ(Mesh(), "evo3");
    EXPECT_EQ(played.size(), 1u);
    EXPECT_EQ(sounds, 1);
}

TEST_F(PlayerSkinsTest, ThePreviewWearsTheSavedSkinOnTheInterfaceLayerWithParticlesOnUnscaledTime) {
    SaveLevels(1, SkinType::Default);
    engine::SceneObject* preview = MakePreview(AttachmentType::All);
    ASSERT_NE(preview, nullptr);
    // Activation is what dresses the preview; the skin is checked straight after it, with no frame
    // in between.
    preview->SetActive(true);
    auto* switcher = preview->GetComponent<VirtualPlayerSkinSwitcher>();
    EXPECT_EQ(preview->GetComponent<engine::SkinnedMeshRenderer>()->sharedMesh(), "evo1");
    ASSERT_NE(switcher->ParentEffect(), nullptr);
    const int ui = engine::Layers::NameToLayer("UI");
    // A layer name that is not found gives a negative number, and the comparisons below would then
    // say nothing about the interface layer.
    ASSERT_GE(ui, 0);
    EXPECT_EQ(switcher->ParentEffect()->layer(), ui);
    // The child must be on the layer too, since layers are not inherited and a camera that draws
    // only the interface would leave it out.
    EXPECT_EQ(switcher->ParentEffect()->transform().GetChild(0)->sceneObject().layer(), ui);
    // Interface screens may be open while the time scale is zero, and particles on scaled time
    // would then stand still.
    EXPECT_TRUE(switcher->ParentEffect()->GetComponent<engine::ParticleSystem>()->main.useUnscaledTime);

    // The screens show a skin to choose from; its parts replace the evolution's.
    const SkinData* robot = The::TryResources()->SkinsDatabase()->TryGetSkinByType(SkinType::Robot);
    // The skin is handed over directly while the saved choice is still Default, so the preview
    // must wear what it is given and not go back to the record.
    switcher->SetSkin(*robot);
    // Gives the aura's removal a frame to finish before the parts are checked.
    Frames(1);
    EXPECT_EQ(switcher->ParentEffect(), nullptr);
    ASSERT_NE(switcher->HeadEffect(), nullptr);
    EXPECT_EQ(switcher->HeadEffect()->layer(), ui);
    ASSERT_EQ(switcher->NeckAttachments().size(), 2u);
    EXPECT_EQ(switcher->NeckAttachments()[1]->layer(), ui);
    EXPECT_FLOAT_EQ(preview->transform().localScale().x, 1.5f);

    // A preview that is not set from the saves waits for the screen's skin.
    engine::SceneObject* blank = MakePreview(AttachmentType::All, false);
    blank->SetActive(true);
    EXPECT_EQ(blank->GetComponent<engine::SkinnedMeshRenderer>()->sharedMesh(), "");
}

// The choice and the evolution come back from the stored records: a new start dresses the creature and its preview
// in the skin saved before.
TEST_F(PlayerSkinsTest, ANewStartWearsTheSkinAndEvolutionTheStoredRecordsHold) {
    // The store must be open before anything is saved: the test sends the records through it and
    // reads them back.
    ASSERT_TRUE(engine::Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>()));
    Save::ResetSave();
    SaveLevels(4, SkinType::Lava);
    // Without this write the reset below would discard the levels, as until now they exist only in
    // memory.
    ASSERT_TRUE(Save::Instance().ForceSaveToDisk());
    // Lava has skin type 3 in the database, so that digit must appear in the stored text. This
    // ties a failure to the writing side before the reading side is tried.
    EXPECT_NE(engine::Preferences::GetString(VexaSaves::SkinSaveKey).find("3"), std::string::npos);
    // Drops the records in memory, so the player made next can get its look only from the store.
    Save::ResetSave();
    ASSERT_NE(MakeDressedPlayer(), nullptr);
    EXPECT_EQ(Mesh(), "lava");
    EXPECT_NE(Switcher()->BodyEffect(), nullptr);

    // Back to the evolution's own look, stored and read again by the preview.
    Save::Instance().GetData<SkinSave>()->SelectSkin(SkinType::Default);
    ASSERT_TRUE(Save::Instance().ForceSaveToDisk());
    // The second reset makes the preview read from the store as well. Evolution 4 was not set
    // again, so "evo4" also shows that the second save kept the value from the first.
    Save::ResetSave();
    engine::SceneObject* preview = MakePreview(AttachmentType::All);
    ASSERT_NE(preview, nullptr);
    preview->SetActive(true);
    EXPECT_EQ(preview->GetComponent<engine::SkinnedMeshRenderer>()->sharedMesh(), "evo4");
}

// The preview must show the attachments of the level the playable creature has, not the level before.
TEST_F(PlayerSkinsTest, ThePreviewShowsTheAttachmentsOfTheSavedLevelLikeThePlayableCreature) {
    // The two powers are separate columns so that a row can set them apart and show which one the
    // preview follows.
    struct Case {
        AttachmentType type;
        int breakPower;
        int gearPower;
        const char* shown;
    };
    // A power of 1 stands for list index 0 and 2 for index 1; break power 6 would be index 5 and
    // is held to the last entry. In the last gear power row the break power is 1, which would give
    // "Hands1", so "Hands2Back" can only come from the gear power of 2.
    const Case cases[] = {
        {AttachmentType::BreakPowerAttachment, 1, 0, "Hands1"},
        {AttachmentType::BreakPowerAttachment, 2, 0, "Hands2Back"},
        {AttachmentType::BreakPowerAttachment, 6, 0, "Hands2Back"},
        {AttachmentType::GearPowerAttachment, 3, 0, ""},
        {AttachmentType::GearPowerAttachment, 3, 1, "Hands1"},
        {AttachmentType::GearPowerAttachment, 1, 2, "Hands2Back"},
        {AttachmentType::All, 1, 0, "Hands1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("break power " + std::to_string(c.breakPower) + ", gear power " + std::to_string(c.gearPower));
        // Both powers are written for every row, so none is left over from the row before.
        Player::PlayerSave()->SetBreakPower(c.breakPower);
        Player::PlayerSave()->SetGearPower(c.gearPower);
        engine::SceneObject* preview = MakePreview(c.type);
        ASSERT_NE(preview, nullptr);
        // The levels are already saved at this point; activating the preview earlier would show
        // those of the previous row.
        preview->SetActive(true);
        EXPECT_EQ(ShownAttachments(*preview), c.shown);
        engine::Object::Destroy(preview);
    }
}

}  // namespace
}  // namespace vexa::test
