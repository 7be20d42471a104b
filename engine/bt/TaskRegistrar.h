// Registers a task kind under a name from a namespace-scope object, the way components register for reflection:
//   const engine::bt::TaskRegistrar<AgentWait> registrar("AgentWait");
// with an optional `static void Reflect(engine::bt::TaskBuilder<AgentWait>& t)` that names its inputs and fields.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/bt/SharedVariable.h"
#include "engine/bt/Task.h"
#include "engine/bt/TaskRegistry.h"

namespace engine::bt {

template <class T>
class TaskBuilder {
public:
    explicit TaskBuilder(TaskKind& kind) : kind_(kind) {}

    // A variable input: bound by the tree file to a tree or global variable, or given a literal value.
    template <class V, class C>
    requires std::is_base_of_v<C, T> TaskBuilder& Input(std::string name, SharedVariable<V> C::*member) {
        kind_.inputs.push_back(TaskInput{std::move(name), &SharedVariable<V>::Type,
                                         [member](Task& task, std::shared_ptr<Variable> variable) {
                                             (static_cast<T&>(task).*member).Bind(std::move(variable));
                                         }});
        return *this;
    }

    // A plain field the tree file may set to a literal.
    template <class V, class C>
    requires std::is_base_of_v<C, T> TaskBuilder& Field(std::string name, V C::*member) {
        kind_.fields.push_back(TaskField{std::move(name), VariableTraits<V>::Type().kind,
                                         [member](Task& task, const VariableValue& value) {
                                             static_cast<T&>(task).*member = VariableTraits<V>::FromValue(value);
                                         }});
        return *this;
    }

private:
    TaskKind& kind_;
};

template <class T>
class TaskRegistrar {
public:
    explicit TaskRegistrar(std::string name) {
        static_assert(std::is_base_of_v<Task, T>, "a task kind derives from engine::bt::Task");
        TaskKind kind;
        kind.name = std::move(name);
        kind.create = [] { return std::make_unique<T>(); };
        TaskBuilder<T> builder(kind);
        if constexpr (requires { T::Reflect(builder); }) T::Reflect(builder);
        TaskRegistry::Add(std::move(kind));
    }
};

}  // namespace engine::bt
