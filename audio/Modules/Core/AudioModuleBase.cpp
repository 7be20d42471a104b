#include "audio/Modules/Core/AudioModuleBase.h"

#include <string>

#include "audio/Modules/Core/DebugAudio.h"

namespace vexa {

void AudioModuleBase::InitializeModule() {
    if (_isInitialized) return;
    // Set only after a start-up that did not throw, so a failed one is tried again on the next use.
    InitModule();
    _isInitialized = true;
    DebugAudio::Log(std::string(ModuleName()) + " has been initialized.");
}

void AudioModuleBase::DestroyModule() {
    if (!_isInitialized) return;
    _isInitialized = false;
    CleanupModule();
    DebugAudio::Log(std::string(ModuleName()) + " has been destroyed.");
}

}  // namespace vexa
