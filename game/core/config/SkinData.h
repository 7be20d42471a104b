// `SkinData`: one look of the player: how it is obtained, its name and pictures, the effects and attachments put on
// the body, and the body's mesh, materials and scale. Meshes and materials are held by name until they exist.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/AchievementType.h"
#include "game/core/types/SkinType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class SkinData {
public:
    enum class ObtainingWay : int {
        Achievement = 0,  // unlocked by claiming its achievement
        Granted = 1,      // available without condition
    };

    vexa::SkinType SkinType() const { return _skinType; }
    ObtainingWay SkinObtainingWay() const { return _obtainingWay; }
    vexa::AchievementType AchievementType() const { return _achievementType; }
    bool UnlockedByDefault() const { return _unlockedByDefault; }
    const std::string& SkinName() const { return _skinName; }
    const SpriteRef& SkinIcon() const { return _skinIcon; }
    const SpriteRef& SkinBackground() const { return _skinBackground; }
    engine::Template* ParentEffect() const { return _parentEffect.Get(); }
    engine::Template* HeadEffect() const { return _headEffect.Get(); }
    engine::Template* BodyEffect() const { return _bodyEffect.Get(); }
    const std::vector<engine::Ref<engine::Template>>& NeckAttachments() const { return _neckAttachments; }
    const std::string& Mesh() const { return _mesh; }
    const std::vector<std::string>& Materials() const { return _materials; }
    float Scale() const { return _scale; }

    static void Reflect(engine::TypeBuilder<SkinData>& t);

private:
    vexa::SkinType _skinType = vexa::SkinType::Default;
    ObtainingWay _obtainingWay = ObtainingWay::Achievement;
    vexa::AchievementType _achievementType = vexa::AchievementType::Ghouls;
    bool _unlockedByDefault = false;
    std::string _skinName;
    SpriteRef _skinIcon;
    SpriteRef _skinBackground;
    engine::Ref<engine::Template> _parentEffect;
    engine::Ref<engine::Template> _headEffect;
    engine::Ref<engine::Template> _bodyEffect;
    std::vector<engine::Ref<engine::Template>> _neckAttachments;
    std::string _mesh;
    std::vector<std::string> _materials;
    float _scale = 1.0f;
};

}  // namespace vexa
