// The start-up scene's manager: installs the publisher, brings stored data up to this version through the one-time
// migrations, loads the save store, the wallet, device quality and sound switches, then loads the next scene.
#pragma once

#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/core/CoreSceneManager.h"

namespace vexa {

class StartupManager : public CoreSceneManager {
public:
    void Load() override;
    // "__GameManager" once the intro was shown, else "__IntroCinematic".
    static std::string SceneToLoad();
    static void CheckVersionChangesBeforeSaveReset();
    static void CheckVersionChangesAfterSaveReset();

    static void Reflect(engine::TypeBuilder<StartupManager>& t);

private:
    // The backend's server record, kept for the game scene.
    engine::Ref<engine::DataAsset> _cloudSaveServerRecord;
};

}  // namespace vexa
