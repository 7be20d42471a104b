// The base of every audio module: a component that starts once on first use and can be stopped once.
#pragma once

#include "audio/Modules/Core/IAudioModule.h"
#include "engine/core/Component.h"

namespace vexa {

class AudioModuleBase : public engine::Component, public IAudioModule {
public:
    void InitializeModule() override;
    void DestroyModule() override;
    bool IsInitialized() const { return _isInitialized; }

protected:
    virtual void InitModule() = 0;
    virtual void CleanupModule() {}
    // The module's class name, for the start and stop lines of the audio log.
    virtual const char* ModuleName() const = 0;

private:
    bool _isInitialized = false;
};

}  // namespace vexa
