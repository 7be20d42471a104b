/*
 * Keeps the one keyboard in a service slot, which Set fills and ResetForTests clears, and
 * registers that reset with the process state.
 */
#include "framework/utils/Keyboard.h"

#include "engine/core/ProcessState.h"
#include "platform/ServiceSlot.h"

namespace vexa {
namespace {

class HeadlessKeyboard final : public IKeyboard {
public:
    bool GetKey(std::string_view) const override { return false; }
    bool GetKeyDown(std::string_view) const override { return false; }
};

// constinit has the slot set up at compile time, before the code of another static object can ask
// for the keyboard.
constinit platform::ServiceSlot<IKeyboard, HeadlessKeyboard> slot;

const engine::ProcessReset reset{[] { Keyboard::ResetForTests(); }};

}  // namespace

const IKeyboard& Keyboard::Instance() {
    return slot.Get();
}

void Keyboard::Set(std::shared_ptr<IKeyboard> keyboard) {
    slot.Install(std::move(keyboard));
}

void Keyboard::ResetForTests() {
    slot.Reset();
}

}  // namespace vexa
