// Base of the images that show the icon of one of the player's powers at its current level (a level offset lets one
// show the next), kept up to date as the power grows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/config/SpriteRef.h"

namespace engine {
class Image;
}

namespace vexa {

class PlayerStatsIconDatabase;

class UIStatIconSwapper : public engine::Component {
public:
    void UpdateIcon();
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<UIStatIconSwapper>& t);

    engine::Ref<engine::Image> _icon;
    int _levelOffset = 0;

protected:
    virtual SpriteRef IconAt(const PlayerStatsIconDatabase& icons, int level) const = 0;
    virtual int Level() const = 0;
    // Raised each time the power grows.
    virtual engine::Event<>& Gained() const = 0;
};

}  // namespace vexa
