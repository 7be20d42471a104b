/*
 * Checks the mailbox that carries native messages to receivers registered by name. Send only
 * queues, from whichever thread it is called, and the receiver runs in the inbox phase of the next
 * Tick. Registering a name again replaces its receiver.
 */
#include "platform/NativeMessages.h"

#include <string>
#include <thread>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

using platform::NativeMessages;

using NativeMessagesTest = vexa::test::EngineFixture;

TEST_F(NativeMessagesTest, AMessageReachesItsReceiverAtTheNextInboxPhaseEvenFromAnotherThread) {
    std::vector<std::string> got;
    NativeMessages::Register("[Korvel]",
                             [&](const std::string& m, const std::string& t) { got.push_back(m + "=" + t); });
    // Joining here makes sure the first message is queued before the second is sent, which fixes
    // the order expected below.
    std::thread([] { NativeMessages::Send("[Korvel]", "GooleCMPCallback", "Done"); }).join();
    NativeMessages::Send("[Korvel]", "TrackingPopupCallback", "Authorized");
    EXPECT_TRUE(got.empty());
    Tick();
    EXPECT_EQ(got, (std::vector<std::string>{"GooleCMPCallback=Done", "TrackingPopupCallback=Authorized"}));
}

TEST_F(NativeMessagesTest, AReplacedReceiverCannotRemoveItsSuccessor) {
    std::vector<std::string> got;
    const int first =
        NativeMessages::Register("[Korvel]", [&](const std::string&, const std::string&) { got.push_back("first"); });
    NativeMessages::Register("[Korvel]", [&](const std::string&, const std::string&) { got.push_back("second"); });
    // The id belongs to one registration and not to the name, so a late clean-up by the old owner
    // leaves the new receiver in place.
    NativeMessages::Unregister(first);
    NativeMessages::Send("[Korvel]", "GooleCMPCallback", "Done");
    Tick();
    EXPECT_EQ(got, std::vector<std::string>{"second"});
}

TEST_F(NativeMessagesTest, AMessageForNoReceiverIsDroppedAndLoggedOnce) {
    for (int i = 0; i < 3; ++i)
        NativeMessages::Send("[Missing]", "GooleCMPCallback", "Done");
    Tick();
    // Three sends to the same missing name share a single warning.
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);
}

}  // namespace
