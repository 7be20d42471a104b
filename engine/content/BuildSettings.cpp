/*
 * Reads the build settings from JSON and hands them to the engine. Load fetches the text and
 * passes it to Parse, which validates it and fills a new BuildSettings; Apply is a separate step,
 * so a file that fails to parse changes no engine state. Errors start with the file name.
 */
#include "engine/content/BuildSettings.h"

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonReader.h"

namespace engine {

Result<BuildSettings> BuildSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail(file.string() + ": cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), file.string());
}

Result<BuildSettings> BuildSettings::Parse(const std::string& text, const std::string& fileName) {
    Result<nlohmann::json> parsed = JsonReader::Parse(text, JsonComments::Ignore);
    if (!parsed) return Fail(fileName + ": " + parsed.error().message);
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object()) return Fail(fileName + ": the top level must be an object");
    BuildSettings out;
    auto scenes = doc.find("scenes");
    // An empty list is refused because index 0 has to exist as the start-up scene.
    if (scenes == doc.end() || !scenes->is_array() || scenes->empty()) {
        return Fail(fileName + ": \"scenes\" must be a non-empty list of scene names");
    }
    std::set<std::string> seen;
    for (size_t i = 0; i < scenes->size(); ++i) {
        const auto& s = (*scenes)[i];
        if (!s.is_string() || s.get<std::string>().empty()) {
            return Fail(fileName + ": scenes[" + std::to_string(i) + "] must be a scene name");
        }
        // insert reports false for a name already seen, so each scene has a single index.
        if (!seen.insert(s.get<std::string>()).second) {
            return Fail(fileName + ": scene \"" + s.get<std::string>() + "\" is listed twice");
        }
        // File order becomes index order: ["Menu", "Cave"] gives Menu 0 and Cave 1.
        out.scenes.push_back(s.get<std::string>());
    }
    if (auto layers = doc.find("layers"); layers != doc.end()) {
        if (!layers->is_object()) return Fail(fileName + ": \"layers\" must map layer numbers to names");
        for (auto& [key, value] : layers->items()) {
            int layer = -1;
            try {
                size_t used = 0;
                layer = std::stoi(key, &used);
                // stoi stops at the first character it cannot use: "7x" yields 7 with used = 1,
                // while the key has 2 characters, so it is refused. Text with no number, or one
                // too large for int, throws and ends as -1 as well.
                if (used != key.size()) layer = -1;
            } catch (...) {
                layer = -1;
            }
            if (layer < 0 || layer > 31) return Fail(fileName + ": layers: \"" + key + "\" is not a layer 0..31");
            if (!value.is_string()) return Fail(fileName + ": layers." + key + " must be a name");
            out.layers[layer] = value.get<std::string>();
        }
    }
    for (auto& [key, value] : doc.items()) {
        if (key != "scenes" && key != "layers" && key != "comment") {
            return Fail(fileName + ": unknown member \"" + key + "\"");
        }
    }
    return out;
}

// Sets only the layer names present in the file; a layer it leaves out gets no call here.
void BuildSettings::Apply() const {
    SceneManager::SetBuildList(scenes);
    for (auto& [layer, name] : layers)
        Layers::SetName(layer, name);
}

}  // namespace engine
