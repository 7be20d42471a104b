// `SpellCastEvent`: on a caster, what happens when one of its event spells of this stage is cast (a boss's stage
// change, its defeat).
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SpellCastEvent : public engine::Component {
public:
    int Stage() const { return _stage; }
    void OnSpellCast() const { _onSpellCast.Invoke(); }

    static void Reflect(engine::TypeBuilder<SpellCastEvent>& t);

private:
    int _stage = 1;
    engine::EventList _onSpellCast;
};

}  // namespace vexa
