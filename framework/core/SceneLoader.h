// The one component that survives every scene change: it switches scenes with an asynchronous load held until the
// publishing layer is ready, and owns the loading overlay shown while any part of the game asks for it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ComponentSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/SceneLoadingCanvas.h"

namespace engine {
class AsyncOperation;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace vexa {

class SceneLoader : public engine::Component {
public:
    static SceneLoader* Instance() { return _instance.Get(); }

    void Awake() override;

    // Replaces every loaded scene with `sceneName`; `loadingScreenVisual` picks the overlay's illustration.
    void LoadScene(const std::string& sceneName, int loadingScreenVisual);
    void RequestShowLoadingOverlay();
    // Never below zero: a release without a request would hide the overlay of the next load.
    void RequestHideLoadingOverlay();
    void ResetOverlayRequests() { _showLoadingOverlayRequests = 0; }

    int showLoadingOverlayRequests() const { return _showLoadingOverlayRequests; }
    SceneLoadingCanvas* canvas() const { return _sceneLoadingCanvas.Get(); }

    static void Reflect(engine::TypeBuilder<SceneLoader>& t);
    static void ResetForTests() { _instance.Reset(); }

private:
    engine::Routine LoadRoutine(std::string sceneName);
    engine::Routine VersionLabelRoutine();
    engine::Routine ProgressRoutine(std::shared_ptr<engine::AsyncOperation> operation);
    void UpdateOverlay();
    static bool PublisherReady();

    // The first loader keeps the slot: a reloaded start-up scene brings a second one, which removes itself.
    static inline engine::ComponentSlot<SceneLoader> _instance;
    engine::Ref<SceneLoadingCanvas> _sceneLoadingCanvas;
    int _showLoadingOverlayRequests = 0;
};

}  // namespace vexa
