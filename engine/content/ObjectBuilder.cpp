/*
 * Turns a SceneDocument into live objects in stages: objects, late parenting and transforms,
 * components, then fields. The stages share file order, so inFileOrder[i] belongs to
 * doc.objects[i], while byId serves lookups by id. Build runs Check first, which is why later
 * stages use registry lookups without testing them. Field errors are gathered over the whole
 * document and reported together once everything made has been freed.
 */
#include "engine/content/ObjectBuilder.h"

#include "engine/content/ContentReferences.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/RecordSerializer.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::string ComponentWhere(const SceneDocument& doc, const ObjectSpec& o, const ComponentSpec& c) {
    return doc.Where(o) + ", component " + c.type;
}

// Only parentless objects are destroyed directly. If the list holds a root and its child,
// destroying the root frees the child too; the child's handle then resolves to null, where its raw
// pointer would dangle.
void FreeAll(const BuiltObjects& built) {
    // Roots take their children with them, so go by handle; hooks never ran on any of these.
    std::vector<ObjectHandle> handles;
    for (auto* o : built.inFileOrder)
        handles.push_back(o->handle());
    for (ObjectHandle h : handles) {
        auto* o = static_cast<SceneObject*>(Object::Resolve(h));
        if (o != nullptr && o->transform().parent() == nullptr) Engine::Instance().DestroySceneObjectNow(*o);
    }
}

}  // namespace

// Stops at the first problem and makes nothing. Only names are compared with the registry; a value
// of the wrong kind shows up later, when Build reads the fields.
Result<void> ObjectBuilder::Check(const SceneDocument& doc) {
    for (const auto& o : doc.objects) {
        for (const auto& c : o.components) {
            const TypeInfo* type = TypeRegistry::Find(c.type);
            if (type == nullptr)
                return Fail(ComponentWhere(doc, o, c) + ": no component type of that name is registered");
            if (type->kind() != TypeKind::Component || !type->canCreate()) {
                return Fail(ComponentWhere(doc, o, c) + ": \"" + c.type + "\" is not a component content can add");
            }
            for (auto& [key, value] : c.fields.items()) {
                const FieldInfo* field = type->FindField(key);
                // A field can be registered and still have no reader; such a field can't be set
                // from content either.
                if (field == nullptr || !field->read()) {
                    return Fail(ComponentWhere(doc, o, c) + ", field " + key + ": " + c.type +
                                " has no field of that name that content can set");
                }
            }
        }
    }
    return {};
}

Result<BuiltObjects> ObjectBuilder::Build(const SceneDocument& doc, bool prototype) {
    if (auto checked = Check(doc); !checked) return tl::unexpected(checked.error());
    BuiltObjects built;
    // A parent whose children all come after it in the file takes them as they are made, in file order; the others
    // are made parentless and put under their parent once every object exists, also in file order, so a parent's
    // children keep the file's order either way and roots keep theirs.
    std::map<int, size_t> placeOf;
    for (size_t i = 0; i < doc.objects.size(); ++i)
        placeOf[doc.objects[i].id] = i;
    std::vector<bool> takesChildrenAsMade(doc.objects.size(), true);
    for (size_t i = 0; i < doc.objects.size(); ++i) {
        if (const ObjectSpec& spec = doc.objects[i]; spec.parent) {
            // at() throws for an id that isn't in the document, so parents must have been checked
            // beforehand, as SceneDocument::FromJson does.
            const size_t parent = placeOf.at(*spec.parent);
            // Take the order 5 (parent 9), 9, 6 (parent 9). Object 9 sits at place 1 and its child
            // 5 at place 0, so 9 takes no children as made. Both 5 and 6 start parentless and are
            // attached later in that order; attaching 6 at once would put it ahead of 5.
            if (parent > i) takesChildrenAsMade[parent] = false;
        }
    }
    std::vector<bool> madeUnder(doc.objects.size(), false);
    for (size_t i = 0; i < doc.objects.size(); ++i) {
        const ObjectSpec& spec = doc.objects[i];
        Transform* parent = nullptr;
        if (spec.parent) {
            const size_t place = placeOf.at(*spec.parent);
            // The flag is still true only if the parent comes before all its children, so its
            // entry in inFileOrder already exists.
            if (takesChildrenAsMade[place]) parent = &built.inFileOrder[place]->transform();
        }
        madeUnder[i] = parent != nullptr;
        std::unique_ptr<Transform> transform =
            spec.rect ? std::unique_ptr<Transform>(MakeComponent<RectTransform>()) : MakeComponent<Transform>();
        SceneObject* o = prototype
                             ? SceneObject::CreatePrototype(spec.name, parent, std::move(transform))
                             : SceneObject::CreateWithTransform(spec.name, std::move(transform), parent, spec.active);
        // CreatePrototype takes no active flag, so an object authored as inactive is switched off
        // afterwards.
        if (prototype && !spec.active) o->SetActive(false);
        o->SetLayer(spec.layer);
        o->SetTag(spec.tag);
        built.inFileOrder.push_back(o);
        built.byId[spec.id] = o;
    }
    for (size_t i = 0; i < doc.objects.size(); ++i) {
        const ObjectSpec& spec = doc.objects[i];
        SceneObject* o = built.inFileOrder[i];
        // Parenting comes before the local values are written, so the authored position, rotation
        // and scale are what stands in the end.
        if (spec.parent && !madeUnder[i]) o->transform().SetParent(&built.byId.at(*spec.parent)->transform(), false);
        o->transform().SetLocalPosition(spec.position);
        o->transform().SetLocalEulerAngles(spec.rotation);
        o->transform().SetLocalScale(spec.scale);
        // The cast holds because spec.rect also decided that a RectTransform was made above. The
        // rect goes last, since the position's x and y follow from it.
        if (spec.rect) static_cast<RectTransform&>(o->transform()).SetValues(*spec.rect);
    }
    // Components, then their fields: a reference may name a component further down the file.
    struct Made {
        // One flat list in file order, which lets the field pass below find each component with a
        // single running index.
        const TypeInfo* type;
        Component* component;
    };
    std::vector<Made> made;
    for (size_t i = 0; i < doc.objects.size(); ++i) {
        const ObjectSpec& spec = doc.objects[i];
        SceneObject* o = built.inFileOrder[i];
        for (const auto& cs : spec.components) {
            const TypeInfo* type = TypeRegistry::Find(cs.type);
            std::unique_ptr<Object> obj = type->NewObject();
            auto* component = dynamic_cast<Component*>(obj.get());
            if (component == nullptr) {
                // The object that failed the cast was never attached, so FreeAll doesn't reach it;
                // obj frees it on return.
                FreeAll(built);
                return Fail(ComponentWhere(doc, spec, cs) + ": the type did not make a component");
            }
            obj.release();
            o->AttachComponent(std::unique_ptr<Component>(component));
            component->SetEnabled(cs.enabled);
            made.push_back({type, component});
        }
    }
    ContentReferences refs(doc.file, &built.byId);
    std::string errors;
    size_t index = 0;
    for (const auto& spec : doc.objects) {
        for (const auto& cs : spec.components) {
            // The index must advance before the continue below. Otherwise a component without
            // fields would shift every later one onto the wrong spec.
            const auto [type, component] = made[index++];
            if (cs.fields.empty()) continue;
            // Fields the file leaves out keep the component's own defaults.
            ReadOptions options = ReadOptions::Populate(Collections::Replace);
            options.enums = EnumValues::NamesOrNumbers;  // authored content names enum members
            options.resolver = &refs;
            ReadContext ctx(options);
            ctx.SetFile(doc.file);
            ctx.SetObject("object " + std::to_string(spec.id) + (spec.name.empty() ? "" : " (" + spec.name + ")") +
                          ", component " + cs.type);
            RecordSerializer::Read(*type, type->FromObject(*component), cs.fields, ctx);
            // Reading goes on after a failure, so one attempt reports every component with a bad
            // field, joined as "first; second".
            if (ctx.failed()) errors += (errors.empty() ? "" : "; ") + ctx.ErrorText();
        }
    }
    if (!errors.empty()) {
        FreeAll(built);
        return Fail(errors);
    }
    return built;
}

}  // namespace engine
