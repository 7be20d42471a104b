// `ConverterType`: the resource converters; key (by name) of the converters save record.
// They are fixed because stored data relies on them.
#pragma once

namespace vexa {

enum class ConverterType : int {
    FoodConverter = 0,
    HeavyDutyConverter = 1,
    MutagenConverter = 2,
    ChilliSeedConverter = 3,
    CoffeeSeedConverter = 4,
    ChipConverter = 5,
};

}  // namespace vexa
