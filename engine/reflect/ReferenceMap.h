// Source object → clone pairs of a copied hierarchy; references into the source are pointed at the clone through it.
#pragma once

#include <cstddef>
#include <unordered_map>

namespace engine {

class Object;

class ReferenceMap {
public:
    void Add(const Object& source, Object& clone) { map_[&source] = &clone; }
    // The clone of `source`, or null when `source` is outside the copied hierarchy (the reference stays as it is).
    Object* Find(const Object* source) const {
        auto it = map_.find(source);
        return it != map_.end() ? it->second : nullptr;
    }
    std::size_t size() const { return map_.size(); }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
