// `UIInfiniteScroll`: a decorative background whose tiling texture scrolls for ever, on game or unscaled time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/RawImage.h"

namespace vexa {

class UIInfiniteScroll : public engine::Component {
public:
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<UIInfiniteScroll>& t);

private:
    engine::Ref<engine::RawImage> rawImage;
    float scrollSpeedX = 0.1f;
    float scrollSpeedY = 0.1f;
    float _sizeOffset = 0.01f;
    bool _useUnscaledTime = false;
    engine::Vector2 _uvSizes{0.0f};
};

}  // namespace vexa
