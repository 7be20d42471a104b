/*
 * Registers both tab values under their names through a namespace-scope constant, so nothing has
 * to call this code.
 */
#include "game/ui/info/UIInfoPanelState.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

const engine::EnumRegistrar<UIInfoPanelState> registrar("UIInfoPanelState", {{"Fennik", UIInfoPanelState::Fennik},
                                                                             {"Squad", UIInfoPanelState::Squad}});

}  // namespace
}  // namespace vexa
