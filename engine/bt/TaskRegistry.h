// Task kinds by the name tree files give them, each with its factory, its variable inputs and its plain fields.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/bt/Variable.h"

namespace engine::bt {

class Task;

struct TaskInput {
    std::string name;
    const VariableType& (*type)();
    std::function<void(Task&, std::shared_ptr<Variable>)> bind;
};

struct TaskField {
    std::string name;
    ValueKind kind;
    std::function<void(Task&, const VariableValue&)> set;
};

struct TaskKind {
    std::string name;
    std::function<std::unique_ptr<Task>()> create;
    std::vector<TaskInput> inputs;
    std::vector<TaskField> fields;

    const TaskInput* FindInput(const std::string& input) const;
    const TaskField* FindField(const std::string& field) const;
};

class TaskRegistry {
public:
    // A second kind of one name is refused with an error; the first stays.
    static void Add(TaskKind kind);
    static const TaskKind* Find(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace engine::bt
