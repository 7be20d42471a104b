// Fades and gates a subtree: alpha multiplies down the tree, interactable and blocksRaycasts hold only where
// every group above agrees; a group that ignores its parents starts afresh.
#pragma once

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

class Transform;

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    // Kept within 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    // False lets the pointer pass through this subtree to what lies under it.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    // The values in effect at a node, from the enabled groups on it and above it.
    static float EffectiveAlpha(const Transform& node);
    static bool EffectiveInteractable(const Transform& node);
    static bool EffectiveBlocksRaycasts(const Transform& node);

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<CanvasGroup>& t);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
