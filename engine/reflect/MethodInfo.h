// A method that authored content may call by name (event lists, animation events), with no argument or one.
#pragma once

#include <functional>
#include <string>
#include <typeindex>

#include "engine/core/Result.h"
#include "engine/reflect/MethodArgument.h"

namespace engine {

class TypeInfo;

class MethodInfo {
public:
    // Gets the object (of the owner type) and an argument of the declared kind; fails on a wrong object type.
    using Invoker = std::function<Result<void>(void* self, const MethodArgument& argument)>;

    MethodInfo(const TypeInfo& owner, std::string name, ArgumentKind argument, std::type_index argumentType,
               Invoker invoker);

    const std::string& name() const { return name_; }
    const TypeInfo& owner() const { return *owner_; }
    ArgumentKind argument() const { return argument_; }
    // The object or asset type an Object/Asset argument must be (typeid(void) for the other kinds).
    std::type_index argumentType() const { return argumentType_; }

    // `self` points at an instance of the owner type. A wrong argument kind is an error naming both kinds.
    Result<void> Invoke(void* self, const MethodArgument& argument) const;

private:
    const TypeInfo* owner_;
    std::string name_;
    ArgumentKind argument_;
    std::type_index argumentType_;
    Invoker invoker_;
};

}  // namespace engine
