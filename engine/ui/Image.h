// Shows a sprite tinted by a colour, optionally filled part way (progress bars, timers); its natural size is the
// sprite's.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTypes.h"

namespace engine {

// Being a layout element as well as a graphic, an image gives layout groups a size without needing
// another component.
class Image : public Graphic, public ILayoutElement {
public:
    Sprite* sprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* sprite);
    ImageType type() const { return type_; }
    void SetType(ImageType type);
    FillMethod fillMethod() const { return fillMethod_; }
    // Needs no layout mark, as the preferred sizes do not depend on the fill settings.
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // Kept within 0..1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v);

    // Sizes the node to the sprite.
    void SetNativeSize();

    // Empty because the preferred sizes are computed from the sprite whenever they are asked for,
    // so there is nothing to gather beforehand.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    // A minimum of zero lets a layout that is short of room shrink the image away completely.
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    // Negative means the image states no flexible size of its own.
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    // Lower than the 1 a LayoutElement starts with, so that component can override the sprite's
    // sizes.
    int layoutPriority() const override { return 0; }

    static void Reflect(TypeBuilder<Image>& t);

private:
    Ref<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    // Starts completely filled.
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
