// Builds the nodes and variables of one tree instance from a tree file's text, checking everything on the way: the
// same walk checks a file when it is loaded (without making globals) and builds each tree component's instance.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/bt/Node.h"
#include "engine/bt/Variable.h"
#include "engine/core/Result.h"

namespace engine::bt {

struct TreeInstance {
    // Where the nodes and the tree's own variables lie (see Arena); empty for a check.
    Arena::Handle arena;
    std::unique_ptr<Node> root;
    // The tree's own variables, in the file's order.
    std::vector<std::shared_ptr<Variable>> variables;
};

class TreeBuilder {
public:
    // `owner` is null for a check: nodes are made and bound, but no global variable comes to be.
    TreeBuilder(std::string file, BehaviorTree* owner) : file_(std::move(file)), owner_(owner) {}

    Result<TreeInstance> Build(const nlohmann::json& doc);

    // A literal of the type: a number, bool, text, [x, y, z], a list of numbers, or for objects null,
    // {"asset": PATH} or {"template": PATH}.
    static Result<VariableValue> ParseLiteral(const nlohmann::json& value, const VariableType& type);

private:
    Result<std::unique_ptr<Node>> BuildNode(const nlohmann::json& spec, const std::string& path);
    Result<void> BuildTask(Node& node, const nlohmann::json& spec, const std::string& where);
    Result<std::shared_ptr<Variable>> BindInput(const nlohmann::json& value, const VariableType& type,
                                                const std::string& where);
    Result<std::unique_ptr<Node>> BuildChild(const nlohmann::json& spec, const std::string& path,
                                             const std::string& where);

    std::string file_;
    BehaviorTree* owner_;
    std::map<std::string, std::shared_ptr<Variable>> byName_;
};

}  // namespace engine::bt
