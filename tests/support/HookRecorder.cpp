/*
 * Holds the one journal that all recorders in the process append to, in call order.
 */
#include "tests/support/HookRecorder.h"

namespace vexa::test {

std::vector<std::string>& HookJournal() {
    static std::vector<std::string> journal;
    return journal;
}

std::vector<std::string> TakeJournal() {
    auto out = std::move(HookJournal());
    // A moved-from vector has no specified content, so it is emptied explicitly.
    HookJournal().clear();
    return out;
}

}  // namespace vexa::test
