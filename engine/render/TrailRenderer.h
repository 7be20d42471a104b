// Draws a fading trail behind a moving object. Headless: it keeps whether it emits and how often it was cleared, so
// the game and its tests can read what a drawn trail would show.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    bool emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    // Drops the trail drawn so far.
    void Clear() { ++clearCount_; }
    int clearCount() const { return clearCount_; }

    static void Reflect(TypeBuilder<TrailRenderer>& t);

private:
    bool emitting_ = true;
    int clearCount_ = 0;
};

}  // namespace engine
