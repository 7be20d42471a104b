// Remembers which marker component (or none) each collider carries, so a probe many times a second fetches it once.
// Dead colliders are dropped once it holds enough entries, so scene loads do not grow it for good.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "audio/Modules/Playback/ObjectKey.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace vexa {

template <class Marker>
class MarkerCache {
public:
    static constexpr size_t kPruneSize = 256;

    Marker* Find(engine::Collider* collider) {
        if (collider == nullptr) return nullptr;
        const std::uint64_t key = ObjectKey::Of(collider);
        auto it = entries_.find(key);
        if (it == entries_.end()) {
            if (entries_.size() >= kPruneSize)
                std::erase_if(entries_, [](const auto& entry) { return entry.second.collider.IsNull(); });
            it = entries_.emplace(key, Entry{collider, collider->GetComponent<Marker>()}).first;
        }
        return it->second.marker.Get();
    }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        engine::Ref<engine::Collider> collider;
        engine::Ref<Marker> marker;  // none when the collider has no marker
    };
    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace vexa
