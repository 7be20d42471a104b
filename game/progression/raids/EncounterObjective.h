// One objective of an encounter stage, placed under the stage: the stage starts all of its objectives together and is
// done once none is left incomplete. The raid's objective display reads it as an `IObjective`.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/progression/hunt/IObjective.h"

namespace vexa {

class EncounterObjective : public engine::Component, public IObjective {
public:
    using CompleteCallback = std::function<void()>;

    SpriteRef GetIcon() const override { return _icon; }
    bool IsCompleted() const override { return _isCompleted; }
    void SetCompleted(bool completed) { _isCompleted = completed; }

    // Gathers and hides what the objective is about; on set-up and on the fresh stages after a failure.
    virtual void SetupTargets() = 0;
    // Once per start of the stage: keeps the callback, listens, and shows the objective when asked to.
    virtual void StartObjective(CompleteCallback onComplete);
    virtual void CheckCompleted() = 0;
    virtual void SubscribeCompletionListener() = 0;
    virtual void UnsubscribeCompletionListener() = 0;

    void Setup() { SetupTargets(); }
    // Stops listening, marks it done, tells the display and then the stage.
    void CompleteObjective();
    // A camera visit to the objective, which blinks it on arrival.
    void PanCamera();
    void InvokeProgressed() { Progressed.Raise(); }

    static void Reflect(engine::TypeBuilder<EncounterObjective>& t);

private:
    CompleteCallback _onCompleteCallback;
    bool _panCameraOnStart = false;
    SpriteRef _icon;
    bool _isCompleted = false;
};

}  // namespace vexa
