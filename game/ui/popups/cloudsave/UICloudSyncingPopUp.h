// Shown while a cloud operation runs.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/ui/Popup.h"

namespace vexa {

class UICloudSyncingPopUp : public Popup {
public:
    static void Reflect(engine::TypeBuilder<UICloudSyncingPopUp>& t);
};

}  // namespace vexa
