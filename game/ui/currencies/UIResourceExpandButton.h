// `UIResourceExpandButton`: the currency bar's expand arrow, pointing down while collapsed and up while expanded.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"

namespace vexa {

class UIResourceExpandButton : public engine::Component {
public:
    void ToggleFlip(bool value);

    static void Reflect(engine::TypeBuilder<UIResourceExpandButton>& t);

private:
    engine::Ref<engine::Image> _image;
};

}  // namespace vexa
