/*
 * Polls the flower animator's state parameter every frame, adds up the time it has stayed open and
 * calls the generator's PopLoot when _openSeconds is reached. It follows the parameter that
 * MutagenGenerator sets, so leaving the open state is what rearms it.
 */
#include "game/progression/mutagen/MutagenFlowerOpening.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/progression/mutagen/MutagenGenerator.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<MutagenFlowerOpening> registrar("MutagenFlowerOpening");
}

void MutagenFlowerOpening::Update() {
    MutagenGenerator* generator = _generator.Get();
    const engine::Animator* animator = _animator.Get();
    if (generator == nullptr || animator == nullptr) return;
    if (animator->GetInteger(MutagenGenerator::StateKey()) != MutagenGenerator::StateOpen) {
        // Zeroing both here makes the next opening wait the full _openSeconds again.
        _openFor = 0.0f;
        _popped = false;
        return;
    }
    if (_popped) return;
    _openFor += engine::Time::deltaTime();
    if (_openFor < _openSeconds) return;
    _popped = true;
    generator->PopLoot();
}

void MutagenFlowerOpening::Reflect(engine::TypeBuilder<MutagenFlowerOpening>& t) {
    t.Field("_generator", &MutagenFlowerOpening::_generator)
        .Field("_animator", &MutagenFlowerOpening::_animator)
        .Field("_openSeconds", &MutagenFlowerOpening::_openSeconds);
}

}  // namespace vexa
