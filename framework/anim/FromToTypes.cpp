/*
 * Registers the names of the from-to enumerations with their values; the objects are built during
 * static initialisation, and nothing here refers to them by name.
 */
#include "framework/anim/FromToTypes.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// Each name is paired with its enumerator explicitly, so the order of the list does not decide the
// value.
const engine::EnumRegistrar<EnableBehaviour> enableRegistrar("FromToTimer.EnableBehaviour",
                                                             {{"Restart", EnableBehaviour::Restart},
                                                              {"Continue", EnableBehaviour::Continue},
                                                              {"Randomize", EnableBehaviour::Randomize}});
// "Restart" is 1 here but 0 in EnableBehaviour, so the two are not interchangeable as numbers.
const engine::EnumRegistrar<LoopType> loopRegistrar("FromToTimer.LoopType",
                                                    {{"Yoyo", LoopType::Yoyo}, {"Restart", LoopType::Restart}});
const engine::EnumRegistrar<RendererType> rendererRegistrar("FromToFade.RendererType",
                                                            {{"Sprite", RendererType::Sprite},
                                                             {"MeshMaterial", RendererType::MeshMaterial},
                                                             {"UiImage", RendererType::UiImage},
                                                             {"UiGroup", RendererType::UiGroup}});

}  // namespace
}  // namespace vexa
