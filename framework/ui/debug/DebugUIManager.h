// A keyboard test bed for the interface manager beside it: four test pop-ups and three test panels made at start and
// shown on key presses, so the queue, on-top, prepend and close-others rules can be watched. Test scenes only; the
// scene initialises the manager before the first frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "framework/ui/UIManager.h"

namespace vexa {

class DebugUIManager : public engine::Component {
public:
    // Modifiers read while a pop-up key goes down.
    static constexpr engine::KeyCode kPrependKey = engine::KeyCode::Space;
    static constexpr engine::KeyCode kCloseOthersKey = engine::KeyCode::LeftControl;
    // Left Shift blocks the keys altogether, so on-top needs a key of its own.
    static constexpr engine::KeyCode kOnTopKey = engine::KeyCode::LeftAlt;

    engine::Ref<engine::SceneObject> debugPopupTemplate;
    engine::Ref<engine::SceneObject> debugPanelTemplate;
    std::vector<engine::KeyCode> popupKeys{engine::KeyCode::Q, engine::KeyCode::W, engine::KeyCode::E,
                                           engine::KeyCode::R};
    std::vector<engine::KeyCode> panelKeys{engine::KeyCode::Z, engine::KeyCode::X, engine::KeyCode::C};

    void Start() override;
    void Update() override;

    UIManager* manager() const { return _manager.Get(); }
    const std::vector<engine::KeyCode>& keys() const { return _keys; }

    static void Reflect(engine::TypeBuilder<DebugUIManager>& t);

private:
    // A clone of `source` with the test class added, switched off and handed over as a template.
    template <class T>
    engine::Template* MakeTemplate(engine::SceneObject& source);
    void ShowPopup(std::size_t index);
    void ShowPanel(std::size_t index);

    engine::Ref<UIManager> _manager;
    std::vector<engine::KeyCode> _keys;
    std::vector<std::unique_ptr<engine::Template>> _templates;
};

}  // namespace vexa
