// The HUD's rows of a hunt's objectives, one per objective of its tracker in order, and the leave bar that fills while
// the hunt waits to open its result panel.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Image;
class SceneObject;
class Template;
class Transform;
}  // namespace engine

namespace vexa {

class HuntObjectiveTracker;

class UIHuntObjectiveDisplay : public engine::Component {
public:
    void Setup(HuntObjectiveTracker& objectiveTracker);
    // Fills the leave bar from empty over `duration`, then hides it and calls `onComplete`.
    void SetCompleteProgress(float duration, std::function<void()> onComplete);

    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<UIHuntObjectiveDisplay>& t);

private:
    engine::Ref<engine::Template> _cellTemplate;
    engine::Ref<engine::Transform> _cellHolder;
    engine::Ref<engine::SceneObject> _completeProgress;
    engine::Ref<engine::Image> _completeProgressImage;
};

}  // namespace vexa
