// The offer over an encounter while the player stands in its trigger: the raid's name, one cell per requirement,
// and the start button, which starts the encounter when every requirement holds and otherwise shows the first that
// does not.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/ui/Popover.h"

namespace engine {
class Template;
class Text;
class Transform;
}  // namespace engine

namespace vexa {

class Encounter;
class EncounterRequirement;
class SwapperHandler;
class UIEncounterRequirementCell;

class UIEncounterPopover : public Popover {
public:
    // Start button looks.
    static constexpr int kReadyLook = 0;
    static constexpr int kNotReadyLook = 1;

    void SetupAndShow(Encounter& owner, const std::vector<std::unique_ptr<EncounterRequirement>>& requirements,
                      const std::string& nameSuffix);
    void OnStart();

    bool AllRequirementsMet() const;
    Encounter* Owner() const { return _owner.Get(); }
    const std::vector<engine::Ref<UIEncounterRequirementCell>>& RequirementCells() const { return _requirementCells; }

    static void Reflect(engine::TypeBuilder<UIEncounterPopover>& t);

private:
    void Refresh();

    engine::Ref<engine::Text> _encounterName;
    engine::Ref<engine::Template> _requirementCellTemplate;
    engine::Ref<engine::Transform> _requirementCellsHolder;
    engine::Ref<SwapperHandler> _buttonGraphicSwapper;
    std::vector<engine::Ref<UIEncounterRequirementCell>> _requirementCells;
    // The encounter's own list; it outlives the offer.
    const std::vector<std::unique_ptr<EncounterRequirement>>* _requirements = nullptr;
    engine::Ref<Encounter> _owner;
};

}  // namespace vexa
