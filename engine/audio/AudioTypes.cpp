/*
 * Ties each rolloff mode to its reflected name through an object built during static
 * initialization; a mode without a pair here has no name registered.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/reflect/EnumRegistrar.h"

namespace engine {
namespace {
const EnumRegistrar<AudioRolloffMode> rolloffRegistrar("AudioRolloffMode",
                                                       {{"Logarithmic", AudioRolloffMode::Logarithmic},
                                                        {"Linear", AudioRolloffMode::Linear},
                                                        {"Custom", AudioRolloffMode::Custom}});
}  // namespace
}  // namespace engine
