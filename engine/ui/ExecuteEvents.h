// Sends a pointer event to the handlers on an object, or to the nearest object up the hierarchy that has one.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SafeCall.h"
#include "engine/core/SceneObject.h"

namespace engine {

class PointerEventData;

class ExecuteEvents {
public:
    // Calls every active, enabled H handler on `target` (a throwing one is logged and the rest go on); true when
    // there was one.
    template <class H>
    static bool Execute(SceneObject* target, PointerEventData& data, void (H::*method)(PointerEventData&)) {
        if (!IsAlive(target) || !target->activeInHierarchy()) return false;
        std::vector<std::pair<Ref<Component>, H*>> handlers;
        for (const auto& c : target->components()) {
            if (auto* h = dynamic_cast<H*>(c.get()); h != nullptr && c->isActiveAndEnabled()) {
                handlers.emplace_back(Ref<Component>(c.get()), h);
            }
        }
        for (auto& [component, handler] : handlers) {
            // An earlier handler may have disabled or destroyed this one.
            Component* c = component.Get();
            if (c == nullptr || !c->isActiveAndEnabled()) continue;
            SafeCall(c, "a pointer event handler", [&, h = handler] { (h->*method)(data); });
        }
        return !handlers.empty();
    }

    template <class H>
    static bool CanHandle(const SceneObject& object) {
        for (const auto& c : object.components()) {
            if (dynamic_cast<H*>(c.get()) != nullptr && c->isActiveAndEnabled()) return true;
        }
        return false;
    }

    // The nearest object at or above `start` with an active H handler.
    template <class H>
    static SceneObject* GetEventHandler(SceneObject* start) {
        if (!IsAlive(start)) return nullptr;
        for (Transform* t = &start->transform(); t != nullptr; t = t->parent()) {
            if (CanHandle<H>(t->sceneObject())) return &t->sceneObject();
        }
        return nullptr;
    }

    // Sends to the nearest handler at or above `start`; returns the object that took it, or null.
    template <class H>
    static SceneObject* ExecuteHierarchy(SceneObject* start, PointerEventData& data,
                                         void (H::*method)(PointerEventData&)) {
        SceneObject* handler = GetEventHandler<H>(start);
        if (handler != nullptr) Execute<H>(handler, data, method);
        return handler;
    }
};

}  // namespace engine
