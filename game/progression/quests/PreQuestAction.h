// `PreQuestAction`: something a quest may do to the world before it starts, authored inline. No quest carries one
// yet, so nothing applies them.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class PreQuestAction {
public:
    virtual ~PreQuestAction() = default;
    virtual void Apply() = 0;

    static void Reflect(engine::TypeBuilder<PreQuestAction>& t);
};

}  // namespace vexa
