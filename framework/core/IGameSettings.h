// The player's options of the running game: music, sound and haptics.
#pragma once

namespace vexa {

class IGameSettings {
public:
    virtual ~IGameSettings() = default;
    virtual bool IsMusicEnabled() const = 0;
    virtual bool IsSoundEnabled() const = 0;
    virtual bool IsHapticEnabled() const = 0;
};

}  // namespace vexa
