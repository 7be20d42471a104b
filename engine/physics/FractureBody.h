// Stand-in for a breakable mesh: Demolish() replaces the object by `fragmentCount` small boxes, each with a
// Rigidbody, spread on a ring of `fragmentSpread` around it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

class Rigidbody;
class SceneObject;

class FractureBody : public Component {
public:
    int fragmentCount() const { return fragmentCount_; }
    void SetFragmentCount(int count) { fragmentCount_ = count < 0 ? 0 : count; }
    bool demolished() const { return demolished_; }

    // Once: makes the fragments and hides this object; later calls return the same list.
    const std::vector<Ref<Rigidbody>>& Demolish();
    const std::vector<Ref<Rigidbody>>& fragments() const { return fragments_; }

    static void Reflect(TypeBuilder<FractureBody>& t);

private:
    std::vector<Ref<Rigidbody>> fragments_;
    int fragmentCount_ = 0;
    float fragmentSize_ = 0.25f;
    float fragmentSpread_ = 0.25f;
    bool demolished_ = false;
};

}  // namespace engine
