// `ObjectSeeker`: moves its object into another over half a second while shrinking it away, then says it arrived;
// started by authored events (a story egg flying into its nest).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class ObjectSeeker : public engine::Component {
public:
    static constexpr float kSpeed = 2.0f;  // a seek lasts 1 / kSpeed seconds

    engine::Event<> Arrived;

    void Seek(engine::Transform& target);
    void Cancel();

    float progress() const { return _progress; }

    void Update() override;

    static void Reflect(engine::TypeBuilder<ObjectSeeker>& t);

private:
    engine::Ref<engine::Transform> _seekObject;
    engine::Vector3 _startPos{0.0f};
    float _progress = 0.0f;
};

}  // namespace vexa
