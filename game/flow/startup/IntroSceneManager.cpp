/*
 * Runs the intro from Start to the change of scene. PlayCinematic starts the timeline, stores the
 * shown flag and stops the music. GameUpdate then watches the timeline until its time reaches its
 * duration, and OnCinematicEnded starts the gameplay music and requests the game scene.
 */
#include "game/flow/startup/IntroSceneManager.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Players/IMusicPlayer.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/core/SceneLoader.h"
#include "framework/save/Save.h"
#include "game/core/save/GeneralSave.h"
#include "game/flow/startup/Scenes.h"

namespace vexa {

// The game's load time is reported here by the publishing layer once it is built.
void IntroSceneManager::Load() {}

void IntroSceneManager::PlayCinematic() {
    if (engine::TimelineDirector* director = _cinematicDirector.Get()) {
        director->Play();
    } else {
        // Nothing ends here: the next GameUpdate finds no director and calls OnCinematicEnded.
        engine::Log::Warning("The intro has no cinematic director; it ends at once.", this);
    }
    // Stored as the intro begins, so closing the game during it starts in the game scene next time.
    if (GeneralSave* general = Save::Instance().GetData<GeneralSave>()) {
        general->SetIntroShown();
        Save::Instance().SaveData<GeneralSave>();
    }
    if (Audio* audio = Audio::Instance())
        if (IMusicPlayer* music = audio->MusicPlayer()) music->StopMusic();
}

void IntroSceneManager::GameUpdate(float deltaTime, float unscaledDeltaTime) {
    // Without this, updates that arrive after the end would restart the music and request the
    // scene again.
    if (_completed) return;
    engine::TimelineDirector* director = _cinematicDirector.Get();
    if (director != nullptr && director->isPlaying()) CoreSceneManager::GameUpdate(deltaTime, unscaledDeltaTime);
    // The end is judged by time, not by isPlaying: with a duration of 20, a time of 19.9 keeps the
    // intro open and 20 closes it.
    if (director == nullptr || director->time() >= director->duration) OnCinematicEnded();
}

void IntroSceneManager::OnCinematicEnded() {
    _completed = true;
    if (Audio* audio = Audio::Instance())
        if (IMusicPlayer* music = audio->MusicPlayer()) music->ApplyMusic("Gameplay", 1.0f, 1.0f, 0.1f, true);
    if (SceneLoader* loader = SceneLoader::Instance()) loader->LoadScene(Scenes::GameplayScene, 0);
}

void IntroSceneManager::Reflect(engine::TypeBuilder<IntroSceneManager>& t) {
    t.Field("_cinematicDirector", &IntroSceneManager::_cinematicDirector);
}

namespace {
const engine::TypeRegistrar<IntroSceneManager> registrar("IntroSceneManager");
}

}  // namespace vexa
