// A state that blends clips along one parameter: each child sits at a threshold, and the parameter weights the two
// children around it. The children keep the mixer's normalized time.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipState.h"

namespace engine {

class LinearMixerState : public AnimationState {
public:
    // Thresholds in ascending order, one per clip.
    LinearMixerState(const std::vector<AnimationClip*>& clips, const std::vector<float>& thresholds);

    float Parameter() const { return parameter_; }
    void SetParameter(float value);

    std::size_t ChildCount() const { return children_.size(); }
    ClipState* GetChild(std::size_t index) const;
    float Threshold(std::size_t index) const { return index < thresholds_.size() ? thresholds_[index] : 0.0f; }

    // The children's lengths weighted by their weights, as of the last change of the parameter.
    float Length() const override;
    bool IsLooping() const override;

protected:
    void OnTimeChanged() override;
    // Each weighted child raises its own clip's events at its own clip times: a walk's steps sound while it blends.
    std::size_t EventClipCount() const override { return children_.size(); }
    AnimationClip* EventClip(std::size_t index, float& length) const override;

private:
    // The weights from the parameter, then the length from the weights.
    void UpdateChildWeights();
    void SetChildWeights();

    std::vector<std::unique_ptr<ClipState>, ArenaAllocator<std::unique_ptr<ClipState>>> children_;
    std::vector<float, ArenaAllocator<float>> thresholds_;
    float parameter_ = 0.0f;
    float length_ = 0.0f;
};

}  // namespace engine
