#include <cstdio>

#include "engine/core/Engine.h"

int main() {
    engine::Engine::Get().TickFrames(1);
    std::puts("vexa");
    return 0;
}
