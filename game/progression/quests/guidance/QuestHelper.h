// Marks the current quest's targets with markers taken from a pool, each a child of its target so that it moves
// with it; the pointer and floating-arrow guides are its two kinds.
#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/core/PoolSystem.h"

namespace vexa {

class QuestProcessor;

class QuestHelper : public engine::Component {
public:
    // Nothing for a complete quest; otherwise one marker per target, after those an earlier Show left.
    void Show(QuestProcessor& processor);
    // Every marker back to the pool.
    void Stop();

    // The markers now shown, in spawn order; a marker that went with its destroyed or unloaded target is left out.
    std::vector<engine::Transform*> HelperObjects() const;

    template <class T>
    static void ReflectFields(engine::TypeBuilder<T>& t) {
        t.Field("pool", &QuestHelper::pool).Field("helperObjectTemplate", &QuestHelper::helperObjectTemplate);
    }

    engine::Ref<PoolSystem> pool;
    engine::Ref<engine::Template> helperObjectTemplate;

protected:
    // Each new marker once it sits on its target.
    virtual void OnMarkerShown(engine::Transform&) {}
    // Live markers only.
    template <class F>
    void ForEachMarker(F&& f) const {
        for (const auto& ref : helperObjects) {
            if (engine::Transform* marker = ref.Get()) f(*marker);
        }
    }

private:
    engine::Transform* TemplateRoot() const;

    // A marker is a child of its target: destroying or unloading the target takes the marker with it.
    std::vector<engine::Ref<engine::Transform>> helperObjects;
};

}  // namespace vexa
