// A component updated by the scene manager (through IUpdatable) rather than by the engine, while it is enabled.
#pragma once

#include "engine/core/Component.h"
#include "framework/core/IUpdatable.h"

namespace vexa {

class CoreBehaviour : public engine::Component, public IUpdatable {
public:
    virtual void OnStart() {}
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vexa
