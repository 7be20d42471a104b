// A record that keeps the total play time. The save store adds the whole seconds since its last accounting to every
// such record at each SaveAll; a record takes part by deriving from this and registering it as its base.
#pragma once

#include <cstdint>

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class IPlayTimeRecord {
public:
    virtual ~IPlayTimeRecord() = default;
    // Called only by the save store's SaveAll.
    virtual void AddPlayTime(std::int64_t seconds) = 0;

    bool operator==(const IPlayTimeRecord&) const = default;
    // No fields: registered so that the store can find a record's part of this type through the registry.
    static void Reflect(engine::TypeBuilder<IPlayTimeRecord>& t);
};

}  // namespace vexa
