// The object list of a scene or template file, read and checked before anything is built from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/ui/UiTypes.h"

namespace engine {

struct ComponentSpec {
    std::string type;
    bool enabled = true;
    nlohmann::json fields = nlohmann::json::object();
};

struct ObjectSpec {
    int id = 0;
    std::string name;
    std::optional<int> parent;
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    Vector3 position{0.0f};
    Vector3 rotation{0.0f};  // Euler degrees
    Vector3 scale{1.0f};
    // "rect": {"anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y], "anchoredPosition": [x, y],
    // "sizeDelta": [x, y]} makes the transform an interface rect (members left out keep the rect defaults); the
    // position's x and y then follow from it.
    std::optional<RectValues> rect;
    std::vector<ComponentSpec> components;
};

struct SceneDocument {
    std::string file;  // the content path, for messages
    std::vector<ObjectSpec> objects;

    // Reads "objects" and checks ids, parents (no cycles), layers and the shape of every member.
    static Result<SceneDocument> Parse(const std::string& text, const std::string& file);
    static Result<SceneDocument> FromJson(const nlohmann::json& doc, const std::string& file);
    // As above, taking the components' fields out of `doc` rather than copying them.
    static Result<SceneDocument> FromJson(nlohmann::json&& doc, const std::string& file);
    static Result<SceneDocument> Load(const std::string& contentPath);

    const ObjectSpec* Find(int id) const;
    // "scenes/x.json, object 7 (Door)": the start of every message about an object.
    std::string Where(const ObjectSpec& o) const;
};

// Reads a whole content file as JSON; comments are allowed.
Result<nlohmann::json> ReadContentJson(const std::string& contentPath);
Result<nlohmann::json> ParseContentJson(const std::string& text, const std::string& file);

}  // namespace engine
