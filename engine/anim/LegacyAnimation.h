// The legacy clip player: clips held by name, a default clip, play by name with the clip's (or the player's) wrap
// mode; one clip plays at a time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

class LegacyAnimation : public Component {
public:
    Ref<AnimationClip> clip;                // the default clip
    std::vector<Ref<AnimationClip>> clips;  // held under their own names
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;  // for clips whose own mode is Default

    void AddClip(AnimationClip* added, std::string name);
    AnimationClip* GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(entries_.size()); }

    // The default clip; false when there is none.
    bool Play();
    // False when no clip has that name.
    bool Play(std::string_view name);
    void Stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(std::string_view name) const;
    // The name the playing clip was played under; empty while none plays.
    const std::string& playingName() const { return playingName_; }
    float time() const { return time_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Reflect(TypeBuilder<LegacyAnimation>& t);

private:
    struct Entry {
        std::string name;
        Ref<AnimationClip> clip;
    };

    void PlayClip(const Entry& entry);

    std::vector<Entry> entries_;
    AnimationClip* playing_ = nullptr;
    std::string playingName_;
    float time_ = 0.0f;
};

}  // namespace engine
