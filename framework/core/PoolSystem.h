// Recycles short-lived scene objects: one pool per template (keyed by the template's scene object), made on its first
// spawn; returned instances wait inactive under the pool system and are reused last in, first out.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/core/IPoolable.h"

namespace vexa {

class PoolSystem : public engine::Component {
public:
    class GenericPool {
    public:
        virtual ~GenericPool() = default;
        // Returns every handed-out instance.
        virtual void ResetPool() = 0;
        // Destroys the waiting instances whose expiry has passed.
        virtual void CleanPool() = 0;
    };

    template <class T>
    class Pool : public GenericPool {
    public:
        static constexpr float DESTROY_DELAY = 20.0f;

        Pool(T& templateComponent, engine::Transform& holder) : _template(&templateComponent), _poolHolder(&holder) {}

        void Grow(int count) {
            T* original = _template.Get();
            engine::Transform* holder = _poolHolder.Get();
            if (original == nullptr || holder == nullptr) return;
            for (int i = 0; i < count; ++i) {
                T* copy = engine::Instantiate(*original, holder);
                if (copy == nullptr) return;
                copy->sceneObject().SetActive(false);
                inactiveObjects.emplace_back(engine::Ref<T>(copy), Expiry());
            }
        }

        T* GetObject(int sizeIncreaseStep) {
            for (;;) {
                if (inactiveObjects.empty()) {
                    const size_t before = inactiveObjects.size();
                    Grow(std::max(sizeIncreaseStep, 1));
                    if (inactiveObjects.size() == before) return nullptr;  // the template is gone
                    continue;
                }
                T* instance = inactiveObjects.back().first.Get();
                inactiveObjects.pop_back();
                if (instance == nullptr) continue;  // destroyed by a scene unload or other code
                instance->sceneObject().SetActive(true);
                activeObjects.emplace_back(instance);
                if (IPoolable* p = Poolable(*instance)) p->OnSpawn();
                return instance;
            }
        }

        bool Return(T& instance) {
            for (auto it = activeObjects.rbegin(); it != activeObjects.rend(); ++it) {
                if (it->Get() != &instance) continue;
                activeObjects.erase(std::next(it).base());
                PutBack(instance);
                return true;
            }
            return false;  // not handed out by this pool (or returned already)
        }

        void ResetPool() override {
            while (!activeObjects.empty()) {
                engine::Ref<T> last = activeObjects.back();
                activeObjects.pop_back();
                if (T* instance = last.Get()) PutBack(*instance);
            }
        }

        void CleanPool() override {
            const double now = engine::Time::time();
            for (size_t i = inactiveObjects.size(); i-- > 0;) {
                T* instance = inactiveObjects[i].first.Get();
                if (instance == nullptr) {
                    inactiveObjects.erase(inactiveObjects.begin() + static_cast<std::ptrdiff_t>(i));
                } else if (inactiveObjects[i].second < now) {
                    inactiveObjects.erase(inactiveObjects.begin() + static_cast<std::ptrdiff_t>(i));
                    engine::Object::Destroy(&instance->sceneObject());
                }
            }
        }

        std::vector<engine::Ref<T>> activeObjects;
        std::vector<std::pair<engine::Ref<T>, double>> inactiveObjects;

    private:
        static double Expiry() { return engine::Time::time() + DESTROY_DELAY; }
        static IPoolable* Poolable(T& instance) {
            for (auto& c : instance.sceneObject().components()) {
                if (auto* p = dynamic_cast<IPoolable*>(c.get())) return p;
            }
            return nullptr;
        }
        void PutBack(T& instance) {
            inactiveObjects.emplace_back(engine::Ref<T>(&instance), Expiry());
            if (engine::Transform* holder = _poolHolder.Get()) instance.transform().SetParent(holder);
            instance.sceneObject().SetActive(false);
            if (IPoolable* p = Poolable(instance)) p->OnReturn();
        }

        engine::Ref<T> _template;
        engine::Ref<engine::Transform> _poolHolder;
    };

    // An active instance of the template, taken from its pool (made with `sizeInitial` instances on first use and
    // grown by `sizeIncreaseStep` when empty). Null when the template was first spawned as another type.
    template <class T>
    T* Spawn(T* templateComponent, int sizeInitial, int sizeIncreaseStep) {
        if (templateComponent == nullptr) return nullptr;
        ValidatePool(templateComponent, sizeInitial);
        Pool<T>* pool = GetPool<T>(&templateComponent->sceneObject());
        return pool != nullptr ? pool->GetObject(sizeIncreaseStep) : nullptr;
    }
    // The same for a template asset whose root carries a T.
    template <class T>
    T* Spawn(const engine::Template& original, int sizeInitial, int sizeIncreaseStep) {
        engine::SceneObject* root = original.root();
        return root != nullptr ? Spawn(root->GetComponent<T>(), sizeInitial, sizeIncreaseStep) : nullptr;
    }

    // A second return of the same instance, or a return to another template's pool, does nothing.
    template <class T>
    void Return(T* templateComponent, T* instance) {
        if (templateComponent == nullptr || instance == nullptr) return;
        if (Pool<T>* pool = GetPool<T>(&templateComponent->sceneObject())) pool->Return(*instance);
    }
    template <class T>
    void ReturnObjectToPool(T* templateComponent, T* instance) {
        Return(templateComponent, instance);
    }

    template <class T>
    void ValidatePool(T* templateComponent, int sizeInitial) {
        const Key key = KeyOf(&templateComponent->sceneObject());
        if (_pools.contains(key)) return;
        auto pool = std::make_unique<Pool<T>>(*templateComponent, transform());
        Pool<T>* raw = pool.get();
        _pools.emplace(key, std::move(pool));
        raw->Grow(sizeInitial);
    }

    // Null when the template has no pool, or a pool of another component type.
    template <class T>
    Pool<T>* GetPool(engine::SceneObject* templateObject) {
        auto it = _pools.find(KeyOf(templateObject));
        return it != _pools.end() ? dynamic_cast<Pool<T>*>(it->second.get()) : nullptr;
    }
    template <class T>
    Pool<T>& GetPoolUnsafe(engine::SceneObject* templateObject) {
        return *GetPool<T>(templateObject);
    }

    void ResetPool(engine::SceneObject* templateObject);
    void CleanPool(engine::SceneObject* templateObject);
    void ResetPools();
    void CleanPools();

private:
    // By handle: a destroyed template never matches a new object that took its memory.
    using Key = std::pair<std::uint32_t, std::uint32_t>;
    static Key KeyOf(const engine::SceneObject* o) {
        return o != nullptr ? Key{o->handle().slot, o->handle().generation} : Key{0, 0};
    }

    std::map<Key, std::unique_ptr<GenericPool>> _pools;
};

}  // namespace vexa
