// An authored event list: calls on objects of the same file, each a method by name with an authored argument,
// e.g. [{"object": 7, "component": "Animator", "method": "SetTrigger", "arg": "Open"}].
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/MethodArgument.h"
#include "engine/reflect/ValueTraits.h"

namespace engine {

struct EventBinding {
    Ref<Object> target;  // a component, or a scene object
    std::string method;
    MethodArgument argument;
    // Authored without "arg" for a method that takes a float: the caller's value goes in (Invoke(float)).
    bool dynamic = false;
};

class EventList {
public:
    std::vector<EventBinding> bindings;

    // Calls every binding in order; a destroyed target is skipped, a failing call is logged and the rest go on.
    void Invoke() const;
    // The same, handing `value` to the bindings that take the caller's float.
    void Invoke(float value) const;
    bool empty() const { return bindings.empty(); }

private:
    void Call(const EventBinding& b, const MethodArgument& argument) const;
};

template <>
struct ValueTraits<EventList> : ValueTraitsBase<EventList> {
    static constexpr ValueKind kind = ValueKind::Custom;
    static bool IsDefault(const EventList& v) { return v.empty(); }
    static void Write(const EventList& v, WriteContext& ctx);
    static void Read(EventList& v, const nlohmann::json& in, ReadContext& ctx);
    static void Remap(EventList& v, const ReferenceMap& map);
};

}  // namespace engine
