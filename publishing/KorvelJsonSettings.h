// The SDK's lenient reading of remote texts: each member is read on its own, so one value of the wrong kind costs
// only that value, which keeps what it held and is logged by its key.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace vexa {

class KorvelJsonSettings {
public:
    // Why a value just read cannot be meant, by its key; empty when it can.
    using Check = std::function<std::string(std::string_view key)>;

    // Every member `object` carries overwrites its field of `record`; absent and null members and unknown keys
    // leave things as they are. A value that does not read, or that `check` refuses, keeps what the field held;
    // each is logged as "[REMOTECONFIG] path.key: error" and never with the value, since sections carry keys and
    // tokens. `object` must be a JSON object. Returns how many values were refused.
    static int FillInPlace(const engine::TypeInfo& type, void* record, const nlohmann::json& object,
                           std::string_view path, const Check& check = {});

    template <class T>
    static int FillInPlace(T& record, const nlohmann::json& object, std::string_view path) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find<T>();
        return type != nullptr ? FillInPlace(*type, &record, object, path) : 0;
    }
};

}  // namespace vexa
