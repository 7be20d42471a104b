// `LaserRenderer`: how a laser shows its beam (each laser holds its own, of a kind chosen in the scene), with the
// pooled impact effects at the points where its segments start and end.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/content/Template.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/core/PoolSystem.h"

namespace vexa {

class LaserRenderer {
public:
    virtual ~LaserRenderer() = default;

    virtual void DrawLaser(const std::vector<engine::Vector3>& points) = 0;
    // One impact effect at each point.
    void DrawImpactPoints(const std::vector<engine::Vector3>& points);

    // Grows `active` from the template's pool, or returns its last instances there, until it holds `required`.
    template <class T>
    void AdjustPoolSize(std::vector<engine::Ref<T>>& active, int required, T* templateComponent) {
        vexa::PoolSystem* pools = pool.Get();
        const auto wanted = static_cast<std::size_t>(std::max(required, 0));
        // Instances destroyed under the list (a scene unload) are replaced, not drawn as gaps.
        std::erase_if(active, [](const engine::Ref<T>& instance) { return instance.Get() == nullptr; });
        while (active.size() < wanted) {
            T* instance = pools != nullptr ? pools->Spawn(templateComponent, 1, 1) : nullptr;
            if (instance == nullptr) return;  // no pools or no template: nothing to show
            active.emplace_back(instance);
        }
        while (active.size() > wanted) {
            if (T* instance = active.back().Get(); instance != nullptr && pools != nullptr) {
                pools->ReturnObjectToPool(templateComponent, instance);
            }
            active.pop_back();
        }
    }
    // The component of type T on a template's root; null without one.
    template <class T>
    static T* TemplateComponent(const engine::Ref<engine::Template>& original) {
        const engine::Template* t = original.Get();
        engine::SceneObject* root = t != nullptr ? t->root() : nullptr;
        return root != nullptr ? root->GetComponent<T>() : nullptr;
    }

    const std::vector<engine::Ref<engine::ParticleSystem>>& ActiveImpactParticles() const {
        return _activeImpactParticles;
    }

    static void Reflect(engine::TypeBuilder<LaserRenderer>& t);

    engine::Ref<vexa::PoolSystem> pool;

private:
    engine::Ref<engine::Template> _impactVfxTemplate;
    std::vector<engine::Ref<engine::ParticleSystem>> _activeImpactParticles;
};

}  // namespace vexa
