/*
 * Sends a click on the bubble to the chat page through SupportEvents, which raises its request
 * event before opening the address.
 */
#include "game/core/ui/UIComingSoonPopover.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/ui/SupportEvents.h"

namespace vexa {

void UIComingSoonPopover::OnClick() {
    SupportEvents::ShowDiscordPage();
}

void UIComingSoonPopover::Reflect(engine::TypeBuilder<UIComingSoonPopover>& t) {
    t.Base<Popover>();
    // Reflecting the method makes the click handler reachable by name.
    t.Method("OnClick", &UIComingSoonPopover::OnClick);
}

namespace {
const engine::TypeRegistrar<UIComingSoonPopover> registrar("UIComingSoonPopover");
}

}  // namespace vexa
