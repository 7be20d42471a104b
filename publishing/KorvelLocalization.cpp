/*
 * Holds the localized texts in one table, from key to language to text, together with the language
 * used for lookups. Setup fills the table and picks the language from the device, narrowing it to
 * the supported list with English as the last resort. GetLocalizedText then reads the table, fills
 * in the placeholders and leaves a flag that tells whether the key existed. Before Setup the table
 * is empty, so every key counts as not found.
 */
#include "publishing/KorvelLocalization.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace vexa {
namespace {

using L = KorvelLanguages;

struct State {
    L currentLanguage = L::English;
    std::map<std::string, std::map<L, std::string>> localizationTexts;
    // Describes the latest GetLocalizedText call only; the next lookup overwrites it, so it has to
    // be read straight after.
    bool keyNotFound = false;
};

State& S() {
    // Built on first use, so code that runs during static initialization in another source file
    // can call in without depending on the order.
    static State state;
    return state;
}

const engine::ProcessReset reset{[] { KorvelLocalization::ResetForTests(); }};

// LanguageName indexes this with the enum's number, so the order has to follow KorvelLanguages and
// a new language needs its entry at the same position.
constexpr std::array<std::string_view, 44> Names{
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hugarian",   "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",    "Hindi"};

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// expanded again and the loop ends. The pattern must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The two-letter code of a POSIX locale name such as "de_DE.UTF-8"; "" for the C locale.
std::string LocaleCode(const char* locale) {
    if (locale == nullptr) return "";
    std::string code(locale);
    // Cuts at the territory, encoding or modifier, whichever comes first: "de_DE.UTF-8" gives
    // "de", and "C.UTF-8" gives "C", which the next check turns into "".
    code = code.substr(0, code.find_first_of("_.@"));
    if (code == "C" || code == "POSIX") return "";
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    return code;
}

std::string DeviceLocaleCode() {
    // The first variable that is set and not empty decides, in the usual POSIX precedence.
    // LC_ALL=C therefore gives "" even when LANG names a language.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') return LocaleCode(value);
    return "";
}

}  // namespace

const std::vector<KorvelLanguages>& KorvelLocalization::supportedLanguages() {
    static const std::vector<L> languages{
        L::Arabic,     L::German,  L::English, L::French,  L::Italian, L::Japanese,           L::Korean,
        L::Portuguese, L::Russian, L::Spanish, L::Turkish, L::Chinese, L::ChineseTraditional, L::ChineseSimplified,
        L::Hindi};
    return languages;
}

std::string_view KorvelLocalization::LanguageName(KorvelLanguages language) {
    const auto index = static_cast<size_t>(language);
    // A number outside the table, including a negative one that turns huge in the cast, gives
    // "Unknown" instead of reading past the end.
    return index < Names.size() ? Names[index] : "Unknown";
}

void KorvelLocalization::Setup(const std::vector<LocalizationData>& rows) {
    Setup(rows, SystemLanguage(), [] { return GetNativeSystemLanguage(); });
}

void KorvelLocalization::Setup(const std::vector<LocalizationData>& rows, KorvelLanguages systemLanguage,
                               const std::function<std::string()>& nativeLanguageCode) {
    State& s = S();
    s.localizationTexts.clear();
    s.currentLanguage = systemLanguage;
    // Hindi has no entry in SystemLanguage's table and arrives here as Unknown, so the native code
    // is asked. "hi" selects Hindi, and any other code, such as "sr", ends as English.
    if (s.currentLanguage == L::Unknown) s.currentLanguage = nativeLanguageCode() == "hi" ? L::Hindi : L::English;
    const std::vector<L>& supported = supportedLanguages();
    if (std::find(supported.begin(), supported.end(), s.currentLanguage) == supported.end()) {
        engine::Log::Warning("Lanugage: " + std::string(LanguageName(s.currentLanguage)) +
                             " is not supported! Changing to English!");
        s.currentLanguage = L::English;
    }
    for (const LocalizationData& row : rows) {
        std::map<L, std::string>& texts = s.localizationTexts[row.code];
        // When two rows share a code the later one replaces the earlier one entirely, so no
        // language of the first row shows through.
        texts.clear();
        // The one Chinese column serves all three Chinese entries of the enum, so a lookup
        // succeeds whichever of them the device reports.
        const std::pair<L, const std::string*> columns[] = {{L::Arabic, &row.ar},
                                                            {L::German, &row.de},
                                                            {L::English, &row.en},
                                                            {L::French, &row.fr},
                                                            {L::Italian, &row.it},
                                                            {L::Japanese, &row.jp},
                                                            {L::Korean, &row.ko},
                                                            {L::Portuguese, &row.pt},
                                                            {L::Russian, &row.ru},
                                                            {L::Spanish, &row.sp},
                                                            {L::Turkish, &row.tr},
                                                            {L::Chinese, &row.zh},
                                                            {L::ChineseTraditional, &row.zh},
                                                            {L::ChineseSimplified, &row.zh},
                                                            {L::Hindi, &row.hi}};
        // An empty column is a text the row lacks, so the lookup falls back to English.
        for (const auto& [language, text] : columns)
            if (!text->empty()) texts[language] = *text;
    }
}

std::string KorvelLocalization::GetLocalizedText(const std::string& key, const std::optional<std::string>& val1,
                                                 const std::optional<std::string>& val2,
                                                 const std::optional<std::string>& val3,
                                                 const std::optional<std::string>& val4,
                                                 const std::optional<std::string>& val5) {
    State& s = S();
    // Reset on each lookup, so a miss from an earlier key cannot be taken for one of this key.
    s.keyNotFound = false;
    const auto row = s.localizationTexts.find(key);
    if (row == s.localizationTexts.end()) {
        s.keyNotFound = true;
        return "NOT FOUND[" + key + "]";
    }
    // A row with neither text gives nothing rather than a key the player would see.
    auto text = row->second.find(s.currentLanguage);
    if (text == row->second.end()) text = row->second.find(L::English);
    std::string out = text != row->second.end() ? text->second : std::string();
    const std::array<const std::optional<std::string>*, 5> values{&val1, &val2, &val3, &val4, &val5};
    // Placeholders count from 1: "{1} of {2}" with "3" and "10" becomes "3 of 10". A value that
    // was not given leaves its placeholder in the text, while an empty one removes it.
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i]->has_value()) ReplaceAll(out, "{" + std::to_string(i + 1) + "}", **values[i]);
    // The rows spell breaks as a backslash and a letter. Converting after the values are in place
    // means such a pair inside a value is converted as well.
    ReplaceAll(out, "\\n", "\n");
    ReplaceAll(out, "\\t", "\t");
    return out;
}

// Takes the language as given, without the supported check that Setup makes, and lasts until the
// next Setup chooses again. Texts missing in it fall back to English.
void KorvelLocalization::OverrideLanguage(KorvelLanguages language) {
    S().currentLanguage = language;
}

bool KorvelLocalization::NoLocalizationKey(const std::string& key) {
    return !S().localizationTexts.contains(key);
}

std::string KorvelLocalization::GetNativeSystemLanguage() {
    return DeviceLocaleCode();
}

KorvelLanguages KorvelLocalization::SystemLanguage() {
    static const std::map<std::string, L, std::less<>> byCode{
        {"af", L::Afrikaans},     {"ar", L::Arabic},     {"eu", L::Basque},    {"be", L::Belarusian},
        {"bg", L::Bulgarian},     {"ca", L::Catalan},    {"zh", L::Chinese},   {"cs", L::Czech},
        {"da", L::Danish},        {"nl", L::Dutch},      {"en", L::English},   {"et", L::Estonian},
        {"fo", L::Faroese},       {"fi", L::Finnish},    {"fr", L::French},    {"de", L::German},
        {"el", L::Greek},         {"he", L::Hebrew},     {"hu", L::Hungarian}, {"is", L::Icelandic},
        {"id", L::Indonesian},    {"it", L::Italian},    {"ja", L::Japanese},  {"ko", L::Korean},
        {"lv", L::Latvian},       {"lt", L::Lithuanian}, {"nb", L::Norwegian}, {"no", L::Norwegian},
        {"pl", L::Polish},        {"pt", L::Portuguese}, {"ro", L::Romanian},  {"ru", L::Russian},
        {"sh", L::SerboCroatian}, {"sk", L::Slovak},     {"sl", L::Slovenian}, {"es", L::Spanish},
        {"sv", L::Swedish},       {"th", L::Thai},       {"tr", L::Turkish},   {"uk", L::Ukrainian},
        {"vi", L::Vietnamese}};
    const std::string code = DeviceLocaleCode();
    // The engine's list has no entry for a language such as Hindi, nor for a device without a locale.
    if (code.empty()) return L::English;
    // A code without an entry gives Unknown rather than English, which lets Setup tell an unlisted
    // language from a device without a locale.
    const auto found = byCode.find(code);
    return found != byCode.end() ? found->second : L::Unknown;
}

KorvelLanguages KorvelLocalization::currentLanguage() {
    return S().currentLanguage;
}

bool KorvelLocalization::keyNotFound() {
    return S().keyNotFound;
}

void KorvelLocalization::ResetForTests() {
    S() = State{};
}

}  // namespace vexa
