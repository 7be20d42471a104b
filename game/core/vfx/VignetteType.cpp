/*
 * Registers the vignette types with reflection under text names; each name has to stay paired with
 * its own enumerator.
 */
#include "game/core/vfx/VignetteType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

const engine::EnumRegistrar<VignetteType> registrar("VignetteType", {{"Default", VignetteType::Default},
                                                                     {"Frost", VignetteType::Frost},
                                                                     {"Toxic", VignetteType::Toxic}});

}  // namespace
}  // namespace vexa
