/*
 * Each frame eases the object from where it stood when the seek began to the target's present
 * position, so a target that moves is still met, and raises `Arrived` on the frame progress
 * reaches 1.
 */
#include "game/core/loot/ObjectSeeker.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/Easing.h"

namespace vexa {

void ObjectSeeker::Seek(engine::Transform& target) {
    _seekObject = &target;
    _startPos = transform().position();
    _progress = 0.0f;
}

void ObjectSeeker::Cancel() {
    _seekObject = nullptr;
    _progress = 0.0f;
}

void ObjectSeeker::Update() {
    engine::Transform* target = _seekObject.Get();
    if (target == nullptr || _progress >= 1.0f) return;
    // Progress may pass 1, so the curves get a clamped copy: 0.98 plus a 0.05 s frame makes 1.08,
    // and `t` is 1.
    _progress += kSpeed * engine::Time::deltaTime();
    const float t = std::min(_progress, 1.0f);
    const float move = engine::Easing::Evaluate(engine::Ease::InCubic, t);
    transform().SetPosition(_startPos + (target->position() - _startPos) * move);
    const float shrink = engine::Easing::Evaluate(engine::Ease::InExpo, t);
    transform().SetLocalScale(engine::Vector3(1.0f - shrink));
    if (_progress >= 1.0f) Arrived.Raise();
}

void ObjectSeeker::Reflect(engine::TypeBuilder<ObjectSeeker>& t) {
    t.Field("_seekObject", &ObjectSeeker::_seekObject);
}

namespace {
const engine::TypeRegistrar<ObjectSeeker> registrar("ObjectSeeker");
}

}  // namespace vexa
