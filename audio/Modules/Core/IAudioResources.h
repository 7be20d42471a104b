// The resources module as game code sees it: the game's set of named sounds.
#pragma once

namespace vexa {

class Sounds;

class IAudioResources {
public:
    virtual ~IAudioResources() = default;
    virtual vexa::Sounds* Sounds() const = 0;
};

}  // namespace vexa
