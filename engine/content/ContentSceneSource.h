// Scene content from scenes/NAME.json: read and checked when a load starts, built when it activates.
#pragma once

#include "engine/core/Scene.h"

namespace engine {

class ContentSceneSource : public ISceneSource {
public:
    std::unique_ptr<IPreparedScene> Prepare(const std::string& name, std::string& error) override;
    static std::string FileOf(const std::string& sceneName) { return "scenes/" + sceneName + ".json"; }
};

}  // namespace engine
