// The SDK's lenient reading of remote texts: each member is read on its own, so one value of the wrong kind costs
// only that value, which keeps what it held and is logged by its key.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace vexa {

class KorvelJsonSettings {
public:
    // Every member `object` carries overwrites its field of `record`; absent and null members and unknown keys
    // leave things as they are. Failures are logged as "[REMOTECONFIG] path.key: error" and never with the value,
    // since sections carry keys and tokens. `object` must be a JSON object.
    static void FillInPlace(const engine::TypeInfo& type, void* record, const nlohmann::json& object,
                            std::string_view path);

    template <class T>
    static void FillInPlace(T& record, const nlohmann::json& object, std::string_view path) {
        if (const engine::TypeInfo* type = engine::TypeRegistry::Find<T>()) FillInPlace(*type, &record, object, path);
    }
};

}  // namespace vexa
