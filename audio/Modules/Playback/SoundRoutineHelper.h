// The one persistent host of the playback engine's deferred work (queues, delays, fades), made on first use.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentSlot.h"

namespace vexa {

class SoundRoutineHelper : public engine::Component {
public:
    // Never null: a process-wide host, made again when the last one was destroyed.
    static SoundRoutineHelper& Instance();
    // The host when one exists, without making one.
    static SoundRoutineHelper* Existing() { return _instance.Get(); }
    static void ResetForTests();

private:
    static inline engine::ComponentSlot<SoundRoutineHelper> _instance;
};

}  // namespace vexa
