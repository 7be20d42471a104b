// The mutagen flower's opening: once its animator's "state" turns open, it waits for the opening to play out and then
// has the generator pop its pickup, once per opening.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class MutagenGenerator;

class MutagenFlowerOpening : public engine::Component {
public:
    void Update() override;
    static void Reflect(engine::TypeBuilder<MutagenFlowerOpening>& t);

private:
    engine::Ref<MutagenGenerator> _generator;
    engine::Ref<engine::Animator> _animator;
    float _openSeconds = 1.0f;

    float _openFor = 0.0f;
    bool _popped = false;
};

}  // namespace vexa
