/*
 * Advances the enabled animation players each frame and keeps their layers and states. Play goes
 * to layer 0, which calls back into GetOrCreateState; a new state passes through AddState, which
 * stores it, gives it to its layer and files it for lookup. UpdateAll picks the scaled or unscaled
 * time step for each player, and Evaluate passes it to the layers, which advance their states.
 * SendClipEvent takes a clip's authored event to the object's components by method name.
 */
#include "engine/anim/AnimationPlayer.h"

#include <algorithm>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipState.h"
#include "engine/anim/ITransition.h"
#include "engine/core/HookList.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Systems.h"
#include "engine/core/Time.h"
#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/MethodInfo.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// Enabled players in creation order (a player's event may enable, disable or destroy another mid-frame).
detail::HookList& Enabled() {
    // A local static is built on first use, so the list exists whichever static initializer or
    // player asks for it first.
    static detail::HookList players;
    return players;
}

// Room for the layers and states of a creature's usual set of clips.
constexpr std::size_t kArenaBytes = 2048;

// The lambda runs during static initialization and puts UpdateAll in the frame's animation slot;
// the bool only gives it something to initialize.
[[maybe_unused]] const bool registered = [] {
    Systems::Add(FrameSlot::Animation, "animation players", &AnimationPlayer::UpdateAll);
    return true;
}();

const ProcessReset reset{[] { AnimationPlayer::ResetForTests(); }};

}  // namespace

AnimationPlayer::AnimationPlayer() = default;

// The list holds plain pointers, so a player must leave it before its memory goes, whether or not
// OnDisable ran.
AnimationPlayer::~AnimationPlayer() {
    Enabled().Remove(this);
}

// Creates the arena on first need, so a player that never plays anything has none. The caller must
// keep the returned scope alive while it makes the layers or states meant for the arena.
Arena::Scope AnimationPlayer::InArena() {
    if (arena_.get() == nullptr) arena_ = Arena::Handle(kArenaBytes);
    return Arena::Scope(arena_.get());
}

// Keeps the byte count in the player itself, so that Prefetch need not read the arena to learn how
// much to fetch. It has to be called again after anything is added.
void AnimationPlayer::NoteArenaUse() {
    arenaBytes_ = arena_.get() != nullptr ? arena_.get()->frontBytes() : 0;
}

void AnimationPlayer::Prefetch() const {
    PrefetchBytes(arena_.get(), arenaBytes_);
}

// Returns the layer, making it and any missing ones below it. On a new player Layers(2) makes
// layers 0, 1 and 2 with weights 1, 0 and 0, so only the base layer starts at full weight. An
// index out of range is logged and falls back to 0.
AnimationLayer& AnimationPlayer::Layers(int index) {
    if (index < 0 || index >= kMaxLayers) {
        Log::ErrorOnce("anim.layer", "An animation layer index must be 0 to 15; layer 0 is used instead", this);
        index = 0;
    }
    if (static_cast<int>(layers_.size()) <= index) {
        const Arena::Scope scope = InArena();
        while (static_cast<int>(layers_.size()) <= index) {
            const int next = static_cast<int>(layers_.size());
            // Each layer is held by pointer, so references returned earlier stay valid when the
            // vector grows.
            layers_.push_back(std::make_unique<AnimationLayer>(*this, next));
            if (next == 0) layers_.back()->SetWeight(1.0f);
        }
        NoteArenaUse();
    }
    return *layers_[static_cast<std::size_t>(index)];
}

AnimationState* AnimationPlayer::Play(AnimationClip* clip, float fadeDuration, FadeMode mode) {
    return Layers(0).Play(clip, fadeDuration, mode);
}

AnimationState* AnimationPlayer::Play(const ITransition& transition) {
    return Layers(0).Play(transition);
}

AnimationState* AnimationPlayer::Play(const ITransition& transition, float fadeDuration, FadeMode mode) {
    return Layers(0).Play(transition, fadeDuration, mode);
}

// Takes every layer's weight to 0 along with its states, unlike the overload for one clip, which
// stops states and leaves the layer weights alone.
void AnimationPlayer::Stop() {
    for (auto& layer : layers_)
        layer->Stop();
}

void AnimationPlayer::Stop(const AnimationClip* clip) {
    if (clip == nullptr) return;
    for (auto& state : states_)
        if (state->Clip() == clip) state->Stop();
}

bool AnimationPlayer::IsPlaying(const AnimationClip* clip) const {
    for (const auto& layer : layers_)
        if (layer->IsPlayingClip(clip)) return true;
    return false;
}

bool AnimationPlayer::IsPlaying() const {
    for (const auto& state : states_)
        if (state->IsPlaying()) return true;
    return false;
}

// The key pairs an address with a layer index, so one clip played on two layers has two
// independent states. A state made from a transition is filed under the transition and is not
// found by its clip here.
AnimationState* AnimationPlayer::GetState(const AnimationClip* clip, int layer) const {
    const auto found = lookup_.find({clip, layer});
    return found != lookup_.end() ? found->second : nullptr;
}

AnimationState* AnimationPlayer::GetOrCreateState(AnimationClip* clip, int layer) {
    if (clip == nullptr) {
        Log::WarningOnce("anim.noclip", "An animation player was asked to play no clip; nothing plays", this);
        return nullptr;
    }
    if (AnimationState* state = GetState(clip, layer)) return state;
    const Arena::Scope scope = InArena();
    return AddState(std::make_unique<ClipState>(clip), clip, layer);
}

AnimationState* AnimationPlayer::GetOrCreateState(const ITransition& transition, int layer) {
    // The transition's address is the key, not its contents: playing the same object again reuses
    // its state, while two transitions over one clip get a state each.
    const auto found = lookup_.find({&transition, layer});
    if (found != lookup_.end()) return found->second;
    const Arena::Scope scope = InArena();
    return AddState(transition.CreateState(), &transition, layer);
}

AnimationState* AnimationPlayer::AddState(std::unique_ptr<AnimationState> state, const void* key, int layer) {
    // Taken before the move, which leaves `state` empty.
    AnimationState* raw = state.get();
    states_.push_back(std::move(state));
    // Adopt sets the back pointers that the layer's Play checks, so it must come before the state
    // is played. It also grows the layer's list, which is why the arena use is noted after it.
    Layers(layer).Adopt(*raw);
    NoteArenaUse();
    lookup_[{key, layer}] = raw;
    return raw;
}

void AnimationPlayer::Evaluate(float deltaTime) {
    // By index: an event may make a new layer.
    for (std::size_t i = 0; i < layers_.size(); ++i)
        layers_[i]->Advance(deltaTime);
}

// Calls the event's method on every component that has one of that name, not just the first.
void AnimationPlayer::SendClipEvent(const AnimationClip& clip, const AnimationEvent& event) {
    bool received = false;
    const auto& components = sceneObject().components();
    // The size is read on each pass, since a called method may add components to this object.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        const TypeInfo* type = TypeRegistry::TypeOf(*c);
        const MethodInfo* method = type != nullptr ? type->FindMethod(event.functionName) : nullptr;
        if (method == nullptr) continue;
        // Set before the call, so a method that throws or fails still counts as a receiver and
        // does not bring up the warning below.
        received = true;
        MethodArgument argument;
        // The method's declared argument picks the event field; for any other kind the argument
        // stays empty.
        switch (method->argument()) {
            case ArgumentKind::Float:
                argument = event.floatParameter;
                break;
            case ArgumentKind::Int:
                argument = event.intParameter;
                break;
            case ArgumentKind::String:
                argument = event.stringParameter;
                break;
            default:
                break;
        }
        Result<void> done;
        try {
            done = TypeRegistry::Invoke(*c, event.functionName, argument);
        } catch (const std::exception& e) {
            // One component's exception is logged and the loop goes on, so the remaining receivers
            // still get the event.
            Log::Exception(e, c);
            continue;
        }
        if (!done) Log::Error("An animation event call failed: " + done.error().message, c);
    }
    if (!received) {
        // The key holds both clip and function name, so each such pair is reported once instead of
        // on every loop of the clip.
        Log::WarningOnce("anim.event." + clip.name() + "." + event.functionName,
                         "The animation event '" + event.functionName + "' of clip '" + clip.name() +
                             "' has no receiver on its object; add a component with that method",
                         this);
    }
}

void AnimationPlayer::OnEnable() {
    Enabled().Add(this);
}

void AnimationPlayer::OnDisable() {
    Enabled().Remove(this);
}

// Reads both time steps once, so all players in a frame move by the same amounts.
void AnimationPlayer::UpdateAll() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    Enabled().ForEach(
        [&](Component* c) {
            // The cast holds because only OnEnable adds to this list, and it adds players alone.
            auto* p = static_cast<AnimationPlayer*>(c);
            if (!p->isActiveAndEnabled()) return;
            p->Evaluate(p->updateMode == AnimationUpdateMode::UnscaledTime ? unscaled : scaled);
        },
        [](Component* c) { static_cast<const AnimationPlayer*>(c)->Prefetch(); });
}

// Empties the list without touching the players; one still alive is not updated again until its
// next OnEnable.
void AnimationPlayer::ResetForTests() {
    Enabled().Clear();
}

void AnimationPlayer::Reflect(TypeBuilder<AnimationPlayer>& t) {
    t.Field("updateMode", &AnimationPlayer::updateMode);
    // The cast picks the overload without arguments, as the name alone is ambiguous. Being
    // reflected, it can also be called by a clip event named "Stop".
    t.Method("Stop", static_cast<void (AnimationPlayer::*)()>(&AnimationPlayer::Stop));
}

namespace {
const TypeRegistrar<AnimationPlayer> registrar("AnimationPlayer");
}

}  // namespace engine
