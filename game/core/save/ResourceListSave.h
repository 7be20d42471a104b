// `ResourceListSave` (key "RESOURCE_LIST_SAVE"): whether the currency bar's resource list is expanded.
#pragma once

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class ResourceListSave {
public:
    bool IsListExpanded() const { return _isListExpanded; }
    void SetIsListExpanded(bool value) { _isListExpanded = value; }

    bool operator==(const ResourceListSave&) const = default;
    static void Reflect(engine::TypeBuilder<ResourceListSave>& t);

private:
    bool _isListExpanded = false;
};

}  // namespace vexa
