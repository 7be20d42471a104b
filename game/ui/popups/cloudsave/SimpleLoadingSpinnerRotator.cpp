#include "game/ui/popups/cloudsave/SimpleLoadingSpinnerRotator.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<SimpleLoadingSpinnerRotator> registrar("SimpleLoadingSpinnerRotator");
}

void SimpleLoadingSpinnerRotator::Reflect(engine::TypeBuilder<SimpleLoadingSpinnerRotator>& t) {
    t.Field("_spinner", &SimpleLoadingSpinnerRotator::_spinner)
        .Field("_rotationSpeed", &SimpleLoadingSpinnerRotator::_rotationSpeed);
}

void SimpleLoadingSpinnerRotator::Update() {
    engine::Transform* spinner = _spinner.Get();
    if (spinner == nullptr) return;
    // About its own backward axis, so a positive speed turns it clockwise as the player looks at it.
    spinner->Rotate(engine::Vector3(0.0f, 0.0f, -_rotationSpeed * engine::Time::deltaTime()));
}

}  // namespace vexa
