// A key → looping clip table authored as parallel arrays; the first of two equal keys wins, a key without a clip at
// its index is dropped.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AudioClip;
}

namespace vexa {

struct AudioClipMap {
    std::vector<std::string> keys;
    std::vector<engine::Ref<engine::AudioClip>> values;

    bool Contains(const std::string& key) const;
    // The clip under `key`, or null (also when its clip is gone).
    engine::AudioClip* Find(const std::string& key) const;
    void Set(const std::string& key, engine::AudioClip* clip);

    static void Reflect(engine::TypeBuilder<AudioClipMap>& t);
};

}  // namespace vexa
