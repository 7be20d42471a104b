/*
 * Makes LocalizationData known to the engine's reflection by name and ties each of its text
 * members to a field name.
 */
#include "publishing/LocalizationData.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<LocalizationData> registrar("LocalizationData");
}  // namespace

void LocalizationData::Reflect(engine::TypeBuilder<LocalizationData>& t) {
    // The compiler does not check the quoted names against the members, so a further language
    // needs both a member and a line here.
    t.Field("code", &LocalizationData::code);
    t.Field("ar", &LocalizationData::ar);
    t.Field("de", &LocalizationData::de);
    t.Field("en", &LocalizationData::en);
    t.Field("fr", &LocalizationData::fr);
    t.Field("hi", &LocalizationData::hi);
    t.Field("it", &LocalizationData::it);
    t.Field("jp", &LocalizationData::jp);
    t.Field("ko", &LocalizationData::ko);
    t.Field("pt", &LocalizationData::pt);
    t.Field("ru", &LocalizationData::ru);
    t.Field("sp", &LocalizationData::sp);
    t.Field("tr", &LocalizationData::tr);
    t.Field("zh", &LocalizationData::zh);
}

}  // namespace vexa
