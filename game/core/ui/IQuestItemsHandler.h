// The gameplay panel's quest-item strip as pickups see it: where the icons of a currency without a counter on the
// currency bar fly to. The strip lives above the pickups, so it hands itself in here while it is shown.
#pragma once

#include "engine/core/ComponentSlot.h"
#include "framework/ui/IResourceTarget.h"
#include "game/core/types/CurrencyType.h"

namespace vexa {

class IQuestItemsHandler {
public:
    virtual ~IQuestItemsHandler() = default;
    // Where icons of the currency land, or none.
    virtual IResourceTarget<int>* GetQuestItemDisplay(CurrencyType type) = 0;

    // The strip shown now, or none (a destroyed one reads as none).
    static IQuestItemsHandler* Current() { return _current.Get(); }
    static void SetCurrent(IQuestItemsHandler* handler) { _current.Replace(handler); }
    static void Release(const IQuestItemsHandler* handler) { _current.Release(handler); }

private:
    static inline engine::ComponentSlot<IQuestItemsHandler> _current;
};

}  // namespace vexa
