// The screen the game draws to: size in pixels and density. Headless runs use a phone-like portrait screen.
#pragma once

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetResolution(int width, int height, float dpi = 420.0f);
    static void ResetForTests();
};

}  // namespace engine
