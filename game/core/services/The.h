// The static access point to every service of the running scene: the framework's (through CoreServices) and, in
// the game scene, the game's, from the provider the game manager registered. A provider that has been destroyed
// counts as none.
#pragma once

#include "framework/core/CoreServices.h"
#include "game/core/services/IVexaServicesProvider.h"

namespace vexa {

class The : public CoreServices {
public:
    // Registers the framework services and, when the provider also offers them, the game services.
    static void Init(IServiceProvider* serviceProvider);
    // Takes the game services when the provider also offers them; otherwise keeps the ones it had.
    static void Setup(IServiceProvider* serviceProvider);

    // These throw NoServiceProviderError without a live game services provider.
    static GameResources* Resources();
    static ILevelServices* LevelServices();
    static vexa::PoolSystem* PoolSystem();
    static FloatingUITextManager* FloatingUIText();
    static FloatingWorldTextsManager* FloatingWorldText();
    // Null without a game services provider.
    static UIOffscreenPointersManager* PointersManager();

    // The same for code that may run outside the game scene: null without a live game services provider.
    static GameResources* TryResources();
    static ILevelServices* TryLevelServices();
    static vexa::PoolSystem* TryPoolSystem();
    static FloatingUITextManager* TryFloatingUIText();
    static FloatingWorldTextsManager* TryFloatingWorldText();

    static bool HasGameServices();

    // Both providers.
    static void ResetForTests();

private:
    static IVexaServicesProvider* GameProvider();
};

}  // namespace vexa
