// A character's name, picture and the picture sequences it shows at random, remembering the last one drawn so its
// sound can be played with it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Sprite.h"
#include "game/core/world/RandomVisuals.h"

namespace vexa {

class RandomVisualDialogueData : public engine::DataAsset {
public:
    engine::Sprite* CharacterSprite() const { return _characterSprite.Get(); }
    const std::string& CharacterName() const { return _characterName; }
    // The drawn sequence, or null (and nothing remembered) when none can be drawn.
    const std::vector<engine::Ref<engine::Sprite>>* GetRandomDialogue();
    vexa::SoundEffect* GetLastSelectedSoundEffect() const { return _lastSelected.SoundEffect(); }

    std::vector<RandomVisuals>& visuals() { return _randomVisualData; }

    static void Reflect(engine::TypeBuilder<RandomVisualDialogueData>& t);

private:
    engine::Ref<engine::Sprite> _characterSprite;
    std::string _characterName;
    std::vector<RandomVisuals> _randomVisualData;
    RandomVisuals _lastSelected;
};

}  // namespace vexa
