/*
 * Loads data assets and templates from content files and keeps one shared instance per path. Load
 * and ReferTemplate both look in the loaded map first, then refuse a path that is already being
 * loaded, then read, check and store. Files named by a template's fields are loaded before the
 * template itself is stored, and a template's objects wait as a pending document until they are
 * built. The map owns each asset; callers receive plain pointers. A failed load stores nothing
 * under its path, so the next request reads the file again.
 */
#include "engine/content/Assets.h"

#include <map>
#include <set>

#include "engine/content/ContentReferences.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/SceneDocument.h"
#include "engine/content/Template.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/RecordSerializer.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// Both kinds of content share these two containers, so one path cannot be held as an asset and as
// a template at once.
struct AssetState {
    std::map<std::string, std::unique_ptr<DataAsset>> loaded;
    std::set<std::string> loading;  // a file that refers back to itself while loading is a cycle
};

AssetState& State() {
    static AssetState s;
    return s;
}

const engine::ProcessReset reset{[] { Assets::ResetForTests(); }};

// Marks a path as loading for the span of one load.
class LoadingScope {
public:
    explicit LoadingScope(const std::string& path) : path_(path) { State().loading.insert(path); }
    // Runs on each way out of a load, errors included, so a failed path does not stay marked and
    // later pass for a cycle.
    ~LoadingScope() { State().loading.erase(path_); }

private:
    std::string path_;
};

// Builds an asset from its JSON without storing it. The object's shape, its type and its field
// names are checked before any value is read, so a misspelt field is reported by name.
Result<std::unique_ptr<DataAsset>> ReadAsset(const std::string& path) {
    auto doc = ReadContentJson(path);
    if (!doc) return tl::unexpected(doc.error());
    if (!doc->is_object()) return Fail(path + ": the top level must be an object");
    for (auto& [key, value] : doc->items()) {
        if (key != "type" && key != "fields" && key != "comment")
            return Fail(path + ": unknown member \"" + key + "\"");
    }
    auto typeName = doc->find("type");
    if (typeName == doc->end() || !typeName->is_string()) return Fail(path + ": \"type\" must name a data asset type");
    const TypeInfo* type = TypeRegistry::Find(typeName->get<std::string>());
    // A name may be registered yet belong to a component or to a type that cannot be created, so
    // kind and creatability are tested too.
    if (type == nullptr || type->kind() != TypeKind::DataAsset || !type->canCreate()) {
        return Fail(path + ": \"" + typeName->get<std::string>() + "\" is not a registered data asset type");
    }
    std::unique_ptr<Object> made = type->NewObject();
    // For a moment two smart pointers own the same object. If the cast fails, asset is null and
    // made still frees the object; if it succeeds, made must let go, or the object would be
    // deleted twice.
    std::unique_ptr<DataAsset> asset(dynamic_cast<DataAsset*>(made.get()));
    if (!asset) return Fail(path + ": \"" + type->name() + "\" did not make a data asset");
    made.release();
    asset->SetName(type->name());
    asset->SetPath(path);

    nlohmann::json fields = nlohmann::json::object();
    if (auto f = doc->find("fields"); f != doc->end()) {
        if (!f->is_object()) return Fail(path + ": \"fields\" must be an object");
        fields = *f;
    }
    for (auto& [key, value] : fields.items()) {
        const FieldInfo* field = type->FindField(key);
        if (field == nullptr || !field->read()) {
            return Fail(path + ": " + key + ": " + type->name() + " has no field \"" + key + "\" that content can set");
        }
    }
    // The null object map makes any reference to a scene object fail, as an asset file has no
    // objects.
    ContentReferences refs(path, nullptr);
    ReadOptions options = ReadOptions::Populate(Collections::Replace);
    options.enums = EnumValues::NamesOrNumbers;  // authored content names enum members
    options.resolver = &refs;
    ReadContext ctx(options);
    ctx.SetFile(path);
    RecordSerializer::Read(*type, type->FromObject(*asset), fields, ctx);
    if (ctx.failed()) return Fail(ctx.ErrorText());
    return asset;
}

// The templates and assets a template's fields name ({"template": PATH}, {"asset": PATH}), loaded in turn: a file
// that names a broken one fails to load, naming it.
Result<void> LoadNamedContent(const nlohmann::json& value) {
    if (value.is_array()) {
        for (const auto& element : value) {
            if (auto r = LoadNamedContent(element); !r) return r;
        }
        return {};
    }
    if (!value.is_object()) return {};
    auto tmpl = value.find("template");
    auto asset = value.find("asset");
    const bool reference = (tmpl != value.end() && tmpl->is_string()) || (asset != value.end() && asset->is_string());
    if (reference && value.size() == 1) {
        if (tmpl != value.end()) {
            if (auto t = Assets::ReferTemplate(tmpl->get<std::string>()); !t) return tl::unexpected(t.error());
        } else if (auto a = Assets::Load(asset->get<std::string>()); !a) {
            return tl::unexpected(a.error());
        }
        return {};
    }
    for (const auto& [key, member] : value.items()) {
        if (auto r = LoadNamedContent(member); !r) return r;
    }
    return {};
}

}  // namespace

Result<DataAsset*> Assets::Load(const std::string& contentPath) {
    AssetState& s = State();
    // A path that ReferTemplate loaded is found here too and comes back as its DataAsset base.
    if (auto it = s.loaded.find(contentPath); it != s.loaded.end()) return it->second.get();
    if (s.loading.count(contentPath)) return Fail(contentPath + ": the asset refers back to itself while loading");
    LoadingScope scope(contentPath);
    auto asset = ReadAsset(contentPath);
    if (!asset) return tl::unexpected(asset.error());
    DataAsset* raw = asset->get();
    // Stored before OnLoaded runs, so a handler that asks for this same path finds the asset
    // instead of tripping the cycle check. The raw pointer stays valid because moving the
    // unique_ptr does not move the asset.
    s.loaded.emplace(contentPath, std::move(*asset));
    raw->OnLoaded();
    return raw;
}

// Reads and checks a template but does not build it. The path stays marked as loading while the
// content it names is loaded, so if A names B and B names A, the second request for A fails, and
// that error passes back through B to the first caller.
Result<Template*> Assets::ReferTemplate(const std::string& contentPath) {
    AssetState& s = State();
    if (auto it = s.loaded.find(contentPath); it != s.loaded.end()) {
        if (auto* t = dynamic_cast<Template*>(it->second.get())) return t;
        return Fail(contentPath + ": loaded as a data asset, not a template");
    }
    if (s.loading.count(contentPath)) return Fail(contentPath + ": the template refers back to itself while loading");
    LoadingScope scope(contentPath);
    auto doc = SceneDocument::Load(contentPath);
    if (!doc) return tl::unexpected(doc.error());
    const ObjectSpec* root = nullptr;
    int roots = 0;
    // The whole list is scanned even after a root is found, so the error can give the real count.
    for (auto& o : doc->objects) {
        if (!o.parent) {
            root = &o;
            ++roots;
        }
    }
    if (roots != 1)
        return Fail(contentPath + ": a template has exactly one root object; it has " + std::to_string(roots));
    if (auto checked = ObjectBuilder::Check(*doc); !checked) return tl::unexpected(checked.error());
    for (const ObjectSpec& o : doc->objects) {
        for (const ComponentSpec& c : o.components) {
            if (auto named = LoadNamedContent(c.fields); !named) return tl::unexpected(named.error());
        }
    }
    auto t = std::make_unique<Template>();
    // The name must be taken before the document is moved below, because root points into that
    // document's object list.
    t->SetName(root->name);
    t->SetPath(contentPath);
    t->SetPending(std::make_unique<SceneDocument>(std::move(*doc)));
    Template* raw = t.get();
    s.loaded.emplace(contentPath, std::move(t));
    return raw;
}

Result<Template*> Assets::LoadTemplate(const std::string& contentPath) {
    auto t = ReferTemplate(contentPath);
    if (!t) return t;
    // An earlier build failure is not necessarily reported again by Build, which is why the root
    // is tested as well.
    if (auto built = (*t)->Build(); !built) return tl::unexpected(built.error());
    // Built before, and that build failed.
    if ((*t)->root() == nullptr) return Fail(contentPath + ": the template could not be built");
    return t;
}

// Takes ownership of a non-null asset and replaces whatever the path held; the replaced asset is
// destroyed, so pointers to it end here. OnLoaded is not called.
DataAsset* Assets::Add(const std::string& contentPath, std::unique_ptr<DataAsset> asset) {
    DataAsset* raw = asset.get();
    raw->SetPath(contentPath);
    State().loaded[contentPath] = std::move(asset);
    return raw;
}

size_t Assets::loadedCount() {
    return State().loaded.size();
}

void Assets::ResetForTests() {
    State().loaded.clear();
    State().loading.clear();
}

}  // namespace engine
