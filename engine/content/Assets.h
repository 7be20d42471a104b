// Data assets (assets/PATH.json) and templates (templates/PATH.json), each loaded once per process and shared by
// identity; changes made at run time stay for the process, across in-process reboots. A template's objects are built
// when it is first used, so a load pays only for the templates it uses.
#pragma once

#include <memory>
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Result.h"

namespace engine {

class Template;

class Assets {
public:
    // {"type": "LootDatabase", "fields": {...}} read into a new asset of that registered type, then OnLoaded.
    static Result<DataAsset*> Load(const std::string& contentPath);
    template <class T>
    static Result<T*> Load(const std::string& contentPath) {
        auto a = Load(contentPath);
        if (!a) return tl::unexpected(a.error());
        if (auto* t = dynamic_cast<T*>(*a)) return t;
        return Fail(contentPath + ": the asset is a " + (*a)->name() + ", not the type asked for");
    }
    // A template read and checked (its shape, component types and field names, and the templates and assets it
    // names, in turn), built when its prototype is first asked for: what content references give.
    static Result<Template*> ReferTemplate(const std::string& contentPath);
    // The same, built now: a build error comes back here.
    static Result<Template*> LoadTemplate(const std::string& contentPath);

    // An asset made in code, shared under a path as if it had been loaded (tests, generated content).
    static DataAsset* Add(const std::string& contentPath, std::unique_ptr<DataAsset> asset);
    static size_t loadedCount();

    static void ResetForTests();
};

}  // namespace engine
