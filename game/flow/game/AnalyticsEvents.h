// The game's analytics events, updated each frame to send what it batched. Until the analytics layer is built it
// only counts what it was asked to send, so the game manager's calls can be seen.
#pragma once

#include "framework/core/IUpdatable.h"

namespace vexa {

class AnalyticsEvents : public IUpdatable {
public:
    void GameUpdate(float) override {}

    void SendPlayerState() { ++_playerStatesSent; }
    void SendResourceState() { ++_resourceStatesSent; }
    void FlushResources() { ++_resourceFlushes; }

    int playerStatesSent() const { return _playerStatesSent; }
    int resourceStatesSent() const { return _resourceStatesSent; }
    int resourceFlushes() const { return _resourceFlushes; }

private:
    int _playerStatesSent = 0;
    int _resourceStatesSent = 0;
    int _resourceFlushes = 0;
};

}  // namespace vexa
