// The bridge to the phone's own classes, as the game calls them: static fields and calls of named classes, fields
// and calls of native objects, and the view the game is drawn in. Main thread only.
#pragma once

#include <string>

#include "platform/NativeTypes.h"

namespace platform {

class INativeBridge {
public:
    virtual ~INativeBridge() = default;
    // Every operation answers monostate for an unknown class, member or object.
    virtual NativeValue GetStatic(const std::string& className, const std::string& field) = 0;
    virtual NativeValue CallStatic(const std::string& className, const std::string& method, const NativeArgs& args) = 0;
    virtual NativeValue Get(const NativeObjectId& object, const std::string& field) = 0;
    virtual NativeValue Call(const NativeObjectId& object, const std::string& method, const NativeArgs& args) = 0;
    // The view of the player in the current activity (an object), or monostate when there is none yet.
    virtual NativeValue PlayerView() = 0;
};

}  // namespace platform
