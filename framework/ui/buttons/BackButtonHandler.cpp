#include "framework/ui/buttons/BackButtonHandler.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/ui/Panel.h"
#include "framework/ui/Popover.h"
#include "framework/ui/Popup.h"
#include "framework/ui/buttons/BackButton.h"

namespace vexa {

std::list<engine::Ref<BackButton>> BackButtonHandler::actions_;
std::int64_t BackButtonHandler::handledFrame_ = -1;

namespace {

const engine::ProcessReset reset{[] { BackButtonHandler::ResetForTests(); }};

// How high the screen holding the button draws: a panel changed under an open pop-up enables its back button
// after the pop-up's, and the back key must still close the pop-up.
int Layer(const BackButton& button) {
    if (button.GetComponentInParent<Popover>() != nullptr) return 3;
    if (button.GetComponentInParent<Popup>() != nullptr) return 2;
    if (button.GetComponentInParent<Panel>() != nullptr) return 1;
    return 0;
}

}  // namespace

void BackButtonHandler::PushEvent(BackButton& action) {
    const bool held = std::any_of(actions_.begin(), actions_.end(),
                                  [&](const engine::Ref<BackButton>& a) { return a.Get() == &action; });
    if (!held) actions_.emplace_back(&action);
}

void BackButtonHandler::PopEvent(BackButton& action) {
    actions_.remove_if([&](const engine::Ref<BackButton>& a) { return a.Get() == &action || a.Get() == nullptr; });
}

BackButton* BackButtonHandler::Top() {
    BackButton* top = nullptr;
    int topLayer = -1;
    for (const auto& entry : actions_) {
        BackButton* button = entry.Get();
        if (button == nullptr) continue;
        const int layer = Layer(*button);
        if (layer >= topLayer) {
            top = button;
            topLayer = layer;
        }
    }
    return top;
}

void BackButtonHandler::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    const std::int64_t frame = engine::Time::frameCount();
    if (handledFrame_ == frame) return;
    handledFrame_ = frame;
    // Mid-animation the screens on the stack are not where the player sees them: the press is dropped.
    if (ElementBehaviour::AnyTransitionRunning()) return;
    if (BackButton* top = Top()) top->Invoke();
}

void BackButtonHandler::ResetForTests() {
    actions_.clear();
    handledFrame_ = -1;
}

void BackButtonHandler::Reflect(engine::TypeBuilder<BackButtonHandler>&) {}

namespace {
const engine::TypeRegistrar<BackButtonHandler> registrar("BackButtonHandler");
}

}  // namespace vexa
