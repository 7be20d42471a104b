// `FlyingCurrencyObject`: a pooled currency icon of the interface's effect pool; `Create` flies an amount of a
// currency as a batch of them from an interface point to a fly target and hands back the batch's tracker.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "framework/ui/FlyingUIObject.h"
#include "framework/ui/IResourceTarget.h"
#include "game/core/types/CurrencyType.h"

namespace engine {
template <class T>
class TypeBuilder;
class Transform;
}  // namespace engine

namespace vexa {

class FlyingCurrencyObject : public FlyingUIObject {
public:
    // `amount` icons share `value` (the last carries the rest); a value of 0 flies none. With `reserve` what the
    // icons carry goes on the wallet's reserve now and every landing icon releases its share. Never null: the
    // tracker counts the icons that could be made (none without a template or an effect pool), and a batch of none
    // has landed already, so its all-arrived callbacks run as they are added.
    static std::shared_ptr<FlyTracker> Create(CurrencyType currencyType, const std::string& settingsId,
                                              const engine::Vector3& fromUiPos, IResourceTarget<int>& target, int value,
                                              int amount, bool reserve, bool playFlySound, engine::Transform* parent);
    // The flying template of the currency when it is a flying currency icon, else null.
    static FlyingCurrencyObject* GetTemplate(CurrencyType type);

    void Fly(CurrencyType currencyType, std::shared_ptr<FlyTracker> tracker, const engine::Vector3& uiPos, int value,
             int index, IResourceTarget<int>& target);
    // Releases this icon's share from the wallet's reserve.
    void Release() override;

    int value() const { return _value; }
    CurrencyType currencyType() const { return _currencyType; }

    static void Reflect(engine::TypeBuilder<FlyingCurrencyObject>& t);

protected:
    void OnArrived() override;

private:
    int _value = 0;
    CurrencyType _currencyType = CurrencyType::Meat;
};

}  // namespace vexa
