// One of a hunt's two objectives: a count of deaths among the targets it watches, complete once it reaches its
// requirement. Its single completion callback is assigned, not added to: the tracker is its only listener.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

#include "game/core/types/HuntType.h"
#include "game/progression/hunt/IObjective.h"

namespace vexa {

class Target;

class HuntObjective : public IObjective {
public:
    using CompletedCallback = std::function<void(IObjective&)>;

    HuntObjective(vexa::HuntType huntType, int requirement) : _requirement(requirement), _huntType(huntType) {}
    ~HuntObjective() override = default;
    HuntObjective(const HuntObjective&) = delete;
    HuntObjective& operator=(const HuntObjective&) = delete;

    // Keeps the callback, starts listening, and tests completion at once: with nothing to watch the objective is
    // already met, and no death would ever come to test it.
    void Init(CompletedCallback onComplete);
    void SetProgress(int value);
    void CheckCompletion();
    virtual void Dispose();

    int Progress() const { return _progress; }
    int Requirement() const { return _requirement; }
    vexa::HuntType HuntType() const { return _huntType; }

    std::string GetProgressString() const override;
    // 1 for an objective that asks for nothing.
    float GetProgress() const override;
    bool IsCompleted() const override { return _progress >= _requirement; }

    virtual void SubscribeListeners() = 0;
    virtual void UnsubscribeListeners() = 0;
    virtual void ToggleHelper(bool) {}

protected:
    // Each watched target's death is one step; the objective stops watching a target once it has died.
    void Watch(Target& target);
    void StopWatching();

    CompletedCallback Completed;

private:
    void OnWatchedDied(Target& target);

    std::vector<std::pair<engine::Ref<Target>, engine::Subscription>> _watched;
    int _requirement = 0;
    int _progress = 0;
    vexa::HuntType _huntType = vexa::HuntType::Meat;
};

}  // namespace vexa
