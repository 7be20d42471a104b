// `UIInfoSquadMinionShowcase`: one minion slot of the squad showcase, in its unlocked or its locked look.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class UIInfoSquadMinionShowcase : public engine::Component {
public:
    void SetActive(bool active);
    // The unlocked look shows.
    bool lit() const;

    static void Reflect(engine::TypeBuilder<UIInfoSquadMinionShowcase>& t);

private:
    engine::Ref<engine::SceneObject> _activeShowcase;
    engine::Ref<engine::SceneObject> _inActiveShowcase;
};

}  // namespace vexa
