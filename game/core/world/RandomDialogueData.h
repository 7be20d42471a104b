// A character's name, picture and the lines it says at random in its speech bubble.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Sprite.h"
#include "game/core/world/RandomDialogue.h"

namespace vexa {

class RandomDialogueData : public engine::DataAsset {
public:
    static constexpr const char* NoDialogue = "...";

    engine::Sprite* CharacterSprite() const { return _characterSprite.Get(); }
    const std::string& CharacterName() const { return _characterName; }
    // "..." when no line can be drawn.
    std::string GetRandomDialogue() const;

    std::vector<RandomDialogue>& dialogues() { return _randomDialogueData; }

    static void Reflect(engine::TypeBuilder<RandomDialogueData>& t);

private:
    engine::Ref<engine::Sprite> _characterSprite;
    std::string _characterName;
    std::vector<RandomDialogue> _randomDialogueData;
};

}  // namespace vexa
