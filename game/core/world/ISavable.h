// A world object whose state is kept per object in its scene's unique-objects record.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/utils/ObjectOwner.h"

namespace vexa {

class ISavable {
public:
    using Data = std::map<std::string, nlohmann::json>;
    virtual ~ISavable() = default;
    virtual std::string Uid() const = 0;
    // The object's current data, or null when it has nothing to keep.
    virtual const Data* SaveData() const = 0;
    // The stored data, or null for an object never stored.
    virtual void RestoreData(const Data* data) = 0;
    virtual bool DataRestored() const = 0;
    virtual void SetDataRestored(bool restored) = 0;
    virtual vexa::ObjectOwner ObjectOwner() const = 0;
};

}  // namespace vexa
