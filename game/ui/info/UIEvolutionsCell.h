// `UIEvolutionsCell`: one evolution level of the evolution panel, with the level's number.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Text.h"
#include "game/ui/info/UIStatLevelCell.h"

namespace vexa {

class UIEvolutionsCell : public UIStatLevelCell {
public:
    void Init(int level, int playerLevel, int maxLevels) override;
    std::string levelText() const { return _levelText.Get() != nullptr ? _levelText->text() : std::string(); }

    static void Reflect(engine::TypeBuilder<UIEvolutionsCell>& t);

protected:
    SpriteRef LevelIcon(const PlayerStatsIconDatabase& icons, int level) const override;

private:
    engine::Ref<engine::Text> _levelText;
};

}  // namespace vexa
