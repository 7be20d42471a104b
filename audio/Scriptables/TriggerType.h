// A named identity of a kind of area or surface; compared by the asset, never by its name.
#pragma once

#include <string>

#include "engine/core/DataAsset.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class TriggerType : public engine::DataAsset {
public:
    TriggerType();
    ~TriggerType() override;

    std::string Name;

    static void Reflect(engine::TypeBuilder<TriggerType>& t);
};

}  // namespace vexa
