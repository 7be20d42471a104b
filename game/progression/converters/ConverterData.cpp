/*
 * Defines how a conversion is copied, compared, timed and locked; duration and lock are worked out
 * at each call, so they follow the remote multiplier and the rule's current state.
 */
#include "game/progression/converters/ConverterData.h"

#include "engine/core/Math.h"
#include "engine/reflect/Reflect.h"
#include "game/core/remote/Remote.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<ConverterData> registrar("ConverterData");
const engine::TypeRegistrar<ConverterData::Conversion> conversionRegistrar("ConverterData.Conversion");
}  // namespace

// A move does carry the rule, so the vector keeps its rules when it grows.
ConverterData::Conversion::Conversion(const Conversion& other)
    : input(other.input), result(other.result), duration(other.duration) {}

ConverterData::Conversion& ConverterData::Conversion::operator=(const Conversion& other) {
    input = other.input;
    result = other.result;
    duration = other.duration;
    // The rule held so far must go too, or it would lock the newly copied values.
    _unlockCondition.reset();
    return *this;
}

// Rules are compared as pointers and each is owned by one conversion, so a conversion with a rule
// equals no other.
bool ConverterData::Conversion::operator==(const Conversion& other) const {
    return input.type == other.input.type && input.amount == other.input.amount && result.type == other.result.type &&
           result.amount == other.result.amount && duration == other.duration &&
           _unlockCondition == other._unlockCondition;
}

int ConverterData::Conversion::Duration() const {
    // An authored 25 at a multiplier of 0.75 gives 18.75, so 19 seconds.
    return engine::math::RoundToInt(static_cast<float>(duration) * Remote::ConverterTimerMultiplier());
}

bool ConverterData::Conversion::Locked() const {
    return _unlockCondition != nullptr && !_unlockCondition->IsConditionMet();
}

void ConverterData::Conversion::Reflect(engine::TypeBuilder<Conversion>& t) {
    t.Field("input", &Conversion::input)
        .Field("result", &Conversion::result)
        .Field("duration", &Conversion::duration)
        .Field("_unlockCondition", &Conversion::_unlockCondition);
}

void ConverterData::Reflect(engine::TypeBuilder<ConverterData>& t) {
    t.Field("_conversions", &ConverterData::_conversions);
}

}  // namespace vexa
