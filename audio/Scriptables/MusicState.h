// A layered music state: layers started together on the audio clock and kept in step, one audible at a time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class MusicSubState;

class MusicState : public engine::DataAsset {
public:
    MusicState();
    ~MusicState() override;

    std::string stateName;
    std::vector<engine::Ref<MusicSubState>> subStates;

    // The first layer whose asset name (not its sub-state name) is `layerName`; -1 for none or an empty name.
    int GetSubStateIndex(const std::string& layerName) const;

    static void Reflect(engine::TypeBuilder<MusicState>& t);
};

}  // namespace vexa
