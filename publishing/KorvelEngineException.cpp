/*
 * Registers the exception record for reflection and binds its members to the keys under which
 * KorvelDebug's JSON context carries them.
 */
#include "publishing/KorvelEngineException.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<KorvelEngineException> registrar("KorvelEngineException");
}  // namespace

void KorvelEngineException::Reflect(engine::TypeBuilder<KorvelEngineException>& t) {
    t.Field("scene", &KorvelEngineException::scene);
    t.Field("exception", &KorvelEngineException::exception);
    t.Field("stackTrace", &KorvelEngineException::stackTrace);
}

}  // namespace vexa
