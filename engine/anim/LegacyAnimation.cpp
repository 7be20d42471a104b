/*
 * Keeps clips by name and runs a clock for the one that plays. Awake fills entries_ from the
 * authored clips, Play finds an entry and starts the clock at 0, and Update stops it once a clip
 * that ends reaches its length.
 */
#include "engine/anim/LegacyAnimation.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void LegacyAnimation::AddClip(AnimationClip* added, std::string name) {
    if (added == nullptr) return;
    for (Entry& e : entries_) {
        // Names stay unique: adding under a used name swaps the clip in place. One already playing
        // goes on with the old clip until the next Play.
        if (e.name == name) {
            e.clip = added;
            return;
        }
    }
    entries_.push_back(Entry{std::move(name), Ref<AnimationClip>(added)});
}

AnimationClip* LegacyAnimation::GetClip(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return e.clip.Get();
    return nullptr;
}

bool LegacyAnimation::Play() {
    AnimationClip* c = clip.Get();
    if (c == nullptr) return false;
    // Covers a default clip assigned after Awake. If the name already has a clip, that one plays,
    // even if it differs from the default.
    if (GetClip(c->name()) == nullptr) AddClip(c, c->name());
    return Play(c->name());
}

bool LegacyAnimation::Play(std::string_view name) {
    for (const Entry& e : entries_) {
        if (e.name == name && e.clip.Get() != nullptr) {
            PlayClip(e);
            return true;
        }
    }
    return false;
}

// Starts from 0 even when the same clip is already playing.
void LegacyAnimation::PlayClip(const Entry& entry) {
    playing_ = entry.clip.Get();
    playingName_ = entry.name;
    time_ = 0.0f;
}

void LegacyAnimation::Stop() {
    playing_ = nullptr;
    playingName_.clear();
    time_ = 0.0f;
}

bool LegacyAnimation::IsPlaying(std::string_view name) const {
    return playing_ != nullptr && playingName_ == name;
}

void LegacyAnimation::Awake() {
    for (const auto& c : clips)
        if (AnimationClip* added = c.Get()) AddClip(added, added->name());
    if (AnimationClip* c = clip.Get(); c != nullptr && GetClip(c->name()) == nullptr) AddClip(c, c->name());
}

void LegacyAnimation::OnEnable() {
    if (playAutomatically) Play();
}

void LegacyAnimation::Update() {
    if (playing_ == nullptr) return;
    time_ += Time::deltaTime();
    // The clip's own mode comes first, then the player's; when both are Default the clip ends as
    // with Once.
    const WrapMode mode = playing_->wrapMode != WrapMode::Default ? playing_->wrapMode : wrapMode;
    const bool ends = mode == WrapMode::Default || mode == WrapMode::Once;
    // In the other modes time_ isn't wrapped: it grows past the length until Stop or another Play.
    if (ends && time_ >= playing_->length) Stop();
}

void LegacyAnimation::Reflect(TypeBuilder<LegacyAnimation>& t) {
    t.Field("clip", &LegacyAnimation::clip)
        .Field("clips", &LegacyAnimation::clips)
        .Field("playAutomatically", &LegacyAnimation::playAutomatically)
        .Field("wrapMode", &LegacyAnimation::wrapMode);
    t.Method("Play", static_cast<bool (LegacyAnimation::*)()>(&LegacyAnimation::Play));
}

namespace {
const TypeRegistrar<LegacyAnimation> registrar("LegacyAnimation");
}

}  // namespace engine
