// Floating labels naming each sound as it starts, for listening sessions with visual debugging on.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace vexa {

class ActiveListenerManager;

class DebugManager {
public:
    explicit DebugManager(ActiveListenerManager* listenerManager) : _listenerManager(listenerManager) {}

    // A yellow label "DebugText" at `position`, gone after 2 seconds.
    void SpawnDebugText(const std::string& soundName, const engine::Vector3& position);

private:
    ActiveListenerManager* _listenerManager = nullptr;
};

}  // namespace vexa
