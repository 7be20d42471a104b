// A running timed process as the quest banner shows it: its icon, progress and remaining time.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/core/config/SpriteRef.h"

namespace vexa {

class IQuestProgressProvider {
public:
    virtual ~IQuestProgressProvider() = default;
    virtual engine::Event<>& ProgressStarted() = 0;
    virtual SpriteRef GetProgressIcon() const = 0;
    virtual float GetProgress() const = 0;
    virtual std::string GetProgressString() const = 0;
    virtual bool HasProgressStarted() const = 0;
};

}  // namespace vexa
