// An object in a scene: name, active flags, layer, tag, a Transform and its components.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class SceneObject : public Object {
public:
    // A new object; without a parent it joins the active scene. Hooks of components added later run at once
    // while it is active in the hierarchy.
    static SceneObject* Create(std::string name = "New Object", Transform* parent = nullptr, bool active = true);
    // The same with a transform of a derived kind (an interface rect, say).
    static SceneObject* CreateWithTransform(std::string name, std::unique_ptr<Transform> transform,
                                            Transform* parent = nullptr, bool active = true);
    // A hidden object that templates are cloned from: in no scene, never active, no hooks (engine/content).
    // `transform` gives it a transform of a derived kind; null makes a plain one.
    static SceneObject* CreatePrototype(std::string name, Transform* parent = nullptr,
                                        std::unique_ptr<Transform> transform = nullptr);
    ~SceneObject() override;

    Transform& transform() const { return *transform_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    template <class T>
    T* AddComponent() {
        auto c = MakeComponent<T>();
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    // Attaches a component made by MakeComponent (or a registered factory).
    Component* AttachComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr) out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The hooks any of its components take: a physics callback no component here takes passes the object by
    // without reading each component.
    std::uint32_t componentHooks() const { return componentHooks_; }

    // Moves a root object (and its children) to the scene that survives scene loads.
    static void DontDestroyOnLoad(Object* object);

    // True for the hidden prototype objects templates are cloned from: never active, in no scene.
    bool isPrototype() const { return prototype_; }

protected:
    void DestroyNow() override;

private:
    friend class Transform;
    friend class Engine;
    friend class Scene;
    friend class Component;
    SceneObject(std::string name, std::unique_ptr<Transform> transform);

    // Takes a destroyed component out of the list (freeing it) and out of the hooks the others take.
    void FreeComponent(Component& c);
    int RootIndex() const;
    void SetRootIndex(int index);
    void RemoveFromRoots();
    void AddToRoots(Scene* scene);
    // Re-reads the active state below this object after a parent change.
    void HierarchyChanged(bool wasActiveInHierarchy);
    bool ParentActiveInHierarchy() const;
    void RefreshActive();

    std::unique_ptr<Transform> ownedTransform_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t componentHooks_ = 0;
    Scene* rootScene_ = nullptr;  // set on roots only
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool prototype_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
};

// Depth-first, pre-order walk of a hierarchy.
template <class F>
void ForEachInHierarchy(SceneObject& root, F&& f) {
    f(root);
    for (Transform* c : std::vector<Transform*>(root.transform().children()))
        ForEachInHierarchy(c->sceneObject(), f);
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : transform_->children()) {
        if (T* t = c->sceneObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    ForEachInHierarchy(const_cast<SceneObject&>(*this), [&](SceneObject& o) {
        if (!includeInactive && !o.activeInHierarchy()) return;
        for (T* t : o.GetComponents<T>())
            out.push_back(t);
    });
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
        const SceneObject& o = t->sceneObject();
        if (!includeInactive && !o.activeInHierarchy()) continue;
        if (T* c = o.GetComponent<T>()) return c;
    }
    return nullptr;
}

// Every loaded scene, then the survive-loads scene, roots in order, each hierarchy depth first.
void ForEachLoadedRoot(const std::function<bool(SceneObject&)>& visit);

// The first component of type T in the loaded scenes (inactive ones too when asked).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    ForEachLoadedRoot([&](SceneObject& root) {
        found = root.GetComponentInChildren<T>(includeInactive);
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    ForEachLoadedRoot([&](SceneObject& root) {
        for (T* t : root.GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
