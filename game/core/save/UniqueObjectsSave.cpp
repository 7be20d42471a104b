/*
 * Copies object data into the table by uid and marks progress on each non-null capture, even when
 * the data is unchanged.
 */
#include "game/core/save/UniqueObjectsSave.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void UniqueObjectsSave::Capture(const std::string& uid, const ObjectData* data) {
    if (data == nullptr) return;
    _objects.Set(uid, *data);
    GameProgressMark::Set();
}

const UniqueObjectsSave::ObjectData* UniqueObjectsSave::GetData(const std::string& uid) const {
    auto it = _objects.objects().find(uid);
    // Points into the table: a later Capture of the same uid changes the data seen through it.
    return it != _objects.objects().end() ? &it->second : nullptr;
}

void UniqueObjectsSave::Reflect(engine::TypeBuilder<UniqueObjectsSave>& t) {
    t.Field("_objects", &UniqueObjectsSave::_objects);
}

namespace {
const engine::TypeRegistrar<UniqueObjectsSave> registrar("UniqueObjectsSave");
}

}  // namespace vexa
