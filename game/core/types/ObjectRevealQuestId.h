// `ObjectRevealQuestId`: the scene objects a quest camera reveal can show; fixed because content relies on them.
#pragma once

namespace vexa {

enum class ObjectRevealQuestId : int {
    LavaPit = 0,
};

}  // namespace vexa
