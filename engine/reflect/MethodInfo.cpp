/*
 * Guards the calls that content makes by name and words their errors. Invoke compares the
 * argument's kind with the declared one before it runs the invoker, which reads the argument on
 * the strength of that check. Errors from either step come back with the type and method name in
 * front.
 */
#include "engine/reflect/MethodInfo.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

const char* DescribeArgumentKind(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::None:
            return "no argument";
        case ArgumentKind::Float:
            return "a float";
        case ArgumentKind::Int:
            return "an int";
        case ArgumentKind::String:
            return "a string";
        case ArgumentKind::Bool:
            return "a bool";
        case ArgumentKind::Object:
            return "an object reference";
        case ArgumentKind::Asset:
            return "an asset reference";
    }
    // Reached when the value is none of the enumerators, as a cast from an index can produce.
    return "an unknown argument";
}

MethodInfo::MethodInfo(const TypeInfo& owner, std::string name, ArgumentKind argument, std::type_index argumentType,
                       Invoker invoker)
    : owner_(&owner),
      name_(std::move(name)),
      argument_(argument),
      argumentType_(argumentType),
      invoker_(std::move(invoker)) {}

Result<void> MethodInfo::Invoke(void* self, const MethodArgument& argument) const {
    const std::string where = owner_->name() + "." + name_;
    const ArgumentKind given = KindOf(argument);
    // Kinds must match exactly, with no conversion: an int given to a float method Open of Door
    // yields "Door.Open takes a float; got an int".
    if (given != argument_) {
        std::string expected = argument_ == ArgumentKind::None ? "takes no argument" : "takes ";
        if (argument_ != ArgumentKind::None) expected += DescribeArgumentKind(argument_);
        if (argument_ == ArgumentKind::Object || argument_ == ArgumentKind::Asset)
            expected += " (" + TypeRegistry::DisplayName(argumentType_) + ")";
        return Fail(where + " " + expected + "; got " + DescribeArgumentKind(given));
    }
    Result<void> result = invoker_(self, argument);
    if (!result) return Fail(where + ": " + result.error().message);
    return {};
}

}  // namespace engine
