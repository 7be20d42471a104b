// `ObjectLockerByBreakable`: a gate that opens once the breakable registered under its id is destroyed (or when no
// breakable has that id).
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/types/UniqueWorldObjectId.h"
#include "game/progression/world/ObjectLocker.h"

namespace vexa {

class BreakableObject;

class ObjectLockerByBreakable : public ObjectLocker {
public:
    bool IsCompleted() override;
    void Subscribe() override;
    void Unsubscribe() override;

    static void Reflect(engine::TypeBuilder<ObjectLockerByBreakable>& t);

protected:
    void Prepare() override;

private:
    void OnBroke(BreakableObject& breakable);

    UniqueWorldObjectId _objectId = UniqueWorldObjectId::None;
    engine::Ref<BreakableObject> _targetBreakable;
};

}  // namespace vexa
