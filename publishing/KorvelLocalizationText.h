// A label whose text is one of the SDK's localized texts, written into the object's text component when it starts;
// a key the tables lack keeps the label's own text.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Text.h"

namespace vexa {

class KorvelLocalizationText : public engine::Component {
public:
    enum class TextTransformation { AsIs = 0, ToLower = 1, ToUpper = 2 };

    void Start() override;
    void UpdateText();

    static void Reflect(engine::TypeBuilder<KorvelLocalizationText>& t);

    std::string key;
    TextTransformation textTransformation = TextTransformation::AsIs;
    engine::Ref<engine::Text> textComponent;
};

}  // namespace vexa
