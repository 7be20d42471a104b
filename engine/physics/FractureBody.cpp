/*
 * Replaces an object, once, by a ring of small boxes with bodies. Demolish creates one scene
 * object per fragment, keeps a reference to each new body in fragments_ and then deactivates the
 * original. The demolished_ flag is set before any work, so a repeat call just returns the list
 * already built.
 */
#include "engine/physics/FractureBody.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {

const std::vector<Ref<Rigidbody>>& FractureBody::Demolish() {
    if (demolished_) return fragments_;
    demolished_ = true;
    const Vector3 origin = transform().position();
    for (int i = 0; i < fragmentCount_; ++i) {
        // With 4 fragments the angles are 0, 90, 180 and 270 degrees, so piece 1 lies at +z.
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(fragmentCount_);
        SceneObject* piece = SceneObject::Create(sceneObject().name() + " fragment " + std::to_string(i));
        piece->SetLayer(sceneObject().layer());
        piece->transform().SetPosition(origin + Vector3(std::cos(angle), 0.0f, std::sin(angle)) * fragmentSpread_);
        piece->AddComponent<BoxCollider>()->SetSize(Vector3(fragmentSize_));
        fragments_.emplace_back(piece->AddComponent<Rigidbody>());
    }
    sceneObject().SetActive(false);
    return fragments_;
}

void FractureBody::Reflect(TypeBuilder<FractureBody>& t) {
    t.Field("fragmentCount", &FractureBody::fragmentCount_)
        .Field("fragmentSize", &FractureBody::fragmentSize_)
        .Field("fragmentSpread", &FractureBody::fragmentSpread_);
}

namespace {
const TypeRegistrar<FractureBody> registrar("FractureBody");
}

}  // namespace engine
