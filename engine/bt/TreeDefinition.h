// A tree file (trees/PATH.json) read and checked once per process; each tree component builds its own instance of
// it. The format:
//   {"variables": [{"name": "target", "type": "Object"}, {"name": "delay", "type": "Float", "value": 2}],
//    "root": {"kind": "Sequence", "name": "main", "children": [
//        {"kind": "Repeater", "count": 3, "child": {"kind": "SomeTask", "inputs": {"seconds": {"var": "delay"}}}},
//        {"kind": "Inverter", "child": {"kind": "OtherTask", "inputs": {"time": {"global": "g_Timer"}},
//                                        "fields": {"interval": 1.5}}}]}}
// Kinds: Sequence, Selector, Parallel (with "children"), Inverter and Repeater ("count" or "forever": true,
// "endOnFailure"; with "child"), and every registered task kind. An input takes a literal, {"var": NAME} (a
// variable of the tree) or {"global": NAME}.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/bt/TreeBuilder.h"
#include "engine/core/Result.h"

namespace engine::bt {

class TreeDefinition {
public:
    // Read, checked and kept; a file that fails is read again on the next call. Errors name the file and the node.
    static Result<const TreeDefinition*> Load(const std::string& contentPath);
    // A check of text as if it were the file at `contentPath`.
    static Result<TreeDefinition> Parse(const std::string& text, const std::string& contentPath);

    const std::string& path() const { return path_; }
    // A new instance for `owner`: can fail only when a global it binds has meanwhile been made with another type.
    Result<TreeInstance> Instantiate(BehaviorTree& owner) const;

    static void ResetForTests();

private:
    static Result<TreeDefinition> FromJson(nlohmann::json doc, const std::string& contentPath);
    std::string path_;
    nlohmann::json doc_;
    mutable std::size_t instanceBytes_ = 0;  // the arena the last instance took
};

}  // namespace engine::bt
