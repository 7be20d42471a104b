// The variables every tree shares ("g_Timer", "g_Player"): made by the first tree that binds the name or by the
// first write from code, whichever comes first, with that one's type.
#pragma once

#include <memory>
#include <string>

#include "engine/bt/Variable.h"

namespace engine::bt {

class GlobalVariables {
public:
    static Variable* Find(const std::string& name);
    // The variable of that name, made with `type` when there is none; an existing one of a type an input of
    // `type` cannot bind to is refused with a message.
    static std::shared_ptr<Variable> Bind(const std::string& name, const VariableType& type, std::string* refusal);
    // Writes the variable, making it with the value's own type when there is none. A value its type refuses is
    // logged once and not written.
    static bool Set(const std::string& name, const VariableValue& value);
    static bool Set(const std::string& name, Object* object) { return Set(name, VariableValue(Ref<Object>(object))); }

    static void ResetForTests();
};

}  // namespace engine::bt
