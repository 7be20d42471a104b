/*
 * Turns a JSON document into a tree: the variables first, then the nodes from the root down, so
 * that an input can look up any tree variable by name. Values are checked before they are
 * converted, and errors carry the file and the path to the spot. The first error ends the build,
 * and the nodes made so far are freed through their unique pointers. Without an owner tree the
 * same code serves as a check and creates no global variables.
 */
#include "engine/bt/TreeBuilder.h"

#include <initializer_list>

#include "engine/bt/GlobalVariables.h"
#include "engine/bt/Inverter.h"
#include "engine/bt/Parallel.h"
#include "engine/bt/Repeater.h"
#include "engine/bt/Selector.h"
#include "engine/bt/Sequence.h"
#include "engine/bt/Task.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/bt/VariableTypes.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"

namespace engine::bt {
namespace {

using json = nlohmann::json;

// Refuses any member outside the list, so a misspelt "cuont" is reported rather than ignored. Only
// names are tested; missing members and wrong values are left to the caller.
Result<void> CheckMembers(const json& o, std::initializer_list<const char*> allowed, const std::string& where) {
    for (const auto& [key, value] : o.items()) {
        bool known = false;
        for (const char* a : allowed)
            known = known || key == a;
        if (!known) return Fail(where + ": unknown member \"" + key + "\"");
    }
    return {};
}

Result<VariableValue> ParseObject(const json& value, const VariableType& type) {
    if (value.is_null()) return VariableValue(Ref<Object>());
    Object* object = nullptr;
    // The single-member test means an object with both "asset" and "template" matches neither
    // branch and is refused.
    if (value.is_object() && value.size() == 1 && value.contains("asset") && value["asset"].is_string()) {
        auto asset = Assets::Load(value["asset"].get<std::string>());
        if (!asset) return Fail(asset.error().message);
        object = *asset;
    } else if (value.is_object() && value.size() == 1 && value.contains("template") && value["template"].is_string()) {
        auto tmpl = Assets::ReferTemplate(value["template"].get<std::string>());
        if (!tmpl) return Fail(tmpl.error().message);
        object = *tmpl;
    } else {
        return Fail("a " + type.name + " value is null, {\"asset\": PATH} or {\"template\": PATH}");
    }
    // A null literal has returned earlier and skips this test. Calling an empty accepts would
    // throw, hence the first half of the condition.
    if (type.accepts && !type.accepts(*object)) return Fail(object->name() + " is not a " + type.name);
    return VariableValue(Ref<Object>(object));
}

}  // namespace

// Converts without coercion between kinds: 3 serves as a float or an int, 3.0 is refused for an
// int, and "3" is refused for both. The error text has no location, so callers put theirs in
// front.
Result<VariableValue> TreeBuilder::ParseLiteral(const json& value, const VariableType& type) {
    const auto bad = [&type] { return Fail("not a " + type.name + " value"); };
    switch (type.kind) {
        case ValueKind::Float:
            if (!value.is_number()) return bad();
            return VariableValue(value.get<float>());
        case ValueKind::Int:
            if (!value.is_number_integer()) return bad();
            return VariableValue(value.get<int>());
        case ValueKind::Bool:
            if (!value.is_boolean()) return bad();
            return VariableValue(value.get<bool>());
        case ValueKind::String:
            if (!value.is_string()) return bad();
            return VariableValue(value.get<std::string>());
        case ValueKind::Vector3:
            // The size is tested before the elements, because indexing a const JSON array past its
            // end is undefined behaviour.
            if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
                !value[2].is_number())
                return bad();
            return VariableValue(Vector3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>()));
        case ValueKind::LayerMask:
            if (!value.is_number_integer()) return bad();
            return VariableValue(LayerMask{value.get<int>()});
        case ValueKind::FloatList: {
            if (!value.is_array()) return bad();
            std::vector<float> list;
            // An empty list is valid; one element that is not a number refuses the whole list.
            for (const auto& v : value) {
                if (!v.is_number()) return bad();
                list.push_back(v.get<float>());
            }
            return VariableValue(std::move(list));
        }
        case ValueKind::Object:
            return ParseObject(value, type);
    }
    // Reached only if kind holds a value outside the enumeration.
    return bad();
}

// Adds to byName_ without clearing it first, so names left by an earlier call on the same builder
// would count as duplicates.
Result<TreeInstance> TreeBuilder::Build(const json& doc) {
    if (!doc.is_object()) return Fail(file_ + ": the top level must be an object");
    if (auto ok = CheckMembers(doc, {"comment", "variables", "root"}, file_); !ok) return tl::unexpected(ok.error());
    TreeInstance out;
    if (auto list = doc.find("variables"); list != doc.end()) {
        if (!list->is_array()) return Fail(file_ + ": \"variables\" must be a list");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const json& v = (*list)[i];
            std::string where = file_ + ", variables[" + std::to_string(i) + "]";
            if (!v.is_object()) return Fail(where + ": expected an object");
            if (auto ok = CheckMembers(v, {"comment", "name", "type", "value"}, where); !ok)
                return tl::unexpected(ok.error());
            if (!v.contains("name") || !v["name"].is_string() || v["name"].get<std::string>().empty())
                return Fail(where + ": a variable needs a \"name\"");
            const std::string name = v["name"].get<std::string>();
            where += " (" + name + ")";
            if (!v.contains("type") || !v["type"].is_string()) return Fail(where + ": a variable needs a \"type\"");
            const std::string typeName = v["type"].get<std::string>();
            const VariableType* type = VariableTypes::Find(typeName);
            if (type == nullptr) return Fail(where + ": unknown variable type \"" + typeName + "\"");
            if (byName_.contains(name)) return Fail(where + ": a second variable of this name");
            // Taken from the arena allocator, with the reference count beside the variable.
            auto variable = std::allocate_shared<Variable>(ArenaAllocator<Variable>(), name, *type);
            // Without "value" the variable keeps what its constructor gave it. An explicit null is
            // not the same: it goes through ParseLiteral, which accepts it only for object types.
            if (auto value = v.find("value"); value != v.end()) {
                auto parsed = ParseLiteral(*value, *type);
                if (!parsed) return Fail(where + ": \"value\": " + parsed.error().message);
                variable->Set(*parsed);
            }
            // The map and the list share one variable: the map serves input binding, the list
            // leaves with the tree in file order. The map entry comes first because the move below
            // empties the local pointer.
            byName_.emplace(name, variable);
            out.variables.push_back(std::move(variable));
        }
    }
    auto root = doc.find("root");
    if (root == doc.end()) return Fail(file_ + ": a tree needs a \"root\" node");
    auto built = BuildNode(*root, "root");
    if (!built) return tl::unexpected(built.error());
    out.root = std::move(*built);
    return out;
}

// Gives Inverter and Repeater their one child; both call front() on the child list without testing
// it, so a missing child must fail here.
Result<std::unique_ptr<Node>> TreeBuilder::BuildChild(const json& spec, const std::string& path,
                                                      const std::string& where) {
    auto child = spec.find("child");
    if (child == spec.end()) return Fail(where + ": missing \"child\"");
    return BuildNode(*child, path + "/child");
}

// Builds one node and, by recursion, everything below it. The path grows on the way down, for
// example root/children[1]/child, so an error points at its node. The built-in kinds are matched
// before the registry is asked, so a task registered as "Sequence" would not be reached from a
// tree file.
Result<std::unique_ptr<Node>> TreeBuilder::BuildNode(const json& spec, const std::string& path) {
    std::string where = file_ + ", node " + path;
    if (!spec.is_object()) return Fail(where + ": expected an object");
    std::string name;
    if (auto n = spec.find("name"); n != spec.end()) {
        if (!n->is_string()) return Fail(where + ": \"name\" must be a text");
        name = n->get<std::string>();
        where += " (" + name + ")";
    }
    auto kindIt = spec.find("kind");
    if (kindIt == spec.end() || !kindIt->is_string()) return Fail(where + ": a node needs a \"kind\"");
    const std::string kind = kindIt->get<std::string>();

    std::unique_ptr<Node> node;
    if (kind == "Sequence" || kind == "Selector" || kind == "Parallel") {
        if (auto ok = CheckMembers(spec, {"comment", "kind", "name", "children"}, where); !ok)
            return tl::unexpected(ok.error());
        auto children = spec.find("children");
        if (children == spec.end() || !children->is_array()) return Fail(where + ": missing \"children\" list");
        if (kind == "Sequence") node = std::make_unique<Sequence>();
        if (kind == "Selector") node = std::make_unique<Selector>();
        if (kind == "Parallel") node = std::make_unique<Parallel>();
        // Reserved in full, so adding the children does not reallocate the list.
        node->children_.reserve(children->size());
        for (std::size_t i = 0; i < children->size(); ++i) {
            auto child = BuildNode((*children)[i], path + "/children[" + std::to_string(i) + "]");
            if (!child) return tl::unexpected(child.error());
            node->children_.push_back(std::move(*child));
        }
    } else if (kind == "Inverter") {
        if (auto ok = CheckMembers(spec, {"comment", "kind", "name", "child"}, where); !ok)
            return tl::unexpected(ok.error());
        node = std::make_unique<Inverter>();
        auto child = BuildChild(spec, path, where);
        if (!child) return tl::unexpected(child.error());
        node->children_.push_back(std::move(*child));
    } else if (kind == "Repeater") {
        if (auto ok =
                CheckMembers(spec, {"comment", "kind", "name", "child", "count", "forever", "endOnFailure"}, where);
            !ok)
            return tl::unexpected(ok.error());
        // Held as a Repeater until its own settings are filled in, since the Node pointer gives no
        // access to them.
        auto repeater = std::make_unique<Repeater>();
        if (auto f = spec.find("forever"); f != spec.end()) {
            if (!f->is_boolean()) return Fail(where + ": \"forever\" must be true or false");
            repeater->forever = f->get<bool>();
        }
        if (auto e = spec.find("endOnFailure"); e != spec.end()) {
            if (!e->is_boolean()) return Fail(where + ": \"endOnFailure\" must be true or false");
            repeater->endOnFailure = e->get<bool>();
        }
        // A count given beside "forever": true is still checked and stored, but the repeater's
        // tick then ignores it.
        auto count = spec.find("count");
        if (count != spec.end()) {
            // The range is tested as long long before narrowing to int: 3000000000 is refused here
            // instead of being cut down to some other number.
            if (!count->is_number_integer() || count->get<long long>() < 1 || count->get<long long>() > 1'000'000'000)
                return Fail(where + ": \"count\" must be a whole number from 1");
            repeater->count = count->get<int>();
        } else if (!repeater->forever) {
            return Fail(where + ": a repeater needs a \"count\" or \"forever\": true");
        }
        auto child = BuildChild(spec, path, where);
        if (!child) return tl::unexpected(child.error());
        repeater->children_.push_back(std::move(*child));
        node = std::move(repeater);
    } else {
        const TaskKind* task = TaskRegistry::Find(kind);
        if (task == nullptr) return Fail(where + ": unknown node kind \"" + kind + "\"");
        if (auto ok = CheckMembers(spec, {"comment", "kind", "name", "inputs", "fields"}, where); !ok)
            return tl::unexpected(ok.error());
        node = task->create();
        if (auto ok = BuildTask(*node, spec, where); !ok) return tl::unexpected(ok.error());
    }
    // Label and owner are set last, on a node whose children or inputs are complete. Constructors,
    // bind functions and field setters therefore run before the tree is known and must not call
    // tree(). The stored pointer stays good because Intern never removes a label.
    node->label_ = &Node::Intern(kind, std::move(name));
    // Null when there is no owner, so the nodes of a mere check must not be ticked by code that
    // reaches for tree().
    node->tree_ = owner_;
    return node;
}

// Relies on BuildNode having found the kind and created the node from it: the lookup is
// dereferenced untested, and the cast holds because create returns a Task. Inputs and fields the
// file leaves out keep the defaults the task was constructed with.
Result<void> TreeBuilder::BuildTask(Node& node, const json& spec, const std::string& where) {
    const TaskKind& kind = *TaskRegistry::Find(spec["kind"].get<std::string>());
    auto& task = static_cast<Task&>(node);
    if (auto inputs = spec.find("inputs"); inputs != spec.end()) {
        if (!inputs->is_object()) return Fail(where + ": \"inputs\" must be an object");
        for (const auto& [key, value] : inputs->items()) {
            const TaskInput* input = kind.FindInput(key);
            if (input == nullptr) return Fail(where + ": " + kind.name + " has no input \"" + key + "\"");
            // The type is asked for now, through a function, so registering a task kind does not
            // need its variable types to be known yet.
            auto variable = BindInput(value, input->type(), where + ", input " + key);
            if (!variable) return tl::unexpected(variable.error());
            input->bind(task, std::move(*variable));
        }
    }
    if (auto fields = spec.find("fields"); fields != spec.end()) {
        if (!fields->is_object()) return Fail(where + ": \"fields\" must be an object");
        for (const auto& [key, value] : fields->items()) {
            const TaskField* field = kind.FindField(key);
            if (field == nullptr) return Fail(where + ": " + kind.name + " has no field \"" + key + "\"");
            // A field records only its kind, so the literal is checked against the general type
            // for that kind. Fields are copied once and not bound: {"var": "speed"} is refused
            // here.
            auto parsed = ParseLiteral(value, VariableTypes::Get(field->kind));
            if (!parsed) return Fail(where + ", field " + key + ": " + parsed.error().message);
            field->set(task, *parsed);
        }
    }
    return {};
}

// Picks one of three sources: a tree variable, a global, or a literal in a private variable. Two
// tasks given {"var": "speed"} receive the same pointer, so a write by one is read by the other;
// two tasks given 2.5 receive a variable each.
Result<std::shared_ptr<Variable>> TreeBuilder::BindInput(const json& value, const VariableType& type,
                                                         const std::string& where) {
    // An object with a second member beside "var" falls through to ParseLiteral, which refuses it.
    if (value.is_object() && value.size() == 1 && value.contains("var")) {
        if (!value["var"].is_string()) return Fail(where + ": \"var\" names a variable");
        const std::string name = value["var"].get<std::string>();
        auto it = byName_.find(name);
        if (it == byName_.end()) return Fail(where + ": no variable \"" + name + "\" in the tree");
        // The input's type goes first and the variable's second, as in GlobalVariables::Bind; keep
        // that order.
        if (!VariableTypes::Compatible(type, it->second->type()))
            return Fail(where + ": the variable " + name + " is a " + it->second->type().name + ", the input takes a " +
                        type.name);
        return it->second;
    }
    if (value.is_object() && value.size() == 1 && value.contains("global")) {
        if (!value["global"].is_string()) return Fail(where + ": \"global\" names a global variable");
        const std::string name = value["global"].get<std::string>();
        std::string refusal;
        if (owner_ == nullptr) {
            // A check leaves the globals as they are.
            const Variable* existing = GlobalVariables::Find(name);
            if (existing != nullptr && !VariableTypes::Compatible(type, existing->type()))
                return Fail(where + ": the global variable " + name + " is a " + existing->type().name +
                            ", the input takes a " + type.name);
            // This variable belongs to the checked task alone and lets binding go on as in a real
            // build.
            return std::make_shared<Variable>(name, type);
        }
        auto global = GlobalVariables::Bind(name, type, &refusal);
        if (!global) return Fail(where + ": " + refusal);
        return global;
    }
    auto parsed = ParseLiteral(value, type);
    if (!parsed) return Fail(where + ": " + parsed.error().message);
    // Private to one input, so it comes from the arena allocator like the tree's own variables;
    // globals can outlive the tree and are made on the heap instead.
    auto own = std::allocate_shared<Variable>(ArenaAllocator<Variable>(), std::string(), type);
    own->Set(*parsed);
    return own;
}

}  // namespace engine::bt
