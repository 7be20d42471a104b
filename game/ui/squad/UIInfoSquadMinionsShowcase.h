// `UIInfoSquadMinionsShowcase`: the squad page's view of every minion slot, each lit when its type is unlocked.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/types/AgentType.h"
#include "game/ui/squad/UIInfoSquadMinionShowcase.h"

namespace vexa {

class UIInfoSquadMinionsShowcase : public engine::Component {
public:
    void Construct(const std::vector<AgentType>& unlockedTypes);
    void SetActive(bool active);

    const std::map<AgentType, engine::Ref<UIInfoSquadMinionShowcase>>& minions() const { return _minions; }

    static void Reflect(engine::TypeBuilder<UIInfoSquadMinionsShowcase>& t);

private:
    std::map<AgentType, engine::Ref<UIInfoSquadMinionShowcase>> _minions;
};

}  // namespace vexa
