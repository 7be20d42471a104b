// `UIStatLevelCell`: one level of a stat level panel: the level's icon, reached or not, the walked and the remaining
// bar to the next level and the mark on the player's level. Each stat's cell names its parts and picks its icons.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "game/core/config/SpriteRef.h"

namespace vexa {

class PlayerStatsIconDatabase;

class UIStatLevelCell : public engine::Component {
public:
    virtual void Init(int level, int playerLevel, int maxLevels);

    int level() const { return _level; }
    const SpriteRef& portraitSprite() const { return _portraitSprite; }
    bool unlockedShown() const { return Shown(_unlocked); }
    bool lockedShown() const { return Shown(_locked); }
    bool barShown() const { return Shown(_bar); }
    bool activeBarShown() const { return Shown(_activeBar); }
    bool markShown() const { return Shown(_mark); }

    static void Reflect(engine::TypeBuilder<UIStatLevelCell>& t);

protected:
    virtual SpriteRef LevelIcon(const PlayerStatsIconDatabase& icons, int level) const = 0;
    static bool Shown(const engine::Ref<engine::SceneObject>& part);

    engine::Ref<engine::Image> _portrait;
    engine::Ref<engine::SceneObject> _bar;
    engine::Ref<engine::SceneObject> _activeBar;
    engine::Ref<engine::SceneObject> _unlocked;
    engine::Ref<engine::SceneObject> _locked;
    engine::Ref<engine::SceneObject> _mark;

private:
    int _level = 0;
    SpriteRef _portraitSprite;
};

}  // namespace vexa
