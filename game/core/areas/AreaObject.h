// An object of an area that is shown only while the area is unlocked, or only while it is still locked.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class AreaObject : public engine::Component {
public:
    enum class UnlockAction : std::int32_t { Activate = 0, Deactivate = 1 };

    void ToggleLocked(bool locked);

    UnlockAction action() const { return _action; }
    void SetAction(UnlockAction action) { _action = action; }

    static void Reflect(engine::TypeBuilder<AreaObject>& t);

private:
    UnlockAction _action = UnlockAction::Activate;
};

}  // namespace vexa
