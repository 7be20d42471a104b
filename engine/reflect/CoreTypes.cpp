// Registers the engine core's own types, so content can name them and their fields like any other.
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void Keyframe::Reflect(TypeBuilder<Keyframe>& t) {
    t.Field("time", &Keyframe::time).Field("value", &Keyframe::value);
    t.Field("inTangent", &Keyframe::inTangent).Field("outTangent", &Keyframe::outTangent);
}

void AnimationCurve::Reflect(TypeBuilder<AnimationCurve>& t) {
    // Through the setter, so keys read from content are put in time order.
    t.Property("keys", &AnimationCurve::keys, &AnimationCurve::SetKeys);
}

namespace {

const TypeRegistrar<Keyframe> keyframe("Keyframe");
const TypeRegistrar<AnimationCurve> animationCurve("AnimationCurve");

// The bases of everything content holds; none of them is made from content on its own.
const TypeRegistrar<Object> object("Object", [](TypeBuilder<Object>& t) { t.NoFactory(); });
// Authored event lists show and hide objects (a gate opening, an item appearing once its quest comes up).
const TypeRegistrar<SceneObject> sceneObject("SceneObject", [](TypeBuilder<SceneObject>& t) {
    t.NoFactory();
    t.Method("SetActive", &SceneObject::SetActive);
});
const TypeRegistrar<Component> component("Component", [](TypeBuilder<Component>& t) { t.NoFactory(); });
const TypeRegistrar<DataAsset> dataAsset("DataAsset", [](TypeBuilder<DataAsset>& t) { t.NoFactory(); });

// A scene object makes its own Transform; copying a clone's fields copies the local pose through these.
const TypeRegistrar<Transform> transform("Transform", [](TypeBuilder<Transform>& t) {
    t.NoFactory();
    t.Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
    t.Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation);
    t.Property("localScale", &Transform::localScale, &Transform::SetLocalScale);
});

}  // namespace
}  // namespace engine
