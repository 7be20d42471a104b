// `FlyingUIObject`: one pooled interface icon flying along a randomised quadratic or cubic curve in unscaled time to
// an `IResourceTarget`, scaled and spun by its batch's `FlySettings`; a `FlyTracker` reports a batch's starts and
// arrivals.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/core/IPoolable.h"
#include "framework/ui/FlySettings.h"
#include "framework/ui/IResourceTarget.h"

namespace engine {
template <class T>
class TypeBuilder;
class Sprite;
}  // namespace engine

namespace vexa {

class FlyingUIObject : public engine::Component, public IPoolable {
public:
    class FlyTracker {
    public:
        using Callback = std::function<void(FlyingUIObject&)>;
        // The icon that landed last; null when the batch had landed before the callback was added (a batch of no
        // icon has landed from the start).
        using AllCallback = std::function<void(FlyingUIObject*)>;

        FlyTracker(int amount, FlySettings flySettings);

        FlyTracker& OnStartOnce(Callback callback);
        FlyTracker& OnStart(Callback callback);
        FlyTracker& OnArrive(Callback callback);
        // Runs at once when the batch has landed already, so a completion never waits for icons that will not come.
        FlyTracker& OnArriveAll(AllCallback callback);

        // Called by the icons.
        void Start(FlyingUIObject& obj, const engine::Vector3& position);
        void Arrive(FlyingUIObject& obj, const engine::Vector3& position);

        const FlySettings& Settings() const { return settings; }
        int FlyObjectCount() const { return flyObjectCount; }
        int Started() const { return started; }
        int Arrived() const { return arrived; }

    private:
        static void Run(const std::vector<Callback>& callbacks, FlyingUIObject& obj);

        std::vector<Callback> _startCallback;
        std::vector<Callback> _startOnceCallback;
        std::vector<Callback> _arriveCallback;
        std::vector<AllCallback> _arriveAllCallback;
        int flyObjectCount = 0;
        FlySettings settings;
        int started = 0;
        int arrived = 0;
    };

    void OnSpawn() override;
    void OnReturn() override;
    virtual void Release() {}
    // The game's counter type is not known here; derived icons take it as a component.
    virtual void Release(engine::Component* currDisplay) { (void)currDisplay; }

    // Must precede Fly; `index` is the icon's place in its batch.
    void Init(int index, std::shared_ptr<FlyTracker> flyTracker);
    void SetIconSprite(engine::Sprite* sprite);
    // From the interface-space point `from` to `target`, followed while it lives; a target that is destroyed (or is
    // not an engine object) leaves the icon flying to where the target last was.
    void Fly(const engine::Vector3& from, IResourceTarget<int>& target);

    // Null before Init.
    const FlySettings* Settings() const { return _tracker != nullptr ? &_tracker->Settings() : nullptr; }
    bool arrived() const { return _arrived; }
    bool started() const { return _started; }
    float duration() const { return _duration; }
    float delay() const { return _delay; }
    // The point of the curve at path fraction `f`.
    engine::Vector3 PointAt(float f) const;

    void Update() override;

    static void Reflect(engine::TypeBuilder<FlyingUIObject>& t);

protected:
    virtual void OnStarted();
    virtual void OnArrived();

    engine::Ref<IResourceTarget<int>> _flyTarget;
    engine::Vector3 _from{0.0f};
    engine::Vector3 _to{0.0f};
    engine::Vector3 _offsetToSide{0.0f};
    engine::Vector3 _offsetToBack{0.0f};
    float _progress = 0.0f;
    bool _arrived = false;
    float _duration = 0.0f;
    float _delay = 0.0f;
    float _rotation = 0.0f;
    bool _started = false;
    std::shared_ptr<FlyTracker> _tracker;
    engine::Ref<engine::Image> _icon;

private:
    void ComputeControlPoints();
};

}  // namespace vexa
