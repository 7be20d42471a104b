/*
 * Keeps the copied text in one process-wide string, which a registered reset empties.
 */
#include "framework/utils/Clipboard.h"

#include "engine/core/ProcessState.h"

namespace vexa {
namespace {

// Built on first use, so it is ready even during static initialisation.
std::string& Text() {
    static std::string text;
    return text;
}

const engine::ProcessReset reset{[] { Clipboard::ResetForTests(); }};

}  // namespace

void Clipboard::SetText(std::string text) {
    Text() = std::move(text);
}

const std::string& Clipboard::text() {
    return Text();
}

void Clipboard::ResetForTests() {
    Text().clear();
}

}  // namespace vexa
