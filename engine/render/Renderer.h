// Base of what draws an object: the material it draws with. Nothing is drawn headless; until a renderer exists the
// material is kept by name for the game and its tests to read.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

class Renderer : public Component {
public:
    const std::string& material() const { return material_; }
    void SetMaterial(std::string material) { material_ = std::move(material); }

    static void Reflect(TypeBuilder<Renderer>& t);

protected:
    Renderer() = default;

private:
    std::string material_;
};

}  // namespace engine
