/*
 * Static front for scene work: it keeps the build list and the content source itself and hands
 * loads, unloads and questions about loaded scenes to the engine's scene queue. Build indices are
 * turned into names here, so the queue receives names for loads and Scene pointers for unloads.
 */
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct BuildState {
    std::vector<std::string> names;
    std::shared_ptr<ISceneSource> source;
};

BuildState& Build() {
    // Built on first use, so it is ready even when called during static initialisation; until set,
    // the list is empty and the source null.
    static BuildState s;
    return s;
}

}  // namespace

Event<Scene*, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene*> SceneManager::sceneUnloaded;
Event<const std::string&, const std::string&> SceneManager::sceneLoadFailed;
Event<Scene*, Scene*> SceneManager::activeSceneChanged;

void AsyncOperation::SetAllowSceneActivation(bool allow) {
    // Only the change from held to allowed records the frame: released in frame 120, a second call
    // in frame 125 leaves 120.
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
ISceneSource* SceneManager::source() {
    // The pointer is borrowed; SetSource may destroy the object behind it.
    return Build().source.get();
}

int SceneManager::BuildIndexOf(const std::string& name) {
    auto& n = Build().names;
    auto it = std::find(n.begin(), n.end(), name);
    // With duplicate names the first position wins.
    return it == n.end() ? -1 : static_cast<int>(it - n.begin());
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    Engine::Instance().scenes().QueueLoad(name, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    LoadSceneAsync(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Engine::Instance().scenes().QueueLoad(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto& n = Build().names;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(n.size())) {
        // An index outside the list still goes through the queue: 7 in a list of three asks for
        // "#7", so the caller gets the queue's operation as for a name.
        return Engine::Instance().scenes().QueueLoad("#" + std::to_string(buildIndex), mode);
    }
    return Engine::Instance().scenes().QueueLoad(n[static_cast<size_t>(buildIndex)], mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    // A name that matches no loaded scene passes null on to the queue.
    return Engine::Instance().scenes().QueueUnload(GetSceneByName(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    return Engine::Instance().scenes().QueueUnload(scene);
}

Scene* SceneManager::GetActiveScene() {
    return Engine::Instance().scenes().activeScene();
}

bool SceneManager::SetActiveScene(Scene* scene) {
    return Engine::Instance().scenes().SetActiveScene(scene);
}

int SceneManager::sceneCount() {
    return static_cast<int>(Engine::Instance().scenes().loadedScenes().size());
}

Scene* SceneManager::GetSceneAt(int index) {
    auto& l = Engine::Instance().scenes().loadedScenes();
    // The index counts loaded scenes and is unrelated to the build index; out of range gives null.
    if (index < 0 || index >= static_cast<int>(l.size())) return nullptr;
    return l[static_cast<size_t>(index)];
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    // If a scene name is loaded more than once, the first in the queue's order is returned.
    for (Scene* s : Engine::Instance().scenes().loadedScenes()) {
        if (s->name() == name) return s;
    }
    return nullptr;
}

Scene* SceneManager::dontDestroyOnLoadScene() {
    return Engine::Instance().scenes().dontDestroyOnLoadScene();
}

}  // namespace engine
