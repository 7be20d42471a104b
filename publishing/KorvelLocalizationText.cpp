/*
 * Looks up the component's key in KorvelLocalization, applies the chosen letter case and writes
 * the result into a text component. Start does this once; after a language change UpdateText has
 * to be called again for the label to follow.
 */
#include "publishing/KorvelLocalizationText.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "publishing/KorvelLocalization.h"

namespace vexa {
namespace {
const engine::TypeRegistrar<KorvelLocalizationText> registrar("KorvelLocalizationText");
const engine::EnumRegistrar<KorvelLocalizationText::TextTransformation> transformation(
    "KorvelLocalizationText.TextTransformation", {{"AsIs", KorvelLocalizationText::TextTransformation::AsIs},
                                                  {"ToLower", KorvelLocalizationText::TextTransformation::ToLower},
                                                  {"ToUpper", KorvelLocalizationText::TextTransformation::ToUpper}});
}  // namespace

void KorvelLocalizationText::Reflect(engine::TypeBuilder<KorvelLocalizationText>& t) {
    t.Field("key", &KorvelLocalizationText::key)
        .Field("textTransformation", &KorvelLocalizationText::textTransformation)
        .Field("textComponent", &KorvelLocalizationText::textComponent);
}

void KorvelLocalizationText::Start() {
    UpdateText();
}

void KorvelLocalizationText::UpdateText() {
    // An assigned text component wins; otherwise one is looked up through GetComponent and kept
    // for later calls.
    if (textComponent.Get() == nullptr) textComponent = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    engine::Text* label = textComponent.Get();
    if (label == nullptr) {
        engine::Log::Error("No Text component attached!!");
        return;
    }
    std::string text = KorvelLocalization::GetLocalizedText(key);
    // The flag belongs to the lookup just made, so no other lookup may come between. The label's
    // own text replaces the "NOT FOUND[...]" marker and still goes through the case change below.
    if (KorvelLocalization::keyNotFound()) text = label->text();
    // Byte-wise: the SDK's keys and links are ASCII; other letters keep their case.
    if (textTransformation == TextTransformation::ToLower) {
        // The unsigned char parameter matters: tolower and toupper are undefined for negative
        // values other than EOF, which a plain char can produce for bytes above 127.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    } else if (textTransformation == TextTransformation::ToUpper) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    }
    label->SetText(std::move(text));
}

}  // namespace vexa
