// Developer logging: debug, warning and error lines with an optional context object. Its assertions check nothing.
#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace vexa {

class DevLog {
public:
    static void D(std::string_view message, const engine::Object* context = nullptr);
    static void Warn(std::string_view message, const engine::Object* context = nullptr);
    static void Err(std::string_view message, const engine::Object* context = nullptr);
    static void Assert(bool, std::string_view, const engine::Object* = nullptr) {}
};

}  // namespace vexa
