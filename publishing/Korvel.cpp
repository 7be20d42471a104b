#include "publishing/Korvel.h"

#include "platform/NativeClass.h"

namespace vexa {

namespace {
// The native plugin's SDK class.
const char* const kSdkClass = "com.Korvel.KorvelJava";
}  // namespace

void Korvel::ShowRatePopup() {
    platform::NativeClass(kSdkClass).CallStatic("showRatePopup");
}

}  // namespace vexa
