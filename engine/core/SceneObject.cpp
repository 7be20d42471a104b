/*
 * Creates scene objects, links each under a parent or into a scene's root list, and keeps the
 * active flags in step with the hierarchy. The engine takes ownership of new objects, while
 * parents and scenes hold plain pointers. SetActive stores activeSelf_, recomputes
 * activeInHierarchy_ for the subtree, then has the engine run hooks if this object's value
 * flipped. For a root, rootScene_ must agree with the scene's roots_ list, since the index and
 * removal methods rely on it.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// `transform` must not be null. It becomes the first entry of components_, which owns it, and
// transform_ stays as a plain pointer to the same object.
SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform) {
    SetName(std::move(name));
    transform_ = transform.get();
    transform_->owner_ = this;
    transform_->transform_ = transform_;
    transform_->order_ = Engine::Instance().NextComponentOrder();
    transform_->SetName(this->name());
    componentHooks_ = transform_->hookMask();
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, Transform* parent, bool active) {
    return CreateWithTransform(std::move(name), MakeComponent<Transform>(), parent, active);
}

SceneObject* SceneObject::CreateWithTransform(std::string name, std::unique_ptr<Transform> transform, Transform* parent,
                                              bool active) {
    Engine& engine = Engine::Instance();
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), std::move(transform)));
    SceneObject* o = engine.AdoptObject(std::move(owned));
    o->activeSelf_ = active;
    if (parent != nullptr) {
        // The flag comes down from the parent, so an object created under a prototype stays
        // inactive whatever `active` says.
        o->prototype_ = parent->sceneObject().prototype_;
        o->transform_->parent_ = parent;
        parent->children_.push_back(o->transform_);
    } else {
        o->AddToRoots(nullptr);
    }
    // Settled before NoteCreated reports the object. With `active` true under an inactive parent,
    // activeSelf_ is true but this is false.
    o->activeInHierarchy_ = active && !o->prototype_ && (parent == nullptr || parent->sceneObject().activeInHierarchy_);
    if (parent != nullptr) o->transform_->OnParentChanged(false);
    engine.NoteCreated(*o);
    return o;
}

SceneObject* SceneObject::CreatePrototype(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    Engine& engine = Engine::Instance();
    if (transform == nullptr) transform = MakeComponent<Transform>();
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), std::move(transform)));
    SceneObject* o = engine.AdoptObject(std::move(owned));
    // There is no AddToRoots or NoteCreated call on this path, so scene() returns null for a
    // prototype without a parent.
    o->prototype_ = true;
    o->activeInHierarchy_ = false;
    if (parent != nullptr) {
        o->transform_->parent_ = parent;
        parent->children_.push_back(o->transform_);
        o->transform_->OnParentChanged(false);
    }
    return o;
}

Scene* SceneObject::scene() const {
    const Transform* t = transform_;
    while (t->parent() != nullptr)
        t = t->parent();
    return t->sceneObject().rootScene_;
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    c->transform_ = transform_;
    c->order_ = Engine::Instance().NextComponentOrder();
    if (c->name().empty()) c->SetName(name());
    componentHooks_ |= c->hookMask();
    components_.push_back(std::move(component));
    Engine& engine = Engine::Instance();
    // While a batch is open the component is not activated here; its object is only reported to
    // the engine. Outside a batch, an active object's new component is activated before this call
    // returns.
    if (engine.batching()) {
        engine.NoteCreated(*this);
    } else if (activeInHierarchy_) {
        engine.RunActivation(*c);
    }
    return c;
}

void SceneObject::FreeComponent(Component& c) {
    auto it = std::find_if(components_.begin(), components_.end(), [&c](const auto& p) { return p.get() == &c; });
    if (it != components_.end()) components_.erase(it);
    // Rebuilt from the remaining components because they may share a hook bit: with masks 0b011
    // and 0b010, freeing the first must leave 0b010, which clearing its bits would lose.
    componentHooks_ = 0;
    for (const auto& left : components_)
        componentHooks_ |= left->hookMask();
}

bool SceneObject::ParentActiveInHierarchy() const {
    const Transform* p = transform_->parent();
    return p == nullptr || p->sceneObject().activeInHierarchy_;
}

void SceneObject::RefreshActive() {
    // Written before the recursion, because each child reads this flag through
    // ParentActiveInHierarchy.
    activeInHierarchy_ = activeSelf_ && !prototype_ && ParentActiveInHierarchy();
    for (Transform* c : transform_->children())
        c->sceneObject().RefreshActive();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // The old value is passed by copy before RefreshActive overwrites it. Under an inactive parent
    // it is false before and after, so no hooks run.
    HierarchyChanged(activeInHierarchy_);
}

void SceneObject::HierarchyChanged(bool wasActiveInHierarchy) {
    RefreshActive();
    if (!wasActiveInHierarchy && activeInHierarchy_) {
        Engine::Instance().RunActivation(*this);
    } else if (wasActiveInHierarchy && !activeInHierarchy_) {
        Engine::Instance().RunDeactivation(*this);
    }
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("A layer must be within 0..31; got " + std::to_string(layer), this);
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    // What follows the transform (physics: the query trees of each layer) hears of it at its next sync.
    transform().NoteForFollowers();
}

int SceneObject::RootIndex() const {
    if (rootScene_ == nullptr) return 0;
    auto& r = rootScene_->roots_;
    return static_cast<int>(std::find(r.begin(), r.end(), this) - r.begin());
}

void SceneObject::SetRootIndex(int index) {
    if (rootScene_ == nullptr) return;
    auto& r = rootScene_->roots_;
    r.erase(std::find(r.begin(), r.end(), this));
    // The list is one shorter after the erase, so size() means the last place: with roots A, B, C,
    // moving A to 5 clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(r.size()));
    r.insert(r.begin() + index, this);
}

void SceneObject::RemoveFromRoots() {
    if (rootScene_ == nullptr) return;
    std::erase(rootScene_->roots_, this);
    rootScene_ = nullptr;
}

void SceneObject::AddToRoots(Scene* scene) {
    if (prototype_) return;
    Engine& engine = Engine::Instance();
    // A null scene means the one being built, else the active one. With neither, a new scene is
    // made, and CreateScene makes it active.
    if (scene == nullptr) scene = engine.scenes().sceneForNewObjects();
    if (scene == nullptr) scene = engine.scenes().CreateScene("Untitled", -1);
    rootScene_ = scene;
    scene->roots_.push_back(this);
}

void SceneObject::DontDestroyOnLoad(Object* object) {
    SceneObject* o = dynamic_cast<SceneObject*>(object);
    if (o == nullptr) {
        if (auto* c = dynamic_cast<Component*>(object)) o = &c->sceneObject();
    }
    if (o == nullptr || !IsAlive(o)) return;
    if (o->transform_->parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root objects; '" + o->name() + "' has a parent.", o);
        return;
    }
    Scene* target = Engine::Instance().scenes().dontDestroyOnLoadScene();
    if (o->rootScene_ == target) return;
    // AddToRoots only appends, so the old listing must go first or the object would be a root of
    // two scenes.
    o->RemoveFromRoots();
    o->AddToRoots(target);
}

void ForEachLoadedRoot(const std::function<bool(SceneObject&)>& visit) {
    // Both lists are copied, so a visit may add roots or scenes without upsetting the loops. A
    // false from `visit` ends the whole walk, not just the current scene.
    std::vector<Scene*> scenes = Engine::Instance().scenes().loadedScenes();
    scenes.push_back(Engine::Instance().scenes().dontDestroyOnLoadScene());
    for (Scene* s : scenes) {
        for (SceneObject* root : std::vector<SceneObject*>(s->GetRootObjects())) {
            if (!visit(*root)) return;
        }
    }
}

void SceneObject::DestroyNow() {
    Engine::Instance().DestroySceneObjectNow(*this);
}

}  // namespace engine
