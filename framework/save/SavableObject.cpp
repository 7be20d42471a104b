#include "framework/save/SavableObject.h"

#include <utility>

namespace vexa {

namespace {
void KeepNothing(void*) {}
}  // namespace

SavableObject::SavableObject(const engine::TypeInfo& type, std::string key, bool isOnDemand)
    : _key(std::move(key)), _isOnDemand(isOnDemand), _saveType(&type), _data(nullptr, &KeepNothing) {}

void SavableObject::OnLoaded(engine::InstancePtr data) {
    // A type that cannot be made leaves the record empty; the store refuses such types before they get here.
    _data = data ? std::move(data) : _saveType->New();
}

}  // namespace vexa
