// The conversions one resource converter offers, authored as a data asset: each turns a batch of one currency into a
// batch of another over a duration, optionally behind an unlock rule.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/core/loot/Loot.h"
#include "game/progression/conditions/SubscribableCondition.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class ConverterData : public engine::DataAsset {
public:
    class Conversion {
    public:
        Conversion() = default;
        Conversion(Loot input, Loot result, int duration) : input(input), result(result), duration(duration) {}
        // A copy carries no unlock rule: a rule keeps the callbacks of the object it was authored on.
        Conversion(const Conversion& other);
        Conversion& operator=(const Conversion& other);
        Conversion(Conversion&&) noexcept = default;
        Conversion& operator=(Conversion&&) noexcept = default;

        // Loot compares currencies only; a conversion is the same when every amount and the duration are too.
        bool operator==(const Conversion& other) const;

        // Seconds per batch: the authored ones times the remote multiplier, to the nearest integer (ties to even).
        int Duration() const;
        SubscribableCondition* UnlockCondition() const { return _unlockCondition.get(); }
        void SetUnlockCondition(std::unique_ptr<SubscribableCondition> condition) {
            _unlockCondition = std::move(condition);
        }
        // There is a rule and it does not hold.
        bool Locked() const;

        static void Reflect(engine::TypeBuilder<Conversion>& t);

        Loot input;
        // Its currency names the conversion within its converter.
        Loot result;
        int duration = 0;

    private:
        std::unique_ptr<SubscribableCondition> _unlockCondition;
    };

    const std::vector<Conversion>& Conversions() const { return _conversions; }
    std::vector<Conversion>& MutableConversions() { return _conversions; }

    static void Reflect(engine::TypeBuilder<ConverterData>& t);

private:
    std::vector<Conversion> _conversions;
};

}  // namespace vexa
