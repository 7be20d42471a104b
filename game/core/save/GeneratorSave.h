// `GeneratorSave` (key "GENERATOR_SAVE"): when the next mutagen flower is due (unix seconds; -1: not
// scheduled, the value of a new record).
#pragma once

#include <cstdint>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class GeneratorSave {
public:
    std::int64_t NextMutagenTimestamp() const { return _mutagenFlowerTimestamp; }
    void SetMutagenFlowerTimestamp(std::int64_t timestamp) { _mutagenFlowerTimestamp = timestamp; }

    bool operator==(const GeneratorSave&) const = default;
    static void Reflect(engine::TypeBuilder<GeneratorSave>& t);

private:
    std::int64_t _mutagenFlowerTimestamp = -1;
};

}  // namespace vexa
