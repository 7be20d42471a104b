/*
 * Holds a prototype that is built on demand. pending_ keeps the parsed document until root() or
 * Build() uses it up, and root_ then refers to the result. A null pending_ means no build is left
 * to do, whether one succeeded, failed or was never needed.
 */
#include "engine/content/Template.h"

#include "engine/content/ObjectBuilder.h"
#include "engine/content/SceneDocument.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {

Template::Template() = default;
Template::~Template() = default;

SceneObject* Template::root() const {
    if (pending_ != nullptr) {
        if (auto built = Build(); !built) Log::Error(built.error().message + "; it has no prototype");
    }
    return root_.Get();
}

void Template::SetRoot(SceneObject* root) {
    // Drops any waiting document; otherwise the next root() would build it and replace the root
    // given here.
    pending_.reset();
    root_ = Ref<SceneObject>(root);
}

void Template::SetPending(std::unique_ptr<SceneDocument> document) {
    pending_ = std::move(document);
}

Result<void> Template::Build() const {
    if (pending_ == nullptr) return {};
    // Taken first: the build may name this template again, and a failed build is not tried twice.
    const std::unique_ptr<SceneDocument> document = std::move(pending_);
    auto built = ObjectBuilder::Build(*document, true);
    if (!built) return Fail("the template " + document->file + " cannot be built: " + built.error().message);
    for (const ObjectSpec& o : document->objects) {
        if (!o.parent) root_ = Ref<SceneObject>(built->byId.at(o.id));
    }
    return {};
}

void Template::Reflect(TypeBuilder<Template>& t) {
    t.NoFactory();
}

namespace {
// Constructing this object at static initialisation registers the type.
const TypeRegistrar<Template> registrar("Template");
}

}  // namespace engine
