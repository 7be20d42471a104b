// The converters record and the records nested in it (`ConverterSave`, `ConversionState`).
#include "game/core/save/ConvertersSave.h"

#include <gtest/gtest.h>

#include "tests/game/core/save/SaveRecordTesting.h"

namespace vexa::test {
namespace {

// Sample record with both kinds of state: CookedMeat as created, ChipGreen with both fields
// changed.
ConvertersSave Populated() {
    ConvertersSave save;
    // Called only for its effect: asking for a missing entry creates it, at both levels.
    save.GetConverterSave(ConverterType::FoodConverter).GetConversionSateSave(CurrencyType::CookedMeat);
    // Must stay a reference, since the writes below have to land in the record and not in a copy.
    ConversionState& chip =
        save.GetConverterSave(ConverterType::ChipConverter).GetConversionSateSave(CurrencyType::ChipGreen);
    chip.timestamp = 1700000000;
    chip.multiplier = 2;
    return save;
}

TEST(ConvertersSaveTest, NewRecord) {
    ExpectStoredForm(ConvertersSave{}, R"({"_converterSaves":{}})");
    ExpectStoredForm(ConverterSave{}, R"({"_resourceSaves":{}})");
    // A zero timestamp is left out of the stored form, but the multiplier is written even at its
    // starting value of 1, because a missing one would read back as 0.
    ExpectStoredForm(ConversionState{}, R"({"multiplier":1})");
}

TEST(ConvertersSaveTest, MapsAreKeyedByMemberName) {
    ExpectStoredForm(Populated(), R"({"_converterSaves":{"ChipConverter":{"_resourceSaves":{"ChipGreen":)"
                                  R"({"multiplier":2,"timestamp":1700000000}}},"FoodConverter":{"_resourceSaves":)"
                                  R"({"CookedMeat":{"multiplier":1}}}}})");
}

TEST(ConvertersSaveTest, FullFormReadsBack) {
    ExpectFullFormReadsBack(Populated());
    EXPECT_EQ(Full(ConversionState{}), R"({"timestamp":0,"multiplier":1})");
}

TEST(ConvertersSaveTest, GetConversionSateSaveCreatesWithMultiplierOne) {
    ConverterSave converter;
    ConversionState& state = converter.GetConversionSateSave(CurrencyType::Nails);
    EXPECT_EQ(state.multiplier, 1);
    EXPECT_EQ(state.timestamp, 0);
    state.multiplier = 3;
    // A second request returns the same object, so the 3 written through the first reference is
    // still there and the map keeps one entry.
    EXPECT_EQ(&converter.GetConversionSateSave(CurrencyType::Nails), &state);
    EXPECT_EQ(converter.GetConversionSateSave(CurrencyType::Nails).multiplier, 3);
    EXPECT_EQ(converter.ResourceSaves().size(), 1u);
}

TEST(ConvertersSaveTest, GetConverterSaveCreatesAndStores) {
    ConvertersSave save;
    ConverterSave& converter = save.GetConverterSave(ConverterType::MutagenConverter);
    EXPECT_EQ(&save.GetConverterSave(ConverterType::MutagenConverter), &converter);
    EXPECT_EQ(save.ConverterSaves().size(), 1u);
}

// The starting multiplier of 1 belongs to newly created states only. A text that names a state
// without a multiplier gives 0.
TEST(ConvertersSaveTest, AStoredStateWithoutMultiplierReadsZero) {
    ConverterSave converter = Read<ConverterSave>(R"({"_resourceSaves":{"Coffee":{"timestamp":5}}})");
    const ConversionState& state = converter.GetConversionSateSave(CurrencyType::Coffee);
    EXPECT_EQ(state.timestamp, 5);
    EXPECT_EQ(state.multiplier, 0);
}

TEST(ConvertersSaveTest, KeysAreReadByName) {
    ConvertersSave save = Read<ConvertersSave>(R"({"_converterSaves":{"ChilliSeedConverter":{}}})");
    EXPECT_EQ(save.ConverterSaves().count(ConverterType::ChilliSeedConverter), 1u);
    // One unknown converter name fails the whole read; the entry is not skipped.
    EXPECT_FALSE(engine::JsonReader::Read<ConvertersSave>(R"({"_converterSaves":{"NoSuchConverter":{}}})"));
}

}  // namespace
}  // namespace vexa::test
