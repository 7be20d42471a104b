// The legacy clip players and the mixer starter, loaded from content.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/LinearMixerState.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "framework/scene/PlayAnimationClip.h"
#include "framework/scene/PlayAnimationWhenEnabled.h"
#include "framework/scene/PlayRandomAnimFromList.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

// Loads toys from JSON scenes, or builds one in code, and checks which clip or mixer state ends up
// playing on them. SetUp writes the clip files first, because the scenes name them by path and
// Load would have nothing to resolve otherwise. The tests then fetch the player component from the
// toy and compare it with what Clip returns for the same path. Playback is started by the load, a
// tick or a fresh enabling, and by hand through Play where a test needs it.
class ClipPlayersTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        for (const char* name : {"wave", "hop", "spin"})
            Write(std::string("assets/anim/") + name + ".json",
                  R"({"type": "AnimationClip", "fields": {"length": 1}})");
    }
    // The components text is one or more JSON objects parted by commas, pasted into the array as
    // it stands. The object gets id 1, which is what a component reference inside that text has to
    // name. A failed load is recorded and gives null, so callers assert on the result before using
    // it.
    engine::SceneObject* Load(const std::string& components) {
        auto op = LoadScene("Clips", R"({"objects": [{"id": 1, "name": "Toy", "components": [)" + components + "]}]}");
        EXPECT_FALSE(op->failed()) << op->error();
        return op->failed() ? nullptr : op->scene()->GetRootObjects().at(0);
    }
    // Repeated calls have to give the same clip object: one test names a clip through this call
    // and later expects that name from the player.
    engine::AnimationClip* Clip(const std::string& name) {
        auto clip = engine::Assets::Load<engine::AnimationClip>("assets/anim/" + name + ".json");
        return clip ? *clip : nullptr;
    }
};

TEST_F(ClipPlayersTest, PlayAnimationClipAddsItsClipOnceAndPlaysItOnItsFirstFrame) {
    engine::SceneObject* toy = Load(R"({"type": "PlayAnimationClip", "fields": {
        "clip": {"asset": "assets/anim/wave.json"}, "wrapMode": "Loop"}})");
    ASSERT_NE(toy, nullptr);
    Tick();
    auto* legacy = toy->GetComponent<engine::LegacyAnimation>();
    ASSERT_NE(legacy, nullptr) << "added when missing";
    EXPECT_TRUE(legacy->IsPlaying(Clip("wave")->name()));
    // The clip file sets neither of these, so both values were written onto the shared clip by the
    // component, the wrap mode from its own field.
    EXPECT_TRUE(Clip("wave")->legacy);
    EXPECT_EQ(Clip("wave")->wrapMode, engine::WrapMode::Loop);
    EXPECT_TRUE(legacy->playAutomatically);

    // A player that already holds the name only plays its default clip.
    legacy->Stop();
    // Only the default clip changes here; hop is not added to the player, so a count that stays at
    // one shows that Play added nothing.
    legacy->clip = Clip("hop");
    toy->GetComponent<PlayAnimationClip>()->Play();
    EXPECT_EQ(legacy->GetClipCount(), 1);
    EXPECT_EQ(legacy->clip.Get(), Clip("hop"));
    // Asked without a name, since wave and hop carry the same type name here and a name could not
    // tell them apart.
    EXPECT_TRUE(legacy->isPlaying());
}

TEST_F(ClipPlayersTest, PlayAnimationClipWaitsWhenNotAutomatic) {
    engine::SceneObject* toy = Load(R"({"type": "PlayAnimationClip", "fields": {
        "clip": {"asset": "assets/anim/wave.json"}, "automatically": false}})");
    ASSERT_NE(toy, nullptr);
    Tick();
    auto* legacy = toy->GetComponent<engine::LegacyAnimation>();
    ASSERT_NE(legacy, nullptr);
    // The player is still added and set up; only the start is held back, so the later Play call
    // has something to start.
    EXPECT_FALSE(legacy->isPlaying());
    EXPECT_FALSE(legacy->playAutomatically);
    toy->GetComponent<PlayAnimationClip>()->Play();
    EXPECT_TRUE(legacy->IsPlaying(Clip("wave")->name()));
}

TEST_F(ClipPlayersTest, PlayRandomAnimFromListPlaysEachOfItsClipsOnEnabling) {
    // The player keys clips by name; content assets are all named after their type, so these get names here.
    engine::SceneObject* toy = engine::SceneObject::Create("Toy", nullptr, false);
    // The toy is inactive while the list is filled, so the first enabling already finds all three
    // clips.
    auto* list = toy->AddComponent<PlayRandomAnimFromList>();
    for (const char* name : {"wave", "hop", "spin"}) {
        Clip(name)->SetName(name);
        list->animations.emplace_back(Clip(name));
    }
    toy->SetActive(true);
    auto* legacy = toy->GetComponent<engine::LegacyAnimation>();
    ASSERT_NE(legacy, nullptr);
    EXPECT_EQ(legacy->GetClipCount(), 3);
    EXPECT_FALSE(legacy->playAutomatically);
    std::set<std::string> played;
    // With even, independent picks, the chance that 60 enablings miss one of three clips is about
    // 3 × (2/3)^60, far below one in a billion.
    for (int i = 0; i < 60; ++i) {
        toy->SetActive(false);
        toy->SetActive(true);
        ASSERT_TRUE(legacy->isPlaying());
        played.insert(legacy->playingName());
    }
    EXPECT_EQ(played, (std::set<std::string>{"wave", "hop", "spin"}));

    // Changed after the component has woken, so the flag has to be read at each enabling. Stop
    // comes first, so that playback left from the loop cannot be taken for a new start.
    list->playWhenEnabled = false;
    legacy->Stop();
    toy->SetActive(false);
    toy->SetActive(true);
    EXPECT_FALSE(legacy->isPlaying());

    engine::SceneObject* empty = Load(R"({"type": "PlayRandomAnimFromList"})");
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->GetComponent<engine::LegacyAnimation>()->isPlaying()) << "an empty list plays nothing";
}

TEST_F(ClipPlayersTest, PlayAnimationWhenEnabledHoldsTheMixerAtItsSpeed) {
    engine::SceneObject* toy = Load(R"({"type": "AnimationPlayer"}, {"type": "PlayAnimationWhenEnabled", "fields": {
        "_animationPlayer": {"object": 1, "component": "AnimationPlayer"}, "_speed": 0.75,
        "_runTranstion": {"animations": [{"clip": {"asset": "assets/anim/wave.json"}, "threshold": 0},
                                         {"clip": {"asset": "assets/anim/hop.json"}, "threshold": 1}]}}})");
    ASSERT_NE(toy, nullptr);
    Tick();
    auto* player = toy->GetComponent<engine::AnimationPlayer>();
    // The cast gives null both for no current state and for a state of another kind, and the
    // assertion below catches either.
    auto* state = dynamic_cast<engine::LinearMixerState*>(player->Layers(0).CurrentState());
    ASSERT_NE(state, nullptr) << "the transition made a mixer";
    // 0.75 lies between the thresholds 0 and 1, so it cannot be mistaken for a parameter left at
    // either end.
    EXPECT_FLOAT_EQ(state->Parameter(), 0.75f);
    state->SetParameter(0.0f);
    Tick();
    EXPECT_FLOAT_EQ(state->Parameter(), 0.75f) << "held every frame";
}

}  // namespace
}  // namespace vexa::test
