// A test pop-up in the test bed's own half-white.
#pragma once

#include "framework/ui/debug/DebugPopup.h"

namespace vexa {

class Popup1 : public DebugPopup {
public:
    static void Reflect(engine::TypeBuilder<Popup1>& t);
};

}  // namespace vexa
