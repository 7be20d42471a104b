// A named part of a scene that starts locked: unlocking it shows or hides its area objects, and quests lead the
// player to it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/render/Texture2D.h"
#include "game/core/areas/AreaObject.h"

namespace engine {
class Transform;
}

namespace vexa {

class Area : public engine::Component {
public:
    const std::string& Name() const { return _name; }
    bool Locked() const { return _locked; }
    // This area's single-channel mask for the darkener; may be unset.
    engine::Texture2D* AreaMask() const { return _areaMask.Get(); }

    void ToggleLocked(bool locked);
    // Authoring: takes the area objects under this area that are active now.
    void CollectAreaObjects();
    // Where an exploration quest points: the authored target, else the area itself.
    engine::Transform& GetQuestPathTarget() const;

    const std::vector<engine::Ref<AreaObject>>& areaObjects() const { return _areaObjects; }

    static void Reflect(engine::TypeBuilder<Area>& t);

private:
    std::string _name;
    std::vector<engine::Ref<AreaObject>> _areaObjects;
    engine::Ref<engine::Texture2D> _areaMask;
    engine::Ref<engine::Transform> _questPathTarget;
    bool _locked = true;
};

}  // namespace vexa
