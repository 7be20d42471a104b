/*
 * Registers the time answer with reflection, tying its single key to the 64-bit member.
 */
#include "publishing/KorvelServerTime.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<KorvelServerTime> registrar("KorvelServerTime");
}  // namespace

void KorvelServerTime::Reflect(engine::TypeBuilder<KorvelServerTime>& t) {
    t.Field("ts_int", &KorvelServerTime::ts_int);
}

}  // namespace vexa
