/*
 * Turns JSON text into a SceneDocument and refuses malformed input, so code that builds from it
 * needn't check shapes again. Load and Parse both end in the rvalue FromJson, which holds the
 * rules and returns at the first problem with a message naming the file and the place. Objects are
 * read in list order, and parent links are checked only once the whole list is known. Component
 * types and field names are not judged here, because that takes the type registry.
 */
#include "engine/content/SceneDocument.h"

#include <map>
#include <optional>
#include <set>

#include "engine/content/ContentRoot.h"
#include "engine/core/Layers.h"
#include "engine/json/JsonReader.h"

namespace engine {
namespace {

using nlohmann::json;

// `where` makes the start of a message, only when there is one to give.
template <class Where>
Result<Vector3> ReadVector3(const json& v, const Where& where) {
    // The order of the tests matters: elements are touched only once v is known to be an array of
    // three. Whole numbers pass as well, so [1, 2.5, 0] is accepted, while [1, 2] and [1, 2, "3"]
    // are refused.
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
        return Fail(where() + ": expected [x, y, z]");
    }
    return Vector3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
}

// Follows the same rule as ReadVector3 with exactly two numbers: [0.5, 1] passes, and [0.5, 1, 0]
// is refused rather than cut short.
template <class Where>
Result<Vector2> ReadVector2(const json& v, const Where& where) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        return Fail(where() + ": expected [x, y]");
    }
    return Vector2(v[0].get<float>(), v[1].get<float>());
}

// Makes a misspelt member an error instead of a silently kept default: "postion" in a transform
// fails the load. The document, object and component lists allow "comment", so a note can be kept
// there; transform and rect don't.
template <class Where>
Result<void> CheckMembers(const json& o, std::initializer_list<const char*> allowed, const Where& where) {
    for (auto& [key, value] : o.items()) {
        bool known = false;
        for (const char* a : allowed)
            known = known || key == a;
        if (!known) return Fail(where() + ": unknown member \"" + key + "\"");
    }
    return {};
}

}  // namespace

// The parser sees only the text, so the file name is put in front of its message here.
Result<nlohmann::json> ParseContentJson(const std::string& text, const std::string& file) {
    Result<json> doc = JsonReader::Parse(text, JsonComments::Ignore);
    if (!doc) return Fail(file + ": " + doc.error().message);
    return doc;
}

Result<nlohmann::json> ReadContentJson(const std::string& contentPath) {
    std::optional<std::string> text = ContentRoot::ReadFile(contentPath);
    // The root folder is part of the message so that a wrong content directory can be told from a
    // wrong path.
    if (!text) return Fail(contentPath + ": no such content file under " + ContentRoot::path().string());
    return ParseContentJson(*text, contentPath);
}

Result<SceneDocument> SceneDocument::Load(const std::string& contentPath) {
    auto doc = ReadContentJson(contentPath);
    if (!doc) return tl::unexpected(doc.error());
    // Moving the parsed document selects the rvalue overload, which takes the component fields
    // over instead of copying them.
    return FromJson(std::move(*doc), contentPath);
}

// Searches linearly and returns null for an unknown id. The pointer leads into objects, so it goes
// stale when that vector grows or is replaced.
const ObjectSpec* SceneDocument::Find(int id) const {
    for (auto& o : objects) {
        if (o.id == id) return &o;
    }
    return nullptr;
}

// An object without a name gives just the file and number, as in "scenes/x.json, object 7".
std::string SceneDocument::Where(const ObjectSpec& o) const {
    return file + ", object " + std::to_string(o.id) + (o.name.empty() ? "" : " (" + o.name + ")");
}

Result<SceneDocument> SceneDocument::Parse(const std::string& text, const std::string& file) {
    auto parsed = ParseContentJson(text, file);
    if (!parsed) return tl::unexpected(parsed.error());
    return FromJson(std::move(*parsed), file);
}

// Works on a copy, so the caller's document keeps its component fields.
Result<SceneDocument> SceneDocument::FromJson(const nlohmann::json& doc, const std::string& file) {
    return FromJson(nlohmann::json(doc), file);
}

Result<SceneDocument> SceneDocument::FromJson(nlohmann::json&& doc, const std::string& file) {
    if (!doc.is_object()) return Fail(file + ": the top level must be an object");
    if (auto ok = CheckMembers(doc, {"comment", "objects"}, [&file] { return file; }); !ok)
        return tl::unexpected(ok.error());
    auto list = doc.find("objects");
    // The list has to be there, but it may be empty, which gives a document without objects.
    if (list == doc.end() || !list->is_array()) return Fail(file + ": \"objects\" must be a list");

    SceneDocument out;
    out.file = file;
    out.objects.reserve(list->size());
    std::set<int> ids;
    for (size_t i = 0; i < list->size(); ++i) {
        json& o = (*list)[i];
        ObjectSpec spec;
        // Messages name the object by its place in the list until its id and name are read.
        bool named = false;
        // The captures are by reference, so this one lambda changes its wording when named turns
        // true: from "scenes/x.json, objects[3]" to "scenes/x.json, object 7 (Door)". The nested
        // lambdas below build on it.
        const auto where = [&] { return named ? out.Where(spec) : file + ", objects[" + std::to_string(i) + "]"; };
        if (!o.is_object()) return Fail(where() + ": expected an object");
        auto id = o.find("id");
        // Only JSON integers pass: 7 is accepted, while 7.0, "7" and 0 are refused. The 0 that
        // ObjectSpec starts with therefore can't be mistaken for an id from a file.
        if (id == o.end() || !id->is_number_integer() || id->get<int>() <= 0) {
            return Fail(where() + ": \"id\" must be a positive whole number");
        }
        spec.id = id->get<int>();
        // At this point the message still uses the place in the list, which tells the second
        // object from the first one with the same id.
        if (!ids.insert(spec.id).second) return Fail(where() + ": id " + std::to_string(spec.id) + " is used twice");
        if (auto n = o.find("name"); n != o.end()) {
            if (!n->is_string()) return Fail(where() + ": \"name\" must be text");
            spec.name = n->get<std::string>();
        }
        named = true;
        // Runs after the id and name are read, so a complaint about an unknown member can name the
        // object by them.
        if (auto ok = CheckMembers(
                o, {"id", "name", "parent", "active", "layer", "tag", "transform", "rect", "components", "comment"},
                where);
            !ok) {
            return tl::unexpected(ok.error());
        }
        // A null parent means the same as none. Whether the id exists can't be decided yet, since
        // the parent may come later in the list.
        if (auto p = o.find("parent"); p != o.end() && !p->is_null()) {
            if (!p->is_number_integer()) return Fail(where() + ": \"parent\" must be an object id");
            spec.parent = p->get<int>();
        }
        if (auto a = o.find("active"); a != o.end()) {
            if (!a->is_boolean()) return Fail(where() + ": \"active\" must be true or false");
            spec.active = a->get<bool>();
        }
        if (auto l = o.find("layer"); l != o.end()) {
            if (l->is_number_integer()) {
                spec.layer = l->get<int>();
            } else if (l->is_string()) {
                spec.layer = Layers::NameToLayer(l->get<std::string>());
                // A negative result stands for a name that isn't a layer. It is caught here so the
                // message shows the name rather than the range rule below.
                if (spec.layer < 0) return Fail(where() + ": unknown layer \"" + l->get<std::string>() + "\"");
            } else {
                return Fail(where() + ": \"layer\" must be a layer number or name");
            }
            // This is the only range test a layer given as a number gets; 31 passes, while 32 and
            // -1 are refused.
            if (spec.layer < 0 || spec.layer > 31) return Fail(where() + ": \"layer\" must be within 0..31");
        }
        if (auto t = o.find("tag"); t != o.end()) {
            if (!t->is_string()) return Fail(where() + ": \"tag\" must be text");
            spec.tag = t->get<std::string>();
        }
        if (auto t = o.find("transform"); t != o.end()) {
            if (!t->is_object()) return Fail(where() + ", transform: expected an object");
            if (auto ok = CheckMembers(*t, {"position", "rotation", "scale"}, [&] { return where() + ", transform"; });
                !ok) {
                return tl::unexpected(ok.error());
            }
            // Each entry ties a member name to the place its value goes. A member left out isn't
            // written, so {"position": [1, 2, 3]} keeps rotation 0 and scale 1 from ObjectSpec.
            struct Part {
                const char* key;
                Vector3* into;
            } parts[] = {{"position", &spec.position}, {"rotation", &spec.rotation}, {"scale", &spec.scale}};
            for (auto& part : parts) {
                if (auto v = t->find(part.key); v != t->end()) {
                    auto read = ReadVector3(*v, [&] { return where() + ", transform." + part.key; });
                    if (!read) return tl::unexpected(read.error());
                    *part.into = *read;
                }
            }
        }
        if (auto r = o.find("rect"); r != o.end()) {
            const auto rwhere = [&] { return where() + ", rect"; };
            if (!r->is_object()) return Fail(rwhere() + ": expected an object");
            if (auto ok =
                    CheckMembers(*r, {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"}, rwhere);
                !ok) {
                return tl::unexpected(ok.error());
            }
            // Starts from the rect defaults, and the loop below overwrites only the members that
            // are present.
            RectValues rect;
            struct Part {
                const char* key;
                Vector2* into;
            } parts[] = {{"anchorMin", &rect.anchorMin},
                         {"anchorMax", &rect.anchorMax},
                         {"pivot", &rect.pivot},
                         {"anchoredPosition", &rect.anchoredPosition},
                         {"sizeDelta", &rect.sizeDelta}};
            for (auto& part : parts) {
                if (auto v = r->find(part.key); v != r->end()) {
                    auto read = ReadVector2(*v, [&] { return rwhere() + "." + part.key; });
                    if (!read) return tl::unexpected(read.error());
                    *part.into = *read;
                }
            }
            // Set even for an empty "rect": {}, because its mere presence makes ObjectBuilder
            // create a RectTransform.
            spec.rect = rect;
        }
        if (auto cs = o.find("components"); cs != o.end()) {
            if (!cs->is_array()) return Fail(where() + ": \"components\" must be a list");
            for (size_t c = 0; c < cs->size(); ++c) {
                json& cj = (*cs)[c];
                const auto cwhere = [&] { return where() + ", components[" + std::to_string(c) + "]"; };
                if (!cj.is_object()) return Fail(cwhere() + ": expected an object");
                if (auto ok = CheckMembers(cj, {"type", "enabled", "fields", "comment"}, cwhere); !ok) {
                    return tl::unexpected(ok.error());
                }
                ComponentSpec comp;
                auto type = cj.find("type");
                // The type only has to be non-empty text here; ObjectBuilder::Check decides
                // whether it is registered.
                if (type == cj.end() || !type->is_string() || type->get<std::string>().empty()) {
                    return Fail(cwhere() + ": \"type\" must name a component type");
                }
                comp.type = type->get<std::string>();
                if (auto e = cj.find("enabled"); e != cj.end()) {
                    if (!e->is_boolean()) return Fail(cwhere() + ": \"enabled\" must be true or false");
                    comp.enabled = e->get<bool>();
                }
                if (auto f = cj.find("fields"); f != cj.end()) {
                    if (!f->is_object()) return Fail(cwhere() + ": \"fields\" must be an object");
                    // Without "fields" the spec keeps its empty JSON object, so ObjectBuilder can
                    // iterate over it or ask whether it is empty without a special case. The move
                    // leaves doc without these fields, so it is used up after this call.
                    comp.fields = std::move(*f);
                }
                spec.components.push_back(std::move(comp));
            }
        }
        out.objects.push_back(std::move(spec));
    }
    // Parents must exist and never loop back.
    std::map<int, std::optional<int>> parentOf;
    for (auto& o : out.objects)
        parentOf[o.id] = o.parent;
    // Every parent is checked before any chain is walked, so a walk only meets ids that are in the file.
    for (auto& o : out.objects) {
        if (o.parent && !parentOf.contains(*o.parent)) {
            return Fail(out.Where(o) + ": parent " + std::to_string(*o.parent) + " is not in the file");
        }
    }
    // Follows the parents of each object up to a root. With 1 under 2, 2 under 3 and 3 under 2,
    // the walk from 1 adds 2 and 3, then meets 2 again and fails. The message names object 1,
    // where the walk began, though the loop is between 2 and 3. An object that is its own parent
    // fails at the first step, since seen starts with its id.
    for (auto& o : out.objects) {
        std::set<int> seen{o.id};
        for (auto p = o.parent; p; p = parentOf.at(*p)) {
            if (!seen.insert(*p).second) return Fail(out.Where(o) + ": its parents form a loop");
        }
    }
    return out;
}

}  // namespace engine
