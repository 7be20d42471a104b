// A behaviour attached to a SceneObject; the engine calls its hooks (only the ones a type overrides per frame).
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;

namespace detail {
enum HookBits : std::uint32_t {
    kHookStart = 1u << 0,
    kHookUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
    kHookFixedUpdate = 1u << 3,
    kHookFocus = 1u << 4,
    kHookPause = 1u << 5,
    kHookQuit = 1u << 6,
    // Trigger and collision callbacks: physics calls only the components that take them.
    kHookTriggerEnter = 1u << 7,
    kHookTriggerStay = 1u << 8,
    kHookTriggerExit = 1u << 9,
    kHookCollisionEnter = 1u << 10,
    kHookCollisionExit = 1u << 11,
};
template <class T>
constexpr std::uint32_t HookMaskOf();
class HookList;
}  // namespace detail

class Component : public Object {
public:
    Component();
    ~Component() override;

    SceneObject& sceneObject() const { return *owner_; }
    // Kept beside the owner, so the many reads of it go no further than the component.
    Transform& transform() const { return *transform_; }

    // Transforms and other non-behaviour components ignore the flag.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Routines stop when the object is deactivated or destroyed (not when only this component is disabled).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    // Calls on scaled time, owned by this component; cancelled when it is destroyed.
    template <class T>
    void Invoke(void (T::*method)(), float delay) {
        AddInvoke(
            KeyOf(method), [this, method] { (static_cast<T*>(this)->*method)(); }, delay, -1.0f);
    }
    template <class T>
    void InvokeRepeating(void (T::*method)(), float delay, float interval) {
        AddInvoke(
            KeyOf(method), [this, method] { (static_cast<T*>(this)->*method)(); }, delay, interval);
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelInvokeKey(KeyOf(method));
    }
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return IsInvokingKey(KeyOf(method));
    }
    void Invoke(const std::string& key, std::function<void()> call, float delay) {
        AddInvoke("k:" + key, std::move(call), delay, -1.0f);
    }
    void InvokeRepeating(const std::string& key, std::function<void()> call, float delay, float interval) {
        AddInvoke("k:" + key, std::move(call), delay, interval);
    }
    void CancelInvoke(const std::string& key) { CancelInvokeKey("k:" + key); }
    void CancelInvoke();
    bool IsInvoking() const;

    // Hooks. They are public so the engine can tell at compile time which ones a type overrides.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}
    virtual void OnCollisionExit(Collision&) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    // Whether this component's type has a behaviour flag (Transform has none).
    virtual bool IsBehaviour() const { return true; }

    std::uint64_t creationOrder() const { return order_; }
    std::uint32_t hookMask() const { return hookMask_; }
    bool awoken() const { return awoken_; }

protected:
    void DestroyNow() override;

private:
    friend class SceneObject;
    friend class Engine;
    friend class detail::HookList;
    template <class T>
    friend std::unique_ptr<T> MakeComponent();

    template <class M>
    static std::string KeyOf(M method) {
        std::string key(sizeof(M), '\0');
        std::memcpy(key.data(), &method, sizeof(M));
        return "m:" + key;
    }
    void AddInvoke(std::string key, std::function<void()> call, float delay, float interval);
    void CancelInvokeKey(const std::string& key);
    bool IsInvokingKey(const std::string& key) const;

    SceneObject* owner_ = nullptr;
    Transform* transform_ = nullptr;  // the owner's
    std::uint64_t order_ = 0;
    std::uint32_t hookMask_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyedHooksRan_ = false;
};

namespace detail {

template <class T, class M>
constexpr bool Overrides(M) {
    return !std::is_same_v<M, void (Component::*)()> && !std::is_same_v<M, void (Component::*)(bool)> &&
           !std::is_same_v<M, void (Component::*)(Collider&)> && !std::is_same_v<M, void (Component::*)(Collision&)>;
}

template <class T>
constexpr std::uint32_t HookMaskOf() {
    std::uint32_t mask = 0;
    if (Overrides<T>(&T::Start)) mask |= kHookStart;
    if (Overrides<T>(&T::Update)) mask |= kHookUpdate;
    if (Overrides<T>(&T::LateUpdate)) mask |= kHookLateUpdate;
    if (Overrides<T>(&T::FixedUpdate)) mask |= kHookFixedUpdate;
    if (Overrides<T>(&T::OnApplicationFocus)) mask |= kHookFocus;
    if (Overrides<T>(&T::OnApplicationPause)) mask |= kHookPause;
    if (Overrides<T>(&T::OnApplicationQuit)) mask |= kHookQuit;
    if (Overrides<T>(&T::OnTriggerEnter)) mask |= kHookTriggerEnter;
    if (Overrides<T>(&T::OnTriggerStay)) mask |= kHookTriggerStay;
    if (Overrides<T>(&T::OnTriggerExit)) mask |= kHookTriggerExit;
    if (Overrides<T>(&T::OnCollisionEnter)) mask |= kHookCollisionEnter;
    if (Overrides<T>(&T::OnCollisionExit)) mask |= kHookCollisionExit;
    return mask;
}

}  // namespace detail

// Creates a component of type T with its hook mask; the one way components come to be.
template <class T>
std::unique_ptr<T> MakeComponent() {
    static_assert(std::is_base_of_v<Component, T>, "MakeComponent needs a Component type");
    auto c = std::make_unique<T>();
    c->hookMask_ = detail::HookMaskOf<T>();
    return c;
}

}  // namespace engine
