// `IProgressProvider`: a timed process that a world progress bar can follow (an action, a revival, a spawn).
#pragma once

#include "engine/core/Event.h"

namespace vexa {

class IProgressProvider {
public:
    virtual ~IProgressProvider() = default;

    engine::Event<> Started;
    // Raised every frame while the process runs.
    engine::Event<> Progress;
    engine::Event<> Completed;
    engine::Event<> Canceled;

    // The completed fraction, 0..1.
    virtual float GetProgress() const = 0;
    // Seconds left.
    virtual float TimeLeft() const = 0;
    virtual bool CanShowProgress() const = 0;
};

}  // namespace vexa
