// Overrides the layout sizes of its node, or takes the node out of its parent's layout.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

template <class T>
class TypeBuilder;

// Reports fixed values and does not measure anything, so a size stays as set whatever the node
// contains.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    // -1 leaves a size to the node's other elements.
    float minWidth() const override { return minWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredWidth() const override { return preferredWidth_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    // Decides between this and the node's other layout elements when several report a size.
    int layoutPriority() const override { return layoutPriority_; }
    bool ignoreLayout() const override { return ignoreLayout_; }
    // The size setters go through Set, which skips equal values and otherwise requests a rebuild.
    void SetMinWidth(float v) { Set(minWidth_, v); }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    void SetLayoutPriority(int v);
    void SetIgnoreLayout(bool v);

    // Nothing to calculate, as the sizes are set directly.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    // The overrides start or stop counting with the component, so both changes need a new layout.
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

    static void Reflect(TypeBuilder<LayoutElement>& t);

private:
    void Set(float& field, float v);
    void SetDirty();

    // Every size starts at -1, so a newly added element overrides nothing until one is set.
    float minWidth_ = -1.0f, minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f, preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f, flexibleHeight_ = -1.0f;
    // Above the 0 that an Image reports, so sizes set here win over the sprite's.
    int layoutPriority_ = 1;
    bool ignoreLayout_ = false;
};

}  // namespace engine
