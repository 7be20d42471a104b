/*
 * Turns authored JSON calls into bindings and later runs them. Read resolves each call's target,
 * finds the method on the target's registered type and lets ReadArgument convert the argument to
 * the kind that method takes. Invoke then passes each binding to Call, which looks the method up
 * again by name through TypeRegistry. Remap redirects targets and object arguments to clones after
 * a copy.
 */
#include "engine/reflect/EventList.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/MethodInfo.h"
#include "engine/reflect/ReferenceValueTraits.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

const ReferenceRequest& TargetRequest() {
    static const ReferenceRequest request{ReferenceKind::Object, typeid(Object), nullptr, "an object or component"};
    return request;
}

// Turns the authored "arg" into the kind the method takes.
bool ReadArgument(const MethodInfo& m, const nlohmann::json* arg, EventBinding& b, ReadContext& ctx) {
    const ArgumentKind kind = m.argument();
    // With no "arg", a method without a parameter is complete and a float method becomes dynamic;
    // the other kinds are refused. An authored null is not absence: the pointer is set, so it goes
    // on to the switch.
    if (arg == nullptr) {
        if (kind == ArgumentKind::None) return true;
        if (kind == ArgumentKind::Float) {
            b.dynamic = true;
            return true;
        }
        ctx.Fail(m.owner().name() + "." + m.name() + " takes " + DescribeArgumentKind(kind) + "; give it an \"arg\"");
        return false;
    }
    auto wrong = [&] {
        ctx.Fail(m.owner().name() + "." + m.name() + " takes " + DescribeArgumentKind(kind) + "; \"arg\" is " +
                 arg->dump());
        return false;
    };
    switch (kind) {
        case ArgumentKind::None:
            return wrong();
        case ArgumentKind::Float:
            // Whole numbers are accepted too, so 2 becomes 2.0f. The Int case is stricter: 2.0 is
            // parsed as a floating-point number and refused.
            if (!arg->is_number()) return wrong();
            b.argument = arg->get<float>();
            return true;
        case ArgumentKind::Int:
            if (!arg->is_number_integer()) return wrong();
            b.argument = arg->get<int>();
            return true;
        case ArgumentKind::String:
            if (!arg->is_string()) return wrong();
            b.argument = arg->get<std::string>();
            return true;
        case ArgumentKind::Bool:
            if (!arg->is_boolean()) return wrong();
            b.argument = arg->get<bool>();
            return true;
        case ArgumentKind::Object:
        case ArgumentKind::Asset: {
            ReferenceRequest request{kind == ArgumentKind::Asset ? ReferenceKind::Asset : ReferenceKind::Object,
                                     m.argumentType(), TypeRegistry::Find(m.argumentType()),
                                     TypeRegistry::DisplayName(m.argumentType())};
            Object* target = nullptr;
            if (!detail::ResolveReference(*arg, request, ctx, target)) return false;
            if (kind == ArgumentKind::Asset) {
                auto* asset = dynamic_cast<DataAsset*>(target);
                // A reference that resolves to null is kept as an empty asset argument; just an
                // existing object that isn't a DataAsset is refused.
                if (target != nullptr && asset == nullptr) return wrong();
                b.argument = AssetArgument{Ref<DataAsset>(asset)};
            } else {
                b.argument = ObjectArgument{Ref<Object>(target)};
            }
            return true;
        }
    }
    return wrong();
}

}  // namespace

void EventList::Call(const EventBinding& b, const MethodArgument& argument) const {
    Object* target = b.target.Get();
    if (target == nullptr) return;
    Result<void> done;
    // Catching here confines a std::exception to its own call, so the loop in Invoke reaches the
    // remaining bindings.
    try {
        done = TypeRegistry::Invoke(*target, b.method, argument);
    } catch (const std::exception& e) {
        Log::Exception(e, target);
        return;
    }
    if (!done) Log::Error("An event call failed: " + done.error().message, target);
}

void EventList::Invoke() const {
    const auto snapshot = bindings;  // a call may change the list it came from
    for (const auto& b : snapshot)
        Call(b, b.dynamic ? MethodArgument(0.0f) : b.argument);
}

void EventList::Invoke(float value) const {
    // Iterating the member itself would be invalid if a called method added or removed bindings.
    const auto snapshot = bindings;
    for (const auto& b : snapshot)
        Call(b, b.dynamic ? MethodArgument(value) : b.argument);
}

void ValueTraits<EventList>::Read(EventList& v, const nlohmann::json& in, ReadContext& ctx) {
    if (!in.is_array()) {
        ctx.Fail("expected a list of calls ([{\"object\": id, \"method\": name}])");
        return;
    }
    // Calls are gathered aside and replace the old bindings at the end. A bad call is reported and
    // dropped while the good ones around it are kept, in order.
    std::vector<EventBinding> out;
    for (size_t i = 0; i < in.size(); ++i) {
        auto scope = ctx.Index(i);
        const auto& e = in[i];
        if (!e.is_object()) {
            ctx.Fail("expected a call ({\"object\": id, \"method\": name})");
            continue;
        }
        // Collects just the members that name the target, so ResolveReference never sees "method"
        // or "arg".
        nlohmann::json reference = nlohmann::json::object();
        const nlohmann::json* arg = nullptr;
        std::string method;
        bool ok = true;
        for (auto& [key, value] : e.items()) {
            if (key == "object" || key == "component") {
                reference[key] = value;
            } else if (key == "method" && value.is_string()) {
                method = value.get<std::string>();
            } else if (key == "arg") {
                // Points into the input rather than copying it, so it is valid only while this
                // element is being read.
                arg = &value;
            } else {
                ctx.Fail("unknown member \"" + key + "\" in a call");
                ok = false;
            }
        }
        // The flag lets the member loop finish, so each unknown member is reported before the call
        // is dropped.
        if (!ok) continue;
        if (method.empty()) {
            ctx.Fail("a call needs a \"method\"");
            continue;
        }
        Object* target = nullptr;
        if (!detail::ResolveReference(reference, TargetRequest(), ctx, target)) continue;
        // ResolveReference can succeed with a null target, so this needs a check of its own before
        // TypeOf dereferences it.
        if (target == nullptr) {
            ctx.Fail("a call needs an \"object\"");
            continue;
        }
        const TypeInfo* type = TypeRegistry::TypeOf(*target);
        // Looked up on the target's registered type during reading, so a misspelt method name is
        // reported here and not first at Invoke.
        const MethodInfo* m = type != nullptr ? type->FindMethod(method) : nullptr;
        if (m == nullptr) {
            ctx.Fail((type != nullptr ? type->name() : target->name()) + " has no method '" + method + "'");
            continue;
        }
        EventBinding b;
        b.target = Ref<Object>(target);
        b.method = method;
        if (ReadArgument(*m, arg, b, ctx)) out.push_back(std::move(b));
    }
    v.bindings = std::move(out);
}

void ValueTraits<EventList>::Write(const EventList&, WriteContext& ctx) {
    // Event lists are authored content; no save or upload carries them.
    ctx.Fail("an event list is authored content and is not written");
    // Still writes a value after the failure, so a key already written isn't left without one.
    ctx.out().Null();
}

void ValueTraits<EventList>::Remap(EventList& v, const ReferenceMap& map) {
    for (auto& b : v.bindings) {
        // Targets the map doesn't know keep pointing where they did. Object arguments follow the
        // same rule, and asset arguments are left alone.
        if (Object* clone = map.Find(b.target.Get())) b.target = Ref<Object>(clone);
        if (auto* o = std::get_if<ObjectArgument>(&b.argument)) {
            if (Object* clone = map.Find(o->value.Get())) o->value = Ref<Object>(clone);
        }
    }
}

}  // namespace engine
