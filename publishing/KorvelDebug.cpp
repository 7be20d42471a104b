/*
 * Collects logged exceptions as records of scene, message and stack trace and forwards them as
 * analytics events. Register attaches LogCallback to the engine's log; the callback moves its work
 * to the main thread, trims the record, skips duplicates and, once the batch interval has passed,
 * lets SendList hand the list to KorvelManager::SendEvent. No timer drives this: a record that is
 * only listed waits for a later exception to carry it out.
 */
#include "publishing/KorvelDebug.h"

#include <algorithm>

#include "engine/core/MainThread.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/json/PlainJson.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelRemoteConfig.h"

namespace vexa {
namespace {

struct State {
    // Starts at 0, so the first batch needs an engine time above 5: an exception at 3 s is only
    // listed, one at 7 s sends both, and the next batch needs a time past 12 s.
    double lastEventTimestamp = 0.0;
    std::vector<KorvelEngineException> exceptionList;
    int listener = 0;
    // Set while a batch goes out, so whatever the sending logs cannot come back in as another exception.
    bool sending = false;
};

State& S() {
    static State state;
    return state;
}

const engine::ProcessReset reset{[] { KorvelDebug::ResetForTests(); }};

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte letter counts
// once.
std::size_t Characters(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The first `count` characters, never half of one.
std::string Prefix(std::string_view text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        // Cuts just before the character that would exceed the count: for "aé" and 1 the result is
        // "a", without the first byte of the second letter.
        if (starts && characters++ == count) return std::string(text.substr(0, i));
    }
    return std::string(text);
}

}  // namespace

void KorvelDebug::LogCallback(std::string_view condition, std::string_view stackTrace, engine::LogType type) {
    if (type != engine::LogType::Exception) return;
    // The list belongs to the main thread: an exception logged elsewhere joins it at the next frame.
    if (!engine::MainThread::IsMainThread()) {
        // Owned copies, because the views may no longer be valid when the post runs. The scene
        // recorded is then the one active at that later moment.
        engine::MainThread::Post([message = std::string(condition), trace = std::string(stackTrace)] {
            LogCallback(message, trace, engine::LogType::Exception);
        });
        return;
    }
    State& s = S();
    if (s.sending) return;
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    KorvelEngineException record;
    record.scene = active != nullptr ? active->name() : "";
    const std::size_t sceneLength = Characters(record.scene);
    const std::size_t messageLength = Characters(condition);
    if (sceneLength + messageLength + Characters(stackTrace) > MaxRecordCharacters) {
        // The scene is kept whole, then the message, and the trace takes what is left. Scene 10,
        // message 8000 and trace 2000 leave room 8990, so the trace is cut to 990; a message of
        // 9500 is cut to 8990 and the trace stays empty.
        const std::size_t room = MaxRecordCharacters > sceneLength ? MaxRecordCharacters - sceneLength : 0;
        if (room <= messageLength) {
            record.exception = Prefix(condition, room);
        } else {
            record.exception = std::string(condition);
            record.stackTrace = Prefix(stackTrace, room - messageLength);
        }
    } else {
        record.exception = std::string(condition);
        record.stackTrace = std::string(stackTrace);
    }
    if (std::find(s.exceptionList.begin(), s.exceptionList.end(), record) == s.exceptionList.end())
        s.exceptionList.push_back(std::move(record));

    const double now = engine::Time::unscaledTime();
    if (now - s.lastEventTimestamp <= BatchSeconds) return;
    s.lastEventTimestamp = now;
    SendList();
}

void KorvelDebug::SendList() {
    State& s = S();
    // LogCallback returns early while this is set, which also keeps the list from changing under
    // the loop below.
    s.sending = true;
    for (const KorvelEngineException& record : s.exceptionList) {
        // A custom event: the configuration can turn these off.
        if (KorvelRemoteConfig::remoteJsonConfig().internals.events_disable_custom) continue;
        engine::Result<std::string> context = engine::PlainJson::ToJson(record);
        if (!context) {
            // An error, never an exception: that would come straight back here.
            engine::Log::Error("[Korvel] an exception event could not be written: " + context.error().message);
            continue;
        }
        KorvelManager::SendEvent(ExceptionEventName, *context);
    }
    // Records that were switched off or could not be written are dropped here too, not kept for
    // another try.
    s.exceptionList.clear();
    s.sending = false;
}

void KorvelDebug::Register() {
    if (S().listener != 0) return;
    S().listener = engine::Log::AddListener(&KorvelDebug::LogCallback);
}

void KorvelDebug::Unregister() {
    if (S().listener == 0) return;
    engine::Log::RemoveListener(S().listener);
    S().listener = 0;
}

const std::vector<KorvelEngineException>& KorvelDebug::exceptionList() {
    return S().exceptionList;
}

void KorvelDebug::ResetForTests() {
    // Must come before the state is replaced, which would lose the listener's id and leave the
    // callback attached.
    Unregister();
    S() = State{};
}

}  // namespace vexa
