// An object template (templates/PATH.json): a hidden prototype hierarchy that Instantiate clones. One loaded from
// content is checked when first named and built when its prototype is first asked for.
#pragma once

#include <memory>

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/core/Result.h"
#include "engine/core/SceneObject.h"

namespace engine {

class TypeInfo;
struct SceneDocument;
template <class T>
class TypeBuilder;

class Template : public DataAsset {
public:
    Template();
    ~Template() override;

    // The prototype's root: never active, in no scene; clone it, do not change it. Built from the file the first
    // time; a build that fails is logged once, naming the file, and leaves no prototype (null).
    SceneObject* root() const;
    void SetRoot(SceneObject* root);
    // The checked file, built by the first root().
    void SetPending(std::unique_ptr<SceneDocument> document);
    bool built() const { return pending_ == nullptr; }
    // Builds the prototype now: what the first root() logs, given back instead.
    Result<void> Build() const;

    static void Reflect(TypeBuilder<Template>& t);

private:
    mutable Ref<SceneObject> root_;
    mutable std::unique_ptr<SceneDocument> pending_;
};

}  // namespace engine
