/*
 * Runs the start-up sequence in one fixed order: services, version record, migrations on both
 * sides of the save store's reset, wallet, quality, sound, and last the request for the next
 * scene. Versioneer::Init has to come before both groups of version checks and
 * Versioneer::Complete after them, because Complete moves the baseline that the checks compare
 * against.
 */
#include "game/flow/startup/StartupManager.h"

#include <memory>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/IAudioMixerControl.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/core/SceneLoader.h"
#include "framework/device/GameQuality.h"
#include "framework/save/Save.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/device/SystemRequirementsProvider.h"
#include "game/core/publishing/KorvelPublisher.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/GeneralSave.h"
#include "game/core/save/SettingsSave.h"
#include "game/core/services/The.h"
#include "game/flow/startup/Migrations.h"
#include "game/flow/startup/Scenes.h"
#include "game/flow/startup/Versioneer.h"

namespace vexa {

void StartupManager::Load() {
    // The SDK was started by the engine's start-up hook; every scene load waits until it reports ready.
    The::SetPublisher(std::make_shared<KorvelPublisher>());
    The::SetServerRecord(_cloudSaveServerRecord.Get());

    Versioneer::Init();
    CheckVersionChangesBeforeSaveReset();
    // The early migration has finished by now, so the store starts from the preferences it left;
    // the later migrations need the store as it is after this call.
    Save::Instance().Reset();
    Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
    CheckVersionChangesAfterSaveReset();

    GameQuality::Init(SystemRequirementsProvider());

    // With no settings record, no audio or no mixer, the volumes stay as they are.
    if (const SettingsSave* settings = Save::Instance().GetData<SettingsSave>()) {
        Audio* audio = Audio::Instance();
        if (IAudioMixerControl* mixer = audio != nullptr ? audio->MixerControl() : nullptr) {
            mixer->SetSoundVolume(settings->Sounds() ? 1.0f : 0.0f);
            mixer->SetMusicVolume(settings->Music() ? 1.0f : 0.0f);
        }
    }

    if (SceneLoader* loader = SceneLoader::Instance()) loader->LoadScene(SceneToLoad(), 0);
    // The load above is asynchronous: the record is written before the next scene shows.
    Versioneer::Complete();
}

// A missing record counts as an intro not yet shown. Load calls this after the store's reset and
// the migrations, so the answer reflects both.
std::string StartupManager::SceneToLoad() {
    const GeneralSave* general = Save::Instance().GetData<GeneralSave>();
    return general != nullptr && general->IntroShown() ? Scenes::GameplayScene : Scenes::IntroCinematic;
}

void StartupManager::CheckVersionChangesBeforeSaveReset() {
    Versioneer::CheckVersion("1.0.3", &Migrations::DeleteOldPreferences);
}

// Oldest first, since a player may need several in one start: from 1.0.15 to 1.0.19 the last three
// run, in this order, and 1.0.14 is skipped.
void StartupManager::CheckVersionChangesAfterSaveReset() {
    Versioneer::CheckVersion("1.0.14", &Migrations::MoveHuntEnergy);
    Versioneer::CheckVersion("1.0.16", &Migrations::FixRaidQuestClaims);
    Versioneer::CheckVersion("1.0.17", &Migrations::FixEggCount);
    Versioneer::CheckVersion("1.0.19", &Migrations::MoveMinionStations);
}

void StartupManager::Reflect(engine::TypeBuilder<StartupManager>& t) {
    t.Field("_cloudSaveServerRecord", &StartupManager::_cloudSaveServerRecord);
}

namespace {
const engine::TypeRegistrar<StartupManager> registrar("StartupManager");
}

}  // namespace vexa
