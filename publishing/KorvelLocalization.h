// The SDK's own texts in every language it carries, from the configuration's localization rows, and the language
// they are looked up in.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "publishing/KorvelLanguages.h"
#include "publishing/LocalizationData.h"

namespace vexa {

class KorvelLocalization {
public:
    // Replaces the tables with the rows and chooses the language again from the device's.
    static void Setup(const std::vector<LocalizationData>& rows);
    // The same with the device's language given: the engine's, and the native locale's code asked when that is
    // Unknown.
    static void Setup(const std::vector<LocalizationData>& rows, KorvelLanguages systemLanguage,
                      const std::function<std::string()>& nativeLanguageCode);

    // The key's text in the current language (English when that has none), each "{n}" given a value replaced and
    // "\n" and "\t" written as a line break and a tab; "NOT FOUND[key]" for a key the tables lack.
    static std::string GetLocalizedText(const std::string& key, const std::optional<std::string>& val1 = std::nullopt,
                                        const std::optional<std::string>& val2 = std::nullopt,
                                        const std::optional<std::string>& val3 = std::nullopt,
                                        const std::optional<std::string>& val4 = std::nullopt,
                                        const std::optional<std::string>& val5 = std::nullopt);
    static void OverrideLanguage(KorvelLanguages language);
    static bool NoLocalizationKey(const std::string& key);
    // The platform's default locale's language code, "" when it cannot be read.
    static std::string GetNativeSystemLanguage();
    // The device's language as the engine numbers it.
    static KorvelLanguages SystemLanguage();

    static KorvelLanguages currentLanguage();
    static bool keyNotFound();
    static const std::vector<KorvelLanguages>& supportedLanguages();
    static std::string_view LanguageName(KorvelLanguages language);

    static void ResetForTests();
};

}  // namespace vexa
