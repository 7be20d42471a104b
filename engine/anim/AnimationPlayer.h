// The layered animation player of an object: indexed layers that play clips, transitions and mixers with fades and
// raise their states' events. Every enabled player advances once a frame in the animation slot, on scaled time or,
// in unscaled mode, on real frame time.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/AnimationLayer.h"
#include "engine/anim/AnimationTypes.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

class AnimationClip;
class AnimationState;
struct AnimationEvent;
class ITransition;

class AnimationPlayer : public Component {
public:
    static constexpr int kMaxLayers = 16;

    AnimationUpdateMode updateMode = AnimationUpdateMode::Normal;

    AnimationPlayer();
    ~AnimationPlayer() override;

    // Made on first use; layer 0 starts at weight 1, the others at 0. An index outside 0..15 is refused with an
    // error once and gets layer 0.
    AnimationLayer& Layers(int index);
    int LayerCount() const { return static_cast<int>(layers_.size()); }

    // On layer 0.
    AnimationState* Play(AnimationClip* clip, float fadeDuration = 0.0f, FadeMode mode = FadeMode::FixedSpeed);
    AnimationState* Play(const ITransition& transition);
    AnimationState* Play(const ITransition& transition, float fadeDuration, FadeMode mode = FadeMode::FixedSpeed);

    // Every layer.
    void Stop();
    // Every state of the clip, on any layer.
    void Stop(const AnimationClip* clip);
    bool IsPlaying(const AnimationClip* clip) const;
    bool IsPlaying() const;
    // The clip's state on the layer, or none yet.
    AnimationState* GetState(const AnimationClip* clip, int layer = 0) const;

    // One step of the player's own time; the frame calls it with the frame time its mode reads.
    void Evaluate(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<AnimationPlayer>& t);

    // The frame's step: every enabled player in creation order.
    static void UpdateAll();
    static void ResetForTests();

private:
    friend class AnimationLayer;
    friend class AnimationState;

    AnimationState* GetOrCreateState(AnimationClip* clip, int layer);
    AnimationState* GetOrCreateState(const ITransition& transition, int layer);
    AnimationState* AddState(std::unique_ptr<AnimationState> state, const void* key, int layer);
    void SendClipEvent(const AnimationClip& clip, const AnimationEvent& event);

    // The layers and states, which lie together, so a frame's advance can ask for them all ahead.
    Arena::Scope InArena();
    void NoteArenaUse();
    void Prefetch() const;

    Arena::Handle arena_;
    std::size_t arenaBytes_ = 0;  // of the arena's first block, kept here so asking for it waits on nothing else
    std::vector<std::unique_ptr<AnimationLayer>, ArenaAllocator<std::unique_ptr<AnimationLayer>>> layers_;
    std::vector<std::unique_ptr<AnimationState>, ArenaAllocator<std::unique_ptr<AnimationState>>> states_;
    // A clip or transition and the layer index → its state there.
    std::map<std::pair<const void*, int>, AnimationState*> lookup_;
};

}  // namespace engine
