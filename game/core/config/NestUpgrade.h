// `NestUpgrade`: one reward of a nest level, authored inline in the nest configuration: its icon, label and label
// colour in the level-up view, and what claiming it does. The reward kinds derive from it.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/core/config/SpriteRef.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class NestUpgrade {
public:
    virtual ~NestUpgrade() = default;

    virtual SpriteRef GetIcon() const = 0;
    virtual std::string GetLabel() const = 0;
    virtual engine::Color GetLabelColor() const { return engine::Color::White(); }
    // The nest claims every reward of a level when it levels up.
    virtual void Claim() {}

    static void Reflect(engine::TypeBuilder<NestUpgrade>& t);
};

}  // namespace vexa
