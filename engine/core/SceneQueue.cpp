/*
 * Queues scene loads and unloads and applies them in order, in frames after the one that asked.
 * QueueLoad and QueueUnload only check a request and return an AsyncOperation; Process does the
 * work later and fills that operation in. A load is prepared, may wait for leave to activate, and
 * is then built inside an engine batch. allScenes_ owns the scenes, while loaded_ and the active,
 * building and survive-loads pointers only refer to them.
 */
#include "engine/core/SceneQueue.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// What a load builds when no scene source is set.
class EmptyScene : public IPreparedScene {
public:
    bool Build(Scene&, std::string&) override { return true; }
};

}  // namespace

Scene* SceneQueue::CreateScene(const std::string& name, int buildIndex) {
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

Scene* SceneQueue::dontDestroyOnLoadScene() {
    // Made on first use and kept out of loaded_, so a Single load, which unloads what loaded_
    // lists, does not touch it.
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
std::shared_ptr<AsyncOperation> SceneQueue::Refused(std::shared_ptr<AsyncOperation> op, std::string error) {
    op->failed_ = true;
    op->done_ = true;
    op->error_ = std::move(error);
    Log::Error(op->error_);
    op->completed.Raise(*op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneQueue::QueueLoad(const std::string& name, LoadSceneMode mode) {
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
    requests_.push_back(std::move(req));
    return op;
}

std::shared_ptr<AsyncOperation> SceneQueue::QueueUnload(Scene* scene) {
    auto op = std::make_shared<AsyncOperation>();
    // Queuing the same loaded scene twice is accepted: the second request finds it already
    // unloaded in Process and ends as a success.
    if (scene == nullptr || !scene->isLoaded() || scene == ddolScene_) {
        return Refused(op, "Unload refused: the scene is not loaded.");
    }
    SceneRequest req;
    req.unload = true;
    req.target = scene;
    req.op = op;
    req.requestFrame = Time::frameCount();
    requests_.push_back(std::move(req));
    return op;
}

void SceneQueue::UnloadSceneNow(Scene& scene) {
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
            // The size is read again each turn, since a hook may add components, which could
            // invalidate the iterators of a range loop.
            for (size_t i = 0; i < x.components().size(); ++i) {
                engine_.routines().StopAll(*x.components()[i]);
                engine_.RunDeactivation(*x.components()[i]);
            }
        });
    }
    for (ObjectHandle h : roots) {
        if (SceneObject* o = resolve(h)) engine_.DestroySceneObjectNow(*o);
    }
    // Objects that a destroy hook created in this scene go too.
    while (!scene.roots_.empty()) {
        SceneObject* o = scene.roots_.back();
        // This call must take the object out of roots_, or the loop would not end.
        engine_.DestroySceneObjectNow(*o);
    }
    scene.loaded_ = false;
    std::erase(loaded_, &scene);
    if (activeScene_ == &scene) {
        Scene* previous = activeScene_;
        // The scene that has been loaded longest takes over. With none left the pointer becomes
        // null and no change is raised.
        activeScene_ = loaded_.empty() ? nullptr : loaded_.front();
        if (activeScene_ != nullptr) SceneManager::activeSceneChanged.Raise(previous, activeScene_);
    }
    SceneManager::sceneUnloaded.Raise(&scene);
}

void SceneQueue::Process() {
    const std::int64_t frame = Time::frameCount();
    while (!requests_.empty()) {
        SceneRequest& req = requests_.front();
        // A request stamped in frame 7 waits while `frame` is 7 and runs from frame 8. Loads
        // queued by handlers during this loop carry the current frame, so they stop the loop
        // rather than extend it.
        if (req.requestFrame >= frame) break;  // requested this frame: takes effect in the next
        // Copies, because finish pops the front request, after which `req` dangles while the
        // events still need both values.
        auto op = req.op;
        const std::string requestName = req.name;
        auto finish = [&](bool failed, std::string error) {
            op->failed_ = failed;
            op->error_ = std::move(error);
            op->done_ = true;
            if (!failed) op->progress_ = 1.0f;
            if (failed) Log::Error(op->error_);
            requests_.pop_front();
            if (failed) SceneManager::sceneLoadFailed.Raise(requestName, op->error_);
            op->completed.Raise(*op);
        };
        if (req.unload) {
            if (req.target != nullptr && req.target->isLoaded()) UnloadSceneNow(*req.target);
            finish(false, "");
            continue;
        }
        // A held load comes through here again in later frames; keeping `prepared` in the request
        // stops it from being prepared twice.
        if (!req.prepared) {
            std::string error;
            ISceneSource* source = SceneManager::source();
            req.prepared = source != nullptr ? source->Prepare(req.name, error) : std::make_unique<EmptyScene>();
            if (!req.prepared) {
                finish(true, "Scene '" + req.name + "' failed to load: " + error);
                continue;
            }
            op->progress_ = 0.9f;
        }
        if (!op->allowActivation_ || op->allowFrame_ >= frame) break;  // held: later requests wait behind it

        auto prepared = std::move(req.prepared);
        const std::string name = req.name;
        // Copied because sceneLoaded needs the mode after pop_front has destroyed the request.
        const LoadSceneMode mode = req.mode;
        if (mode == LoadSceneMode::Single) {
            // Loops over a copy, since UnloadSceneNow erases from loaded_.
            for (Scene* s : std::vector<Scene*>(loaded_))
                UnloadSceneNow(*s);
        }
        Scene* scene = CreateScene(name, SceneManager::BuildIndexOf(name));
        if (mode == LoadSceneMode::Single || activeScene_ == nullptr) SetActiveScene(scene);
        std::string error;
        // Inside a batch AttachComponent does not activate what it adds, so attaching a component
        // to a half-built scene does not run its activation there.
        engine_.BeginBatch();
        bool ok = false;
        // Sends new root objects to this scene even when an additive load leaves another one
        // active. It is cleared below both when Build returns and when it throws a std::exception,
        // or later objects would still land here.
        buildingScene_ = scene;
        try {
            ok = prepared->Build(*scene, error);
        } catch (const std::exception& e) {
            error = e.what();
        }
        buildingScene_ = nullptr;
        if (!ok) {
            engine_.AbortBatch();
            // The Scene stays allocated but reads as unloaded. A Single load has already unloaded
            // the old scenes by now, so there may be nothing left to make active.
            scene->loaded_ = false;
            std::erase(loaded_, scene);
            if (activeScene_ == scene) activeScene_ = loaded_.empty() ? nullptr : loaded_.front();
            finish(true, "Scene '" + name + "' failed to load: " + error);
            continue;
        }
        engine_.EndBatch();
        op->scene_ = scene;
        op->progress_ = 1.0f;
        op->done_ = true;
        // The operation is complete and off the queue before the events, so handlers read its
        // final state; sceneLoaded comes before completed.
        requests_.pop_front();
        SceneManager::sceneLoaded.Raise(scene, mode);
        op->completed.Raise(*op);
    }
}

bool SceneQueue::SetActiveScene(Scene* scene) {
    if (scene == nullptr || !scene->isLoaded() || scene == ddolScene_) return false;
    if (scene == activeScene_) return true;
    Scene* previous = activeScene_;
    activeScene_ = scene;
    SceneManager::activeSceneChanged.Raise(previous, scene);
    return true;
}

void SceneQueue::Reset() {
    // Requests hold plain Scene pointers, so they go before allScenes_ frees the scenes.
    // nextSceneHandle_ is left alone, so handles are not reused after a reset.
    requests_.clear();
    loaded_.clear();
    allScenes_.clear();
    activeScene_ = nullptr;
    ddolScene_ = nullptr;
    buildingScene_ = nullptr;
    SceneManager::sceneLoaded.Clear();
    SceneManager::sceneUnloaded.Clear();
    SceneManager::sceneLoadFailed.Clear();
    SceneManager::activeSceneChanged.Clear();
}

}  // namespace engine
