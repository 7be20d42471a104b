// content/build.json: the scenes of the build in index order (0 is the start-up scene) and the layer names.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

struct BuildSettings {
    std::vector<std::string> scenes;
    std::map<int, std::string> layers;

    static Result<BuildSettings> Load(const std::filesystem::path& file);
    static Result<BuildSettings> Parse(const std::string& text, const std::string& fileName);
    // Gives the engine the scene list and the layer names.
    void Apply() const;
};

}  // namespace engine
