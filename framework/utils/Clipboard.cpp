#include "framework/utils/Clipboard.h"

#include "engine/core/Engine.h"

namespace vexa {
namespace {

std::string& Text() {
    static std::string text;
    return text;
}

const bool registered = (engine::ProcessState::RegisterReset([] { Clipboard::ResetForTests(); }), true);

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
