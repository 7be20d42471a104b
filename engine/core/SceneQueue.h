// The engine's scenes (loaded, active, the survive-loads one) and the loads and unloads that wait for the start of
// a frame; SceneManager is its static face.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class Engine;

class SceneQueue {
public:
    explicit SceneQueue(Engine& engine) : engine_(engine) {}

    Scene* CreateScene(const std::string& name, int buildIndex);
    Scene* activeScene() const { return activeScene_; }
    bool SetActiveScene(Scene* scene);
    // New root objects join the scene being built while a scene loads, else the active scene.
    Scene* sceneForNewObjects() const { return buildingScene_ != nullptr ? buildingScene_ : activeScene_; }
    const std::vector<Scene*>& loadedScenes() const { return loaded_; }
    Scene* dontDestroyOnLoadScene();
    std::shared_ptr<AsyncOperation> QueueLoad(const std::string& name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> QueueUnload(Scene* scene);

private:
    friend class Engine;
    // The frame's first step: applies what was requested before this frame and is ready.
    void Process();
    // Forgets every scene and request; the objects are already gone.
    void Reset();

    void UnloadSceneNow(Scene& scene);
    std::shared_ptr<AsyncOperation> Refused(std::shared_ptr<AsyncOperation> op, std::string error);

    Engine& engine_;
    // Every Scene ever made stays allocated (unloaded ones read isLoaded false) so pointers stay valid.
    std::vector<std::unique_ptr<Scene>> allScenes_;
    std::vector<Scene*> loaded_;
    Scene* activeScene_ = nullptr;
    Scene* ddolScene_ = nullptr;
    Scene* buildingScene_ = nullptr;
    int nextSceneHandle_ = 1;
    struct SceneRequest {
        bool unload = false;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        Scene* target = nullptr;
        std::shared_ptr<AsyncOperation> op;
        std::unique_ptr<IPreparedScene> prepared;
        std::int64_t requestFrame = 0;
    };
    std::deque<SceneRequest> requests_;
};

}  // namespace engine
