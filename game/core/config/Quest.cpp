#include "game/core/config/Quest.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void Quest::Reflect(engine::TypeBuilder<Quest>& t) {
    t.Field("_id", &Quest::_id)
        .Field("_canExpire", &Quest::_canExpire)
        .Field("_healPlayerOnComplete", &Quest::_healPlayerOnComplete);
}

namespace {
const engine::TypeRegistrar<Quest> registrar("Quest");
}

}  // namespace vexa
