// `CloudSystemSave` (key "CLOUD_SYSTEM_SAVE"): no fields; its text is {}. Registered so that the store's
// completeness check over the cloud copy's classes includes it; the cloud upload skips it.
#pragma once

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class CloudSystemSave {
public:
    bool operator==(const CloudSystemSave&) const = default;
    static void Reflect(engine::TypeBuilder<CloudSystemSave>& t);
};

}  // namespace vexa
