// A data asset: content loaded once per process and shared by identity (configurations, databases).
#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

class DataAsset : public Object {
public:
    // Runs once after the asset's fields are read, so it can build its lookups.
    virtual void OnLoaded() {}
    // The content path it was loaded from ("assets/loot.json"); empty for assets made in code.
    const std::string& path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

private:
    std::string path_;
};

}  // namespace engine
