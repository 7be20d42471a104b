// The kit's log: the game-server client's four formatted levels (given already formatted) and three message forms
// with an optional object the message concerns. The kit itself only calls Error, without an object.
#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace vexa {

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void DebugFormat(std::string_view text) = 0;
    virtual void ErrorFormat(std::string_view text) = 0;
    virtual void InfoFormat(std::string_view text) = 0;
    virtual void WarnFormat(std::string_view text) = 0;

    virtual void Info(std::string_view message, const engine::Object* context = nullptr) = 0;
    virtual void Warning(std::string_view message, const engine::Object* context = nullptr) = 0;
    virtual void Error(std::string_view message, const engine::Object* context = nullptr) = 0;
};

}  // namespace vexa
