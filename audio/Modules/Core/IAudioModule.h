// What every audio module offers the singleton: an idempotent start and stop.
#pragma once

namespace vexa {

class IAudioModule {
public:
    virtual ~IAudioModule() = default;
    virtual void InitializeModule() = 0;
    virtual void DestroyModule() = 0;
};

}  // namespace vexa
