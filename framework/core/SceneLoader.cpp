/*
 * Switches scenes with a group of coroutines and counts requests for the loading overlay.
 * LoadScene starts the main routine, which opens one overlay request, runs the version label and
 * progress routines beside itself, and holds back activation until the publisher is ready and the
 * load is far enough along. Each way out of that routine after the request was opened closes it
 * again, so the count stays balanced.
 */
#include "framework/core/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/core/CoreServices.h"
#include "framework/core/IPublisher.h"

namespace vexa {

void SceneLoader::Awake() {
    if (!_instance.Claim(this)) {
        // A reloaded start-up scene brings a second loader: the first one keeps its count and canvas.
        engine::Object::Destroy(&sceneObject());
        return;
    }
    // Reached only by the loader that holds the slot, so a duplicate is never made persistent.
    engine::SceneObject::DontDestroyOnLoad(&sceneObject());
}

void SceneLoader::LoadScene(const std::string& sceneName, int loadingScreenVisual) {
    // Set at once, while LoadRoutine shows the overlay a frame later, so the chosen illustration
    // is already in place.
    if (SceneLoadingCanvas* c = _sceneLoadingCanvas.Get()) c->SetLoadingScreenVisual(loadingScreenVisual);
    StartRoutine(LoadRoutine(sceneName));
}

void SceneLoader::RequestShowLoadingOverlay() {
    ++_showLoadingOverlayRequests;
    UpdateOverlay();
}

void SceneLoader::RequestHideLoadingOverlay() {
    if (_showLoadingOverlayRequests <= 0) {
        engine::Log::Warning("RequestHideLoadingOverlay without an open request; the count stays at 0.", this);
        _showLoadingOverlayRequests = 0;
    } else {
        --_showLoadingOverlayRequests;
    }
    UpdateOverlay();
}

void SceneLoader::UpdateOverlay() {
    // Two requests and one release leave a count of 1, so the overlay stays up for the remaining
    // requester.
    if (SceneLoadingCanvas* c = _sceneLoadingCanvas.Get()) c->sceneObject().SetActive(_showLoadingOverlayRequests > 0);
}

bool SceneLoader::PublisherReady() {
    IPublisher* p = CoreServices::Publisher();
    // A missing publisher counts as not ready, so a load waits, with no time limit, until one is
    // set and initialised.
    return p != nullptr && p->Initialized();
}

// The name is taken by value because the routine outlives the LoadScene call; a reference could
// dangle after the first wait.
engine::Routine SceneLoader::LoadRoutine(std::string sceneName) {
    co_await engine::NextFrame{};
    RequestShowLoadingOverlay();
    StartRoutine(VersionLabelRoutine());
    auto operation = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
    // Must come before the first wait below, or the new scene could activate before the publisher
    // is ready.
    operation->SetAllowSceneActivation(false);
    StartRoutine(ProgressRoutine(operation));
    co_await engine::WaitUntil([] { return PublisherReady(); });
    // The isDone test ends the loop for an operation that finishes without reaching 0.9.
    while (operation->progress() < 0.9f && !operation->isDone())
        co_await engine::NextFrame{};
    if (operation->failed()) {
        // The engine refused the scene (it is not in the build): keep the current scene and close our request.
        engine::Log::Error("SceneLoader could not load '" + sceneName + "': " + operation->error(), this);
        RequestHideLoadingOverlay();
        co_return;
    }
    operation->SetAllowSceneActivation(true);
    // The loader survives the scene change, so this routine can resume afterwards; until then the
    // overlay covers the switch.
    co_await engine::WaitUntil([operation] { return operation->isDone(); });
    RequestHideLoadingOverlay();
}

// Runs as its own routine so that the wait does not hold up the start of the load. PublisherReady
// implies a non-null publisher, hence the unchecked call below.
engine::Routine SceneLoader::VersionLabelRoutine() {
    co_await engine::WaitUntil([] { return PublisherReady(); });
    if (SceneLoadingCanvas* c = _sceneLoadingCanvas.Get())
        c->UpdateBuildVersionLabel(CoreServices::Publisher()->AppVersion());
}

engine::Routine SceneLoader::ProgressRoutine(std::shared_ptr<engine::AsyncOperation> operation) {
    while (!operation->isDone()) {
        // The canvas is looked up again each frame because it may disappear between waits.
        if (SceneLoadingCanvas* c = _sceneLoadingCanvas.Get()) c->SetProgress(operation->progress());
        co_await engine::NextFrame{};
    }
    // The loop ends without showing the last value, so the bar is filled here; this also happens
    // after a failed load that counts as done.
    if (SceneLoadingCanvas* c = _sceneLoadingCanvas.Get()) c->SetProgress(1.0f);
}

void SceneLoader::Reflect(engine::TypeBuilder<SceneLoader>& t) {
    t.Field("_sceneLoadingCanvas", &SceneLoader::_sceneLoadingCanvas);
}

namespace {
const engine::TypeRegistrar<SceneLoader> registrar("SceneLoader");
const engine::ProcessReset reset{[] { SceneLoader::ResetForTests(); }};
}  // namespace

}  // namespace vexa
