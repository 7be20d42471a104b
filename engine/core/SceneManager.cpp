#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct BuildState {
    std::vector<std::string> names;
    std::shared_ptr<ISceneSource> source;
};

BuildState& Build() {
    static BuildState s;
    return s;
}

class EmptyScene : public IPreparedScene {
public:
    bool Build(Scene&, std::string&) override { return true; }
};

}  // namespace

Event<Scene*, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene*> SceneManager::sceneUnloaded;
Event<const std::string&, const std::string&> SceneManager::sceneLoadFailed;
Event<Scene*, Scene*> SceneManager::activeSceneChanged;

void AsyncOperation::SetAllowSceneActivation(bool allow) {
    if (allow && !allowActivation_) allowFrame_ = Time::frameCount();
    allowActivation_ = allow;
}

void SceneManager::SetBuildList(std::vector<std::string> names) {
    Build().names = std::move(names);
}
const std::vector<std::string>& SceneManager::buildList() {
    return Build().names;
}
void SceneManager::SetSource(std::shared_ptr<ISceneSource> source) {
    Build().source = std::move(source);
}

int SceneManager::BuildIndexOf(const std::string& name) {
    auto& n = Build().names;
    auto it = std::find(n.begin(), n.end(), name);
    return it == n.end() ? -1 : static_cast<int>(it - n.begin());
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    Engine::Get().QueueLoad(name, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    LoadSceneAsync(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Engine::Get().QueueLoad(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto& n = Build().names;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(n.size())) {
        return Engine::Get().QueueLoad("#" + std::to_string(buildIndex), mode);
    }
    return Engine::Get().QueueLoad(n[static_cast<size_t>(buildIndex)], mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    return Engine::Get().QueueUnload(GetSceneByName(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    return Engine::Get().QueueUnload(scene);
}

Scene* SceneManager::GetActiveScene() {
    return Engine::Get().activeScene();
}

bool SceneManager::SetActiveScene(Scene* scene) {
    Engine& e = Engine::Get();
    if (scene == nullptr || !scene->isLoaded() || scene == e.ddolScene_) return false;
    if (scene == e.activeScene_) return true;
    Scene* previous = e.activeScene_;
    e.activeScene_ = scene;
    activeSceneChanged.Raise(previous, scene);
    return true;
}

int SceneManager::sceneCount() {
    return static_cast<int>(Engine::Get().loadedScenes().size());
}

Scene* SceneManager::GetSceneAt(int index) {
    auto& l = Engine::Get().loadedScenes();
    if (index < 0 || index >= static_cast<int>(l.size())) return nullptr;
    return l[static_cast<size_t>(index)];
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (Scene* s : Engine::Get().loadedScenes()) {
        if (s->name() == name) return s;
    }
    return nullptr;
}

Scene* SceneManager::dontDestroyOnLoadScene() {
    return Engine::Get().dontDestroyOnLoadScene();
}

// ---- Engine: scenes --------------------------------------------------------------------------------------------

Scene* Engine::CreateScene(const std::string& name, int buildIndex) {
    auto s = std::make_unique<Scene>();
    s->name_ = name;
    s->buildIndex_ = buildIndex;
    s->handle_ = nextSceneHandle_++;
    s->loaded_ = true;
    Scene* raw = s.get();
    allScenes_.push_back(std::move(s));
    loaded_.push_back(raw);
    if (activeScene_ == nullptr) activeScene_ = raw;
    return raw;
}

Scene* Engine::dontDestroyOnLoadScene() {
    if (ddolScene_ == nullptr) {
        auto s = std::make_unique<Scene>();
        s->name_ = "DontDestroyOnLoad";
        s->handle_ = nextSceneHandle_++;
        s->loaded_ = true;
        ddolScene_ = s.get();
        allScenes_.push_back(std::move(s));
    }
    return ddolScene_;
}

// An operation refused at once: done and failed, never left hanging.
std::shared_ptr<AsyncOperation> Engine::Refused(std::shared_ptr<AsyncOperation> op, std::string error) {
    op->failed_ = true;
    op->done_ = true;
    op->error_ = std::move(error);
    Log::Error(op->error_);
    op->completed.Raise(*op);
    return op;
}

std::shared_ptr<AsyncOperation> Engine::QueueLoad(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->allowFrame_ = Time::frameCount();
    if (SceneManager::BuildIndexOf(name) < 0) {
        const std::string error =
            "Scene '" + name + "' cannot be loaded: it is not in the build list (content/build.json).";
        SceneManager::sceneLoadFailed.Raise(name, error);
        return Refused(op, error);
    }
    SceneRequest req;
    req.name = name;
    req.mode = mode;
    req.op = op;
    req.requestFrame = Time::frameCount();
    sceneRequests_.push_back(std::move(req));
    return op;
}

std::shared_ptr<AsyncOperation> Engine::QueueUnload(Scene* scene) {
    auto op = std::make_shared<AsyncOperation>();
    if (scene == nullptr || !scene->isLoaded() || scene == ddolScene_) {
        return Refused(op, "Unload refused: the scene is not loaded.");
    }
    SceneRequest req;
    req.unload = true;
    req.target = scene;
    req.op = op;
    req.requestFrame = Time::frameCount();
    sceneRequests_.push_back(std::move(req));
    return op;
}

void Engine::UnloadSceneNow(Scene& scene) {
    // By handle: a hook may free another root on the way.
    std::vector<ObjectHandle> roots;
    for (SceneObject* o : scene.roots_)
        roots.push_back(o->handle());
    auto resolve = [](ObjectHandle h) { return static_cast<SceneObject*>(Object::Resolve(h)); };
    // Every object's disable hooks run before any destroy hook.
    for (ObjectHandle h : roots) {
        SceneObject* o = resolve(h);
        if (o == nullptr) continue;
        ForEachInHierarchy(*o, [this](SceneObject& x) {
            for (size_t i = 0; i < x.components_.size(); ++i) {
                StopAllRoutines(*x.components_[i]);
                RunDeactivation(*x.components_[i]);
            }
        });
    }
    for (ObjectHandle h : roots) {
        if (SceneObject* o = resolve(h)) DestroySceneObjectNow(*o);
    }
    // Objects that a destroy hook created in this scene go too.
    while (!scene.roots_.empty()) {
        SceneObject* o = scene.roots_.back();
        DestroySceneObjectNow(*o);
    }
    scene.loaded_ = false;
    std::erase(loaded_, &scene);
    if (activeScene_ == &scene) {
        Scene* previous = activeScene_;
        activeScene_ = loaded_.empty() ? nullptr : loaded_.front();
        if (activeScene_ != nullptr) SceneManager::activeSceneChanged.Raise(previous, activeScene_);
    }
    SceneManager::sceneUnloaded.Raise(&scene);
}

void Engine::ProcessSceneRequests() {
    const std::int64_t frame = Time::frameCount();
    while (!sceneRequests_.empty()) {
        SceneRequest& req = sceneRequests_.front();
        if (req.requestFrame >= frame) break;  // requested this frame: takes effect in the next
        auto op = req.op;
        const std::string requestName = req.name;
        auto finish = [&](bool failed, std::string error) {
            op->failed_ = failed;
            op->error_ = std::move(error);
            op->done_ = true;
            if (!failed) op->progress_ = 1.0f;
            if (failed) Log::Error(op->error_);
            sceneRequests_.pop_front();
            if (failed) SceneManager::sceneLoadFailed.Raise(requestName, op->error_);
            op->completed.Raise(*op);
        };
        if (req.unload) {
            if (req.target != nullptr && req.target->isLoaded()) UnloadSceneNow(*req.target);
            finish(false, "");
            continue;
        }
        if (!req.prepared) {
            std::string error;
            auto& source = Build().source;
            req.prepared = source ? source->Prepare(req.name, error) : std::make_unique<EmptyScene>();
            if (!req.prepared) {
                finish(true, "Scene '" + req.name + "' failed to load: " + error);
                continue;
            }
            op->progress_ = 0.9f;
        }
        if (!op->allowActivation_ || op->allowFrame_ >= frame) break;  // held: later requests wait behind it

        auto prepared = std::move(req.prepared);
        const std::string name = req.name;
        const LoadSceneMode mode = req.mode;
        if (mode == LoadSceneMode::Single) {
            for (Scene* s : std::vector<Scene*>(loaded_))
                UnloadSceneNow(*s);
        }
        Scene* scene = CreateScene(name, SceneManager::BuildIndexOf(name));
        if (mode == LoadSceneMode::Single || activeScene_ == nullptr) SceneManager::SetActiveScene(scene);
        std::string error;
        BeginBatch();
        bool ok = false;
        buildingScene_ = scene;
        try {
            ok = prepared->Build(*scene, error);
        } catch (const std::exception& e) {
            error = e.what();
        }
        buildingScene_ = nullptr;
        if (!ok) {
            AbortBatch();
            scene->loaded_ = false;
            std::erase(loaded_, scene);
            if (activeScene_ == scene) activeScene_ = loaded_.empty() ? nullptr : loaded_.front();
            finish(true, "Scene '" + name + "' failed to load: " + error);
            continue;
        }
        EndBatch();
        op->scene_ = scene;
        op->progress_ = 1.0f;
        op->done_ = true;
        sceneRequests_.pop_front();
        SceneManager::sceneLoaded.Raise(scene, mode);
        op->completed.Raise(*op);
    }
}

}  // namespace engine
