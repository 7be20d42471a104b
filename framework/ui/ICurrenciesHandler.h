// The currency bar as the interface manager sees it: a settings stack (one entry per shown screen) and the counters
// flying icons head for. Implemented by a component, so that a destroyed bar reads as none.
#pragma once

#include <type_traits>
#include <typeindex>

#include "engine/core/Component.h"
#include "framework/ui/ICurrenciesSettingsProvider.h"
#include "framework/ui/IResourceTarget.h"

namespace vexa {

class ICurrenciesHandler {
public:
    virtual ~ICurrenciesHandler() = default;
    virtual void Init() = 0;
    // Puts the provider's settings on top of the bar's stack and applies them.
    virtual void Push(const ICurrenciesSettingsProvider& provider) = 0;
    // Removes the top settings and applies the next (the bar's default when the stack is empty).
    virtual void Pop() = 0;
    // The bar's node in the interface, an anchor for effects.
    virtual engine::Transform* Transform() const = 0;

    // The bar's counter of `currency` (a value of the game's currency enumeration) as a fly target of T, or none
    // when the value is not a currency or the bar has no such counter.
    template <class T, class E>
    requires std::is_enum_v<E> IResourceTarget<T>
    *GetCurrencyDisplay(E currency) const {
        return dynamic_cast<IResourceTarget<T>*>(FindCurrencyDisplay(typeid(E), static_cast<int>(currency)));
    }

    // What GetCurrencyDisplay asks of the bar (a template cannot be virtual): the counter component for a value of
    // the enumeration `enumType`, or null.
    virtual engine::Component* FindCurrencyDisplay(std::type_index enumType, int value) const = 0;
};

}  // namespace vexa
