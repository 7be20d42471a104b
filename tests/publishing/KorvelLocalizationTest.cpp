#include "publishing/KorvelLocalization.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "publishing/KorvelLocalizationText.h"
#include "tests/support/EngineFixture.h"

namespace {

using L = vexa::KorvelLanguages;
using vexa::KorvelLocalization;

vexa::LocalizationData Row(const std::string& code, const std::string& en, const std::string& de = "",
                           const std::string& hi = "", const std::string& zh = "") {
    vexa::LocalizationData row;
    row.code = code;
    row.en = en;
    row.de = de;
    row.hi = hi;
    row.zh = zh;
    return row;
}

class KorvelLocalizationTest : public vexa::test::EngineFixture {
protected:
    static void Setup(const std::vector<vexa::LocalizationData>& rows, L system, const std::string& native = "") {
        KorvelLocalization::Setup(rows, system, [native] { return native; });
    }
};

struct LanguageCase {
    const char* name;
    L system;
    std::string native;
    L chosen;
    bool warned;
};

class KorvelLanguageChoiceTest : public KorvelLocalizationTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(KorvelLanguageChoiceTest, TheDeviceLanguageIsUsedWhenTheTablesCarryIt) {
    KorvelLocalization::OverrideLanguage(L::Russian);
    Setup({}, GetParam().system, GetParam().native);
    EXPECT_EQ(KorvelLocalization::currentLanguage(), GetParam().chosen);
    const std::vector<std::string> warnings = Logged();
    EXPECT_EQ(!warnings.empty(), GetParam().warned);
    if (GetParam().warned) EXPECT_NE(warnings[0].find(" is not supported! Changing to English!"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Devices, KorvelLanguageChoiceTest,
                         ::testing::Values(LanguageCase{"German", L::German, "", L::German, false},
                                           LanguageCase{"UnknownHindi", L::Unknown, "hi", L::Hindi, false},
                                           LanguageCase{"UnknownOther", L::Unknown, "xx", L::English, false},
                                           LanguageCase{"UnknownNoLocale", L::Unknown, "", L::English, false},
                                           LanguageCase{"Swedish", L::Swedish, "", L::English, true},
                                           LanguageCase{"ChineseTraditional", L::ChineseTraditional, "",
                                                        L::ChineseTraditional, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KorvelLanguages, HaveTheEnginesNumbers) {
    EXPECT_EQ(static_cast<int>(L::Chinese), 6);
    EXPECT_EQ(static_cast<int>(L::English), 10);
    EXPECT_EQ(static_cast<int>(L::Hugarian), 18);
    EXPECT_EQ(L::Hungarian, L::Hugarian);
    EXPECT_EQ(static_cast<int>(L::Spanish), 34);
    EXPECT_EQ(static_cast<int>(L::Turkish), 37);
    EXPECT_EQ(static_cast<int>(L::ChineseTraditional), 41);
    EXPECT_EQ(static_cast<int>(L::Unknown), 42);
    EXPECT_EQ(static_cast<int>(L::Hindi), 43);
    EXPECT_EQ(KorvelLocalization::LanguageName(L::Swedish), "Swedish");
}

TEST_F(KorvelLocalizationTest, ALookupFillsTheGivenValuesAndWritesEscapes) {
    Setup({Row("hello", "Hello {1}{2}"), Row("lines", "a\\nb\\tc {3}{1}")}, L::English);
    EXPECT_EQ(KorvelLocalization::GetLocalizedText("hello", "A", std::nullopt), "Hello A{2}");
    EXPECT_EQ(KorvelLocalization::GetLocalizedText("hello", "{2}", "B"), "Hello BB");
    EXPECT_EQ(KorvelLocalization::GetLocalizedText("lines", "x", std::nullopt, "z"), "a\nb\tc zx");
    EXPECT_FALSE(KorvelLocalization::keyNotFound());
    EXPECT_EQ(KorvelLocalization::GetLocalizedText("missing"), "NOT FOUND[missing]");
    EXPECT_TRUE(KorvelLocalization::keyNotFound());
    EXPECT_EQ(KorvelLocalization::GetLocalizedText("hello"), "Hello {1}{2}");
    EXPECT_FALSE(KorvelLocalization::keyNotFound());
}

TEST_F(KorvelLocalizationTest, ALanguageWithoutItsTextFallsBackToEnglish) {
    Setup({Row("k", "english", "deutsch"), Row("only_de", "", "nur"), Row("zh", "e", "", "", "chinese")}, L::German);
    EXPECT_EQ(KorvelLocalization::GetLocalizedText("k"), "deutsch");
    KorvelLocalization::OverrideLanguage(L::Hindi);
    EXPECT_EQ(KorvelLocalization::GetLocalizedText("k"), "english");
    EXPECT_EQ(KorvelLocalization::GetLocalizedText("only_de"), "");
    EXPECT_FALSE(KorvelLocalization::keyNotFound());
    for (L chinese : {L::Chinese, L::ChineseSimplified, L::ChineseTraditional}) {
        KorvelLocalization::OverrideLanguage(chinese);
        EXPECT_EQ(KorvelLocalization::GetLocalizedText("zh"), "chinese");
    }
}

TEST_F(KorvelLocalizationTest, EachSetupReplacesTheTablesAndALaterRowOfAKeyWins) {
    Setup({Row("a", "first"), Row("a", "second"), Row("b", "b")}, L::English);
    EXPECT_EQ(KorvelLocalization::GetLocalizedText("a"), "second");
    Setup({Row("c", "c")}, L::English);
    EXPECT_TRUE(KorvelLocalization::NoLocalizationKey("a"));
    EXPECT_FALSE(KorvelLocalization::NoLocalizationKey("c"));
}

struct LabelCase {
    const char* name;
    std::string key;
    vexa::KorvelLocalizationText::TextTransformation transformation;
    std::string shown;
};

class KorvelLocalizationTextTest : public KorvelLocalizationTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(KorvelLocalizationTextTest, TheLabelShowsItsTextWhenItStarts) {
    Setup({Row("title", "Privacy Policy")}, L::English);
    engine::SceneObject* object = engine::SceneObject::Create("label");
    auto* text = object->AddComponent<engine::Text>();
    text->SetText("Own Text");
    auto* label = object->AddComponent<vexa::KorvelLocalizationText>();
    label->key = GetParam().key;
    label->textTransformation = GetParam().transformation;
    Tick();
    EXPECT_EQ(text->text(), GetParam().shown);
}

using T = vexa::KorvelLocalizationText::TextTransformation;
INSTANTIATE_TEST_SUITE_P(Labels, KorvelLocalizationTextTest,
                         ::testing::Values(LabelCase{"AsIs", "title", T::AsIs, "Privacy Policy"},
                                           LabelCase{"Lower", "title", T::ToLower, "privacy policy"},
                                           LabelCase{"Upper", "title", T::ToUpper, "PRIVACY POLICY"},
                                           LabelCase{"MissingKeepsOwn", "nope", T::AsIs, "Own Text"},
                                           LabelCase{"MissingUpper", "nope", T::ToUpper, "OWN TEXT"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KorvelLocalizationTest, ALabelWithoutATextComponentSaysSo) {
    engine::SceneObject* object = engine::SceneObject::Create("label");
    object->AddComponent<vexa::KorvelLocalizationText>()->key = "k";
    Tick();
    const std::vector<std::string> errors = Logged(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "No Text component attached!!");
}

}  // namespace
