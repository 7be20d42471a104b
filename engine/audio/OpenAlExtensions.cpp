/*
 * Looks up OpenAL Soft entry points by name and keeps them in one process-wide table. The loopback
 * pair is fetched with a null device, so it can be filled before a device is open, while the
 * effects entries are filled for the device the caller passes.
 */
#include "engine/audio/OpenAlExtensions.h"

namespace engine {
namespace {

template <class F>
bool Load(F& out, const char* name) {
    out = reinterpret_cast<F>(alGetProcAddress(name));
    return out != nullptr;
}

}  // namespace

OpenAlExtensions& OpenAlExtensions::Instance() {
    static OpenAlExtensions extensions;
    return extensions;
}

bool OpenAlExtensions::LoadLoopback() {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return false;
    alcLoopbackOpenDeviceSOFT =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    alcRenderSamplesSOFT = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    return alcLoopbackOpenDeviceSOFT != nullptr && alcRenderSamplesSOFT != nullptr;
}

bool OpenAlExtensions::LoadEffects(ALCdevice* device) {
    const bool present = alcIsExtensionPresent(device, "ALC_EXT_EFX") == ALC_TRUE;
    // The chain stops at the first missing entry, and those after it keep the values they had.
    const bool loaded = present && Load(alGenFilters, "alGenFilters") && Load(alDeleteFilters, "alDeleteFilters") &&
                        Load(alFilteri, "alFilteri") && Load(alFilterf, "alFilterf") &&
                        Load(alGenEffects, "alGenEffects") && Load(alDeleteEffects, "alDeleteEffects") &&
                        Load(alEffecti, "alEffecti") && Load(alEffectf, "alEffectf") &&
                        Load(alGenAuxiliaryEffectSlots, "alGenAuxiliaryEffectSlots") &&
                        Load(alDeleteAuxiliaryEffectSlots, "alDeleteAuxiliaryEffectSlots") &&
                        Load(alAuxiliaryEffectSloti, "alAuxiliaryEffectSloti") &&
                        Load(alAuxiliaryEffectSlotf, "alAuxiliaryEffectSlotf");
    // hasEffects() tests this pointer alone, so clearing it makes a partly loaded set, say one
    // lacking alFilterf, count as no effects.
    if (!loaded) alGenFilters = nullptr;
    return loaded;
}

}  // namespace engine
