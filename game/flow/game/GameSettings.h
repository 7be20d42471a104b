// The player's music, sound and haptics options as the running game reads them: each answer asks its check
// function anew, so it follows later changes of the settings; an absent check answers true.
#pragma once

#include <functional>

#include "framework/core/IGameSettings.h"

namespace vexa {

class GameSettings : public IGameSettings {
public:
    using Check = std::function<bool()>;

    GameSettings(Check musicCheck, Check soundCheck, Check hapticCheck);

    bool IsMusicEnabled() const override;
    bool IsSoundEnabled() const override;
    bool IsHapticEnabled() const override;

private:
    Check _musicCheck;
    Check _soundCheck;
    Check _hapticCheck;
};

}  // namespace vexa
