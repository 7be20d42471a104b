// `QuestBreakablesCollection`: a named group of breakables that a clear-breakables quest counts. It registers in the
// world registry and keeps a marker at its members' midpoint for the camera to show.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Transform;
}

namespace vexa {

class BreakableObject;

class QuestBreakablesCollection : public engine::Component {
public:
    static constexpr const char* RevealTargetName = "Reveal_Target";

    // One of its members was destroyed.
    engine::Event<> ObjectBroken;

    const std::string& BreakablesCollectionId() const { return _breakablesCollectionId; }
    engine::Transform* RevealTarget() const { return _revealTarget.Get(); }
    int ObjectCount() const { return static_cast<int>(_breakableObjects.size()); }

    // Members that report themselves destroyed, and members whose object is gone: a breakable only disappears from
    // the base by being broken, so a quest must not wait for it.
    int GetBrokenObjectsCount() const;
    // Every member not yet destroyed blinks with its own default settings.
    void BlinkBreakables() const;
    // Every member's transform in order, destroyed ones included.
    std::vector<engine::Transform*> GetTargetTransforms() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<QuestBreakablesCollection>& t);

private:
    void OnObjectBroken(BreakableObject& breakable);

    std::string _breakablesCollectionId;
    std::vector<engine::Ref<BreakableObject>> _breakableObjects;
    engine::Ref<engine::Transform> _revealTarget;
};

}  // namespace vexa
