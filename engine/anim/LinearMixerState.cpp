/*
 * Blends clips along one parameter by weighting at most two neighbouring children and caching the
 * blended length. A parameter change flows from weights to length to the mixer's own time, in that
 * order, because each step reads the result of the one before. Time flows the other way: the mixer
 * hands its normalized time to the children, so clips of different lengths stay in phase.
 */
#include "engine/anim/LinearMixerState.h"

namespace engine {

LinearMixerState::LinearMixerState(const std::vector<AnimationClip*>& clips, const std::vector<float>& thresholds) {
    children_.reserve(clips.size());
    thresholds_.reserve(clips.size());
    for (std::size_t i = 0; i < clips.size(); ++i) {
        children_.push_back(std::make_unique<ClipState>(clips[i]));
        // A clip without a threshold sits at its own index: three clips with thresholds 0 and 0.5
        // end up at 0, 0.5 and 2.
        thresholds_.push_back(i < thresholds.size() ? thresholds[i] : static_cast<float>(i));
    }
    UpdateChildWeights();
}

void LinearMixerState::SetParameter(float value) {
    // The blend changes the length; the pass goes on from the same normalized time.
    const float normalized = NormalizedTime();
    parameter_ = value;
    UpdateChildWeights();
    // Must follow UpdateChildWeights, since Length() only returns the cached value; normalized was
    // read while that cache still held the old blend.
    RescaleTime(normalized, Length());
}

ClipState* LinearMixerState::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

void LinearMixerState::UpdateChildWeights() {
    SetChildWeights();
    // Asked for several times a frame by the time keeping; the weights change only here.
    float length = 0.0f;
    float total = 0.0f;
    for (const auto& child : children_) {
        length += child->Weight() * child->Length();
        total += child->Weight();
    }
    // Lengths 1 and 2 weighted 0.75 and 0.25 give 1.25. With no weight to divide by, the first
    // child's length stands in, or 0 without children.
    length_ = total > 0.0f ? length / total : children_.empty() ? 0.0f : children_.front()->Length();
}

void LinearMixerState::SetChildWeights() {
    const std::size_t n = children_.size();
    if (n == 0) return;
    for (auto& child : children_)
        child->SetWeight(0.0f);
    // Outside the thresholds the nearest end child takes all the weight.
    if (parameter_ <= thresholds_.front()) {
        children_.front()->SetWeight(1.0f);
        return;
    }
    if (parameter_ >= thresholds_.back()) {
        children_.back()->SetWeight(1.0f);
        return;
    }
    for (std::size_t i = 1; i < n; ++i) {
        if (parameter_ > thresholds_[i]) continue;
        const float span = thresholds_[i] - thresholds_[i - 1];
        // For thresholds 0, 1, 3 and parameter 1.5, the loop stops at i = 2: span is 2, t is 0.25,
        // and the children get 0.75 and 0.25.
        const float t = span > 0.0f ? (parameter_ - thresholds_[i - 1]) / span : 1.0f;
        children_[i - 1]->SetWeight(1.0f - t);
        children_[i]->SetWeight(t);
        return;
    }
}

float LinearMixerState::Length() const {
    return length_;
}

bool LinearMixerState::IsLooping() const {
    for (const auto& child : children_)
        if (child->IsLooping()) return true;
    return false;
}

AnimationClip* LinearMixerState::EventClip(std::size_t index, float& length) const {
    const ClipState* child = GetChild(index);
    // A child without weight yields null, which keeps clips outside the blend from supplying
    // events; length is then left as it was.
    if (child == nullptr || child->Weight() <= 0.0f) return nullptr;
    length = child->Length();
    return child->Clip();
}

void LinearMixerState::OnTimeChanged() {
    const float normalized = NormalizedTime();
    // Children at zero weight are moved too, so one that enters the blend later is already in
    // step.
    for (auto& child : children_)
        child->SetNormalizedTime(normalized);
}

}  // namespace engine
