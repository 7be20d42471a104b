// Scenes: the build list, loading by name or index (single or additive, asynchronous), unloading.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class SceneObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }  // -1 for scenes outside the build list
    bool isLoaded() const { return loaded_; }
    int handle() const { return handle_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    const std::vector<SceneObject*>& GetRootObjects() const { return roots_; }

private:
    friend class SceneObject;
    friend class SceneQueue;
    friend class SceneManager;
    std::string name_;
    int buildIndex_ = -1;
    int handle_ = 0;
    bool loaded_ = false;
    std::vector<SceneObject*> roots_;
};

// A load or unload in progress. Loads stop at 0.9 while activation is held.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow);
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    Scene* scene() const { return scene_; }
    // Raised once, when the operation is done (failed or not).
    Event<AsyncOperation&> completed;

private:
    friend class SceneQueue;
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
    std::int64_t allowFrame_ = -1;
    bool failed_ = false;
    std::string error_;
    Scene* scene_ = nullptr;
};

// Checked scene content, ready to be built into a scene.
class IPreparedScene {
public:
    virtual ~IPreparedScene() = default;
    // Creates the scene's objects inside `scene`; on failure returns false with `error` set and creates nothing.
    virtual bool Build(Scene& scene, std::string& error) = 0;
};

// Where scene content comes from (engine/content reads scenes/NAME.json).
class ISceneSource {
public:
    virtual ~ISceneSource() = default;
    virtual std::unique_ptr<IPreparedScene> Prepare(const std::string& name, std::string& error) = 0;
};

class SceneManager {
public:
    static void SetBuildList(std::vector<std::string> names);
    static const std::vector<std::string>& buildList();
    static void SetSource(std::shared_ptr<ISceneSource> source);

    // Takes effect at the start of the next frame, never inside the caller.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static int sceneCount();  // loaded scenes, the survive-loads scene not counted
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(const std::string& name);
    static int BuildIndexOf(const std::string& name);
    // The scene that holds objects marked to survive loads.
    static Scene* dontDestroyOnLoadScene();

    static Event<Scene*, LoadSceneMode> sceneLoaded;
    static Event<Scene*> sceneUnloaded;
    // A load that could not be done: the scene's name and what went wrong.
    static Event<const std::string&, const std::string&> sceneLoadFailed;
    static Event<Scene*, Scene*> activeSceneChanged;

private:
    friend class SceneQueue;
    static ISceneSource* source();
};

}  // namespace engine
