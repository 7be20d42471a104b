// An object template (templates/PATH.json): a hidden prototype hierarchy that Instantiate clones.
#pragma once

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class TypeInfo;
template <class T>
class TypeBuilder;

class Template : public DataAsset {
public:
    // The prototype's root: never active, in no scene; clone it, do not change it.
    SceneObject* root() const { return root_.Get(); }
    void SetRoot(SceneObject* root) { root_ = Ref<SceneObject>(root); }

    static void Reflect(TypeBuilder<Template>& t);

private:
    Ref<SceneObject> root_;
};

}  // namespace engine
