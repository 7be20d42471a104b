// One line of an encounter's offer: what the requirement asks for, its level in green or red, and a focus button
// that shows where to meet it while it is unmet.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace vexa {

class EncounterRequirement;

class UIEncounterRequirementCell : public engine::Component {
public:
    void Setup(const EncounterRequirement& requirement);
    void OnClick();

    const EncounterRequirement* Requirement() const { return _requirement; }

    static void Reflect(engine::TypeBuilder<UIEncounterRequirementCell>& t);

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _requirementLabel;
    engine::Ref<engine::Text> _requirementLevelLabel;
    engine::Color _successColor{0.2f, 0.7f, 0.2f, 1.0f};
    engine::Color _unsuccessfulColor{0.85f, 0.15f, 0.1f, 1.0f};
    engine::Ref<engine::Button> _focusButton;
    engine::Ref<engine::Image> _focusIcon;
    // Owned by the encounter, which outlives its offer.
    const EncounterRequirement* _requirement = nullptr;
};

}  // namespace vexa
