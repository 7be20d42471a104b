/*
 * Works out the alpha, interactable and raycast values in force at a node by climbing from it
 * through the enabled groups. The Effective queries share that climb and differ in how they
 * combine what they meet: alpha multiplies, while a flag ends the climb at its first false.
 * Results are not cached, so a changed setting shows at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/UiNodeRegistry.h"

namespace engine {
namespace {

// Visits the enabled groups from `node` up, stopping after one that ignores its parents; `visit` returns false to
// stop early.
template <class F>
void ForEachGroupUp(const Transform& node, F&& visit) {
    for (const Transform* t = &node; t != nullptr; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->sceneObject().components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            // A disabled group is skipped whole, so its ignoreParentGroups does not stop the climb
            // either.
            if (group == nullptr || !group->enabled()) continue;
            if (!visit(*group)) return;
            // Only noted here, so other groups on the same object still count before the climb
            // ends.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // clamp would pass NaN through, and it would then spoil the product for the whole subtree.
    alpha_ = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::EffectiveAlpha(const Transform& node) {
    float alpha = 1.0f;
    ForEachGroupUp(node, [&alpha](const CanvasGroup& g) {
        // 0.5 on the node and 0.5 on its parent give 0.25.
        alpha *= g.alpha_;
        return true;
    });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const Transform& node) {
    bool result = true;
    // The assigned value is also the visitor's answer: false ends the climb, since no group
    // further up could make it true again.
    ForEachGroupUp(node, [&result](const CanvasGroup& g) { return result = g.interactable_; });
    return result;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const Transform& node) {
    bool result = true;
    ForEachGroupUp(node, [&result](const CanvasGroup& g) { return result = g.blocksRaycasts_; });
    return result;
}

void CanvasGroup::OnEnable() {
    UiNodeRegistry::Add(*this);
}

void CanvasGroup::OnDisable() {
    UiNodeRegistry::Remove(*this);
}

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
}

namespace {
const TypeRegistrar<CanvasGroup> registrar("CanvasGroup");
}

}  // namespace engine
