/*
 * Turns a tree file's JSON into a definition that was built once as a check, and builds live
 * instances from it on request. Load goes through a process-wide map and reaches FromJson only on
 * a miss, while Parse runs the same check without touching the map. Instantiate walks the kept
 * JSON again, this time with an owner.
 */
#include "engine/bt/TreeDefinition.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/content/SceneDocument.h"
#include "engine/core/ProcessState.h"

namespace engine::bt {
namespace {

std::map<std::string, std::unique_ptr<TreeDefinition>>& Loaded() {
    static std::map<std::string, std::unique_ptr<TreeDefinition>> loaded;
    return loaded;
}

const ProcessReset reset{[] { TreeDefinition::ResetForTests(); }};

}  // namespace

Result<TreeDefinition> TreeDefinition::FromJson(nlohmann::json doc, const std::string& contentPath) {
    // The trial tree is dropped on return; only the JSON is kept, moved out after Build has read
    // it.
    TreeBuilder check(contentPath, nullptr);
    auto built = check.Build(doc);
    if (!built) return tl::unexpected(built.error());
    TreeDefinition out;
    out.path_ = contentPath;
    out.doc_ = std::move(doc);
    return out;
}

Result<const TreeDefinition*> TreeDefinition::Load(const std::string& contentPath) {
    auto& loaded = Loaded();
    if (auto it = loaded.find(contentPath); it != loaded.end()) return it->second.get();
    auto doc = ReadContentJson(contentPath);
    if (!doc) return tl::unexpected(doc.error());
    auto definition = FromJson(std::move(*doc), contentPath);
    if (!definition) return tl::unexpected(definition.error());
    // The slot is made only after success, so a failure leaves no null entry for the lookup above
    // to dereference.
    auto& slot = loaded[contentPath];
    slot = std::make_unique<TreeDefinition>(std::move(*definition));
    return slot.get();
}

Result<TreeDefinition> TreeDefinition::Parse(const std::string& text, const std::string& contentPath) {
    auto doc = ParseContentJson(text, contentPath);
    if (!doc) return tl::unexpected(doc.error());
    return FromJson(std::move(*doc), contentPath);
}

Result<TreeInstance> TreeDefinition::Instantiate(BehaviorTree& owner) const {
    Arena::Handle arena(instanceBytes_);
    Result<TreeInstance> built = [&] {
        // The scope ends with the lambda, before the arena is moved into the instance.
        const Arena::Scope scope(arena.get());
        TreeBuilder builder(path_, &owner);
        return builder.Build(doc_);
    }();
    if (!built) return built;
    // Every instance of a file is the same size: the next one takes a single block of it.
    instanceBytes_ = std::max(instanceBytes_, arena.get()->used());
    built->arena = std::move(arena);
    return built;
}

void TreeDefinition::ResetForTests() {
    // Destroys the definitions, so pointers Load gave out earlier dangle afterwards.
    Loaded().clear();
}

}  // namespace engine::bt
