#include "framework/utils/Keyboard.h"

#include "engine/core/ProcessState.h"

namespace vexa {
namespace {

class HeadlessKeyboard final : public IKeyboard {
public:
    bool GetKey(std::string_view) const override { return false; }
    bool GetKeyDown(std::string_view) const override { return false; }
};

std::shared_ptr<IKeyboard>& Current() {
    static std::shared_ptr<IKeyboard> keyboard = std::make_shared<HeadlessKeyboard>();
    return keyboard;
}

const engine::ProcessReset reset{[] { Keyboard::ResetForTests(); }};

}  // namespace

const IKeyboard& Keyboard::current() {
    return *Current();
}

void Keyboard::Set(std::shared_ptr<IKeyboard> keyboard) {
    Current() = keyboard != nullptr ? std::move(keyboard) : std::make_shared<HeadlessKeyboard>();
}

void Keyboard::ResetForTests() {
    Set(nullptr);
}

}  // namespace vexa
