/*
 * Looks clips up by a linear scan, and every read and write shares that one search, so they agree
 * on which of two equal keys counts.
 */
#include "audio/Modules/Players/AudioClipMap.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

namespace {
int IndexOf(const AudioClipMap& map, const std::string& key) {
    // Indices past the shorter array are not searched: with 3 keys and 2 values n is 2, so
    // values[i] stays in range.
    const size_t n = std::min(map.keys.size(), map.values.size());
    for (size_t i = 0; i < n; ++i)
        if (map.keys[i] == key) return static_cast<int>(i);
    return -1;
}
}  // namespace

bool AudioClipMap::Contains(const std::string& key) const {
    return IndexOf(*this, key) >= 0;
}

engine::AudioClip* AudioClipMap::Find(const std::string& key) const {
    const int i = IndexOf(*this, key);
    return i < 0 ? nullptr : values[static_cast<size_t>(i)].Get();
}

void AudioClipMap::Set(const std::string& key, engine::AudioClip* clip) {
    // Both arrays are cut to the shorter length first, so that the pair appended below shares one
    // index.
    keys.resize(std::min(keys.size(), values.size()));
    values.resize(keys.size());
    const int i = IndexOf(*this, key);
    if (i >= 0) {
        values[static_cast<size_t>(i)] = clip;
        return;
    }
    keys.push_back(key);
    values.emplace_back(clip);
}

void AudioClipMap::Reflect(engine::TypeBuilder<AudioClipMap>& t) {
    t.Field("keys", &AudioClipMap::keys).Field("values", &AudioClipMap::values);
}

namespace {
const engine::TypeRegistrar<AudioClipMap> registrar("AudioClipMap");
}  // namespace

}  // namespace vexa
