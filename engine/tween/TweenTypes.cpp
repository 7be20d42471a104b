/*
 * Gives the enumerators of the tween enums their text names, through constants whose constructors
 * run during static initialisation. Each name is paired with its enumerator by hand, so an
 * enumerator added to TweenTypes.h has no name until it gets an entry here. Nothing else in the
 * file runs, and the constants are not used by name after that.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/reflect/EnumRegistrar.h"

namespace engine {
namespace {

// Authored components carry eases and loop kinds as fields, so content names them.
const EnumRegistrar<Ease> easeRegistrar("Ease", {{"Unset", Ease::Unset},           {"Linear", Ease::Linear},
                                                 {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
                                                 {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
                                                 {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
                                                 {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
                                                 {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
                                                 {"OutQuart", Ease::OutQuart},     {"InOutQuart", Ease::InOutQuart},
                                                 {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
                                                 {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
                                                 {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},
                                                 {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
                                                 {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
                                                 {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
                                                 {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
                                                 {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
                                                 {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce}});

// The pairs tie a name to an enumerator and not to a number, so reordering the enum keeps "Yoyo"
// on LoopType::Yoyo. Changing a string is different: content that uses the old name would no
// longer match it.
const EnumRegistrar<LoopType> loopTypeRegistrar("LoopType", {{"Restart", LoopType::Restart},
                                                             {"Yoyo", LoopType::Yoyo},
                                                             {"Incremental", LoopType::Incremental}});

// The choice decides which TweenManager pass steps a top-level tween: Scaled and Unscaled share
// Update and differ in the delta they get, while Fixed is left to UpdateFixed.
const EnumRegistrar<UpdateType> updateTypeRegistrar("UpdateType", {{"Scaled", UpdateType::Scaled},
                                                                   {"Unscaled", UpdateType::Unscaled},
                                                                   {"Fixed", UpdateType::Fixed}});

}  // namespace
}  // namespace engine
