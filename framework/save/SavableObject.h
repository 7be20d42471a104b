// The save store's record: a preference key, the record's registered class and the data object it owns.
#pragma once

#include <string>

#include "framework/save/ISave.h"

namespace vexa {

class SavableObject final : public ISave {
public:
    SavableObject(const engine::TypeInfo& type, std::string key, bool isOnDemand);

    const std::string& Key() const override { return _key; }
    bool IsOnDemand() const override { return _isOnDemand; }
    const engine::TypeInfo& SaveType() const override { return *_saveType; }
    void OnLoaded(engine::InstancePtr data) override;
    void* RawData() const override { return _data.get(); }

private:
    std::string _key;
    bool _isOnDemand;
    const engine::TypeInfo* _saveType;
    engine::InstancePtr _data;
};

}  // namespace vexa
