/*
 * Tests how the ground under a followed transform selects a footstep sound. Surfaces are box
 * colliders on one layer, and a table shared by the tests maps trigger types to effects. The
 * fixture registers one footsteps module with the audio object; a test then moves a transform,
 * lets frames pass so that detection catches up, and reads the chosen type and sound or counts
 * what plays. The fixture gives the module nothing to follow, so a test hands it a parent
 * transform, directly or through a component on the followed object.
 */
#include "audio/Modules/DynamicFootsteps/DynamicFootsteps.h"

#include <memory>
#include <vector>

#include "audio/Components/FootstepEventReceiver.h"
#include "audio/Components/SurfaceDetectionTransform.h"
#include "audio/Modules/DynamicAmbience/DynamicAmbience.h"
#include "audio/Modules/DynamicFootsteps/DynamicFootstepsNode.h"
#include "audio/Modules/DynamicFootsteps/FootstepsSurfaceId.h"
#include "audio/Scriptables/FootstepSoundsData.h"
#include "audio/Scriptables/FootstepTriggerType.h"
#include "engine/physics/BoxCollider.h"
#include "tests/audio/PlaybackFixture.h"

namespace vexa::test {
namespace {

constexpr int kSurfaceLayer = 9;

class DynamicFootstepsTest : public PlaybackFixture {
protected:
    void SetUp() override {
        PlaybackFixture::SetUp();
        footsteps_ = audio_->sceneObject().AddComponent<DynamicFootsteps>();
        audio_->SetFootstepsModule(footsteps_);
        // The mask holds one bit per layer, so layer 9 gives 1 << 9 = 512. Surface() puts its
        // slabs on the same layer; on another one they would go undetected.
        footsteps_->_surfaceLayerMask.value = 1 << kSurfaceLayer;
        footsteps_->overlapRadius = 0.3f;
        footsteps_->_footstepSoundsData = &data_;
        ground_ = Type();
        data_.DefaultType = ground_;
        groundStep_ = Row(ground_, "GroundStep");
        player_ = Point("Player", {0.0f, 0.0f, 0.0f});
    }

    // Each type is allocated on its own, so the raw pointers given out stay valid when types_
    // grows. The vector owns the types; rows, slabs and expectations only borrow them.
    FootstepTriggerType* Type() {
        types_.push_back(std::make_unique<FootstepTriggerType>());
        return types_.back().get();
    }
    // Links a type to a sound in data_. A type that skips this step can still mark a slab but has
    // no sound, which one case below relies on.
    SoundEffect* Row(FootstepTriggerType* type, const char* sound) {
        SoundEffect* effect = Effect(sound, 0.3);
        data_.footstepSounds.push_back({type, effect});
        return effect;
    }
    // A surface slab whose top is at `top`, two units thick, under x in [x - 1, x + 1].
    void Surface(float x, float top, FootstepTriggerType* type) {
        engine::SceneObject* object = engine::SceneObject::Create("Surface");
        object->SetLayer(kSurfaceLayer);
        // The centre lies half the height below the top: a top of -0.8 gives y = -1.8 and a box
        // from -2.8 to -0.8.
        object->transform().SetPosition({x, top - 1.0f, 0.0f});
        object->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 2.0f, 2.0f});
        if (type != nullptr) object->AddComponent<FootstepsSurfaceId>()->triggerType = type;
    }
    void Follow() {
        audio_->Footsteps()->SetParentTransform(player_);
        Tick();
    }
    // Holds the new position for three frames, 0.15 s in all, so detection need not run on the
    // very frame of the move.
    void StandAt(engine::Vector3 at) {
        player_->SetPosition(at);
        Frames(3, 0.05);
    }

    DynamicFootsteps* footsteps_ = nullptr;
    FootstepSoundsData data_;
    FootstepTriggerType* ground_ = nullptr;
    SoundEffect* groundStep_ = nullptr;
    engine::Transform* player_ = nullptr;
    std::vector<std::unique_ptr<FootstepTriggerType>> types_;
};

TEST_F(DynamicFootstepsTest, TheGroundUnderThePointPicksTheFootstep) {
    FootstepTriggerType* wood = Type();
    FootstepTriggerType* stone = Type();
    FootstepTriggerType* moss = Type();  // no row
    SoundEffect* woodStep = Row(wood, "WoodStep");
    SoundEffect* stoneStep = Row(stone, "StoneStep");
    // Slabs are 10 units apart and reach one unit to each side, so a probe of radius 0.3 at one
    // case's x cannot touch a neighbouring slab.
    Surface(0.0f, 0.0f, wood);      // touched by the probe
    Surface(10.0f, -0.8f, stone);   // out of the probe's reach, within the ray's
    Surface(20.0f, -1.5f, stone);   // beyond both
    Surface(30.0f, 0.0f, nullptr);  // unmarked
    Surface(40.0f, 0.0f, moss);
    Follow();
    struct Case {
        const char* where;
        float x;
        FootstepTriggerType* type;
        SoundEffect* step;
    };
    // The order matters. On moss the type changes but the sound stays as it was, and this shows
    // only because the case before it left stoneStep instead of the default sound.
    for (const Case& c :
         {Case{"on wood", 0.0f, wood, woodStep}, Case{"above stone", 10.0f, stone, stoneStep},
          Case{"high above stone", 20.0f, ground_, groundStep_},
          Case{"on an unmarked slab", 30.0f, ground_, groundStep_}, Case{"back on stone", 10.0f, stone, stoneStep},
          Case{"on ground without a row", 40.0f, moss, stoneStep}}) {
        SCOPED_TRACE(c.where);
        StandAt({c.x, 0.0f, 0.0f});
        EXPECT_EQ(footsteps_->currentTriggerType(), c.type);
        EXPECT_EQ(footsteps_->currentFootstep(), c.step);
    }
}

TEST_F(DynamicFootstepsTest, EveryFootstepEventPlaysTheCurrentFootstepWhereTheModuleIs) {
    FootstepTriggerType* wood = Type();
    SoundEffect* woodStep = Row(wood, "WoodStep");
    Surface(5.0f, 0.0f, wood);
    auto* receiver = engine::SceneObject::Create("Animated")->AddComponent<FootstepEventReceiver>();
    receiver->FootstepSound();
    EXPECT_EQ(Playing(groundStep_), 1) << "the first footstep starts the module, on the default ground";
    // The player is already over the wood slab when it becomes the followed transform; the frames
    // below then let the module move there and replace the default sound before the next events.
    player_->SetPosition({5.0f, 0.0f, 0.0f});
    player_->sceneObject().AddComponent<SurfaceDetectionTransform>();
    Frames(3, 0.05);
    EXPECT_EQ(footsteps_->ParentTransform(), player_);
    EXPECT_EQ(footsteps_->transform().position(), engine::Vector3(5.0f, 0.0f, 0.0f));
    // No frame passes between these three events, so a count of 3 shows that each starts a sound
    // of its own instead of restarting a shared one.
    receiver->FootstepLeft();
    receiver->FootstepRight();
    receiver->FootstepSound();
    EXPECT_EQ(Playing(woodStep), 3);
}

TEST_F(DynamicFootstepsTest, TheAnchorHandsItselfToBothDetectionModules) {
    auto* areas = audio_->sceneObject().AddComponent<DynamicAmbience>();
    audio_->SetAmbientSurfaceDetectionModule(areas);
    engine::SceneObject* anchor = engine::SceneObject::Create("Anchor");
    anchor->transform().SetPosition({3.0f, 0.0f, 4.0f});
    anchor->AddComponent<SurfaceDetectionTransform>();
    // Checked before a tick: adding the component is enough to hand over the transform and
    // initialize both modules. Their positions are read after a frame.
    EXPECT_EQ(footsteps_->ParentTransform(), &anchor->transform());
    EXPECT_EQ(areas->ParentTransform(), &anchor->transform());
    EXPECT_TRUE(footsteps_->IsInitialized());
    EXPECT_TRUE(areas->IsInitialized());
    Tick();
    EXPECT_EQ(areas->transform().position(), engine::Vector3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(footsteps_->transform().position(), engine::Vector3(3.0f, 0.0f, 4.0f));
}

TEST_F(DynamicFootstepsTest, AnAnimatedObjectsOwnDetectorFollowsTheGroundUnderItself) {
    FootstepTriggerType* wood = Type();
    SoundEffect* woodStep = Row(wood, "WoodStep");
    Surface(-5.0f, 0.0f, wood);
    engine::SceneObject* creature = engine::SceneObject::Create("Creature");
    creature->transform().SetPosition({-5.0f, 0.0f, 0.0f});
    auto* node = creature->AddComponent<DynamicFootstepsNode>();
    // The node carries its own mask, radius and table pointer, so the values given to footsteps_
    // do not configure it.
    node->_surfaceLayerMask.value = 1 << kSurfaceLayer;
    node->overlapRadius = 0.3f;
    node->_footstepSoundsData = &data_;
    Tick();
    EXPECT_EQ(node->currentFootstep(), woodStep);
    // No slab lies near x = 50, so the node has to let go of wood and return to the table's
    // default type.
    creature->transform().SetPosition({50.0f, 0.0f, 0.0f});
    Frames(3, 0.05);
    EXPECT_EQ(node->currentFootstep(), groundStep_);
    node->PlayCurrentFootstep();
    EXPECT_EQ(Playing(groundStep_), 1);
}

}  // namespace
}  // namespace vexa::test
