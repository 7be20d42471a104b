// Messages the native side sends back to a scene object by name (a method name and one text), delivered on the main
// thread at the next inbox phase, as the phone's bridge delivers them during a frame.
#pragma once

#include <functional>
#include <string>

namespace platform {

class NativeMessages {
public:
    using Receiver = std::function<void(const std::string& method, const std::string& text)>;

    // One receiver per object name: a later one replaces the earlier. Returns the key Unregister takes.
    static int Register(const std::string& objectName, Receiver receiver);
    // Only removes the receiver this key registered, so a replaced receiver cannot remove its successor.
    static void Unregister(int key);
    // Callable from any thread. A message for a name nobody registered is dropped, logged once per name and method.
    static void Send(std::string objectName, std::string method, std::string text);
    static void ResetForTests();
};

}  // namespace platform
