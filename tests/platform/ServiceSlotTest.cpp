#include "platform/ServiceSlot.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/ProcessState.h"
#include "platform/DesktopHaptics.h"
#include "platform/DesktopLocalNotifications.h"
#include "platform/DesktopNativeBridge.h"
#include "platform/FakeNativeBridge.h"
#include "platform/Haptics.h"
#include "platform/LocalNotifications.h"
#include "platform/NativeBridge.h"
#include "platform/RecordingHaptics.h"
#include "platform/RecordingLocalNotifications.h"

namespace {

class IChime {
public:
    virtual ~IChime() = default;
    virtual int Ring() = 0;
};

class DesktopChime final : public IChime {
public:
    DesktopChime() : serial_(++made) {}
    int Ring() override { return serial_; }
    static inline int made = 0;

private:
    int serial_;
};

class InstalledChime final : public IChime {
public:
    int Ring() override { return -1; }
};

TEST(ServiceSlotTest, TheDesktopStandInIsMadeOnFirstUseAndKept) {
    // The counter is static and shared by the tests in this process, so each test that reads it
    // starts it from 0.
    DesktopChime::made = 0;
    platform::ServiceSlot<IChime, DesktopChime> slot;
    EXPECT_EQ(DesktopChime::made, 0);
    IChime& first = slot.Get();
    EXPECT_EQ(&slot.Get(), &first);
    EXPECT_EQ(DesktopChime::made, 1);
}

TEST(ServiceSlotTest, AnInstalledServiceIsUsedUntilNullOrAResetPutsANewStandInBack) {
    DesktopChime::made = 0;
    platform::ServiceSlot<IChime, DesktopChime> slot;
    EXPECT_EQ(slot.Get().Ring(), 1);
    slot.Install(std::make_shared<InstalledChime>());
    EXPECT_EQ(slot.Get().Ring(), -1);
    slot.Install(nullptr);
    EXPECT_EQ(slot.Get().Ring(), 2) << "a fresh stand-in, not the first one kept aside";
    slot.Install(std::make_shared<InstalledChime>());
    slot.Reset();
    EXPECT_EQ(slot.Get().Ring(), 3);
}

TEST(ServiceSlotTest, TheProcessResetTakesOutWhatTestsInstalledInEveryService) {
    platform::Haptics::Set(std::make_shared<platform::RecordingHaptics>());
    platform::LocalNotifications::Set(std::make_shared<platform::RecordingLocalNotifications>());
    platform::NativeBridge::Set(std::make_shared<platform::FakeNativeBridge>());
    engine::ProcessState::ResetAll();
    // A dynamic_cast of a pointer gives null for another type, so a recorder left installed would
    // fail here.
    EXPECT_NE(dynamic_cast<platform::DesktopHaptics*>(&platform::Haptics::Instance()), nullptr);
    EXPECT_NE(dynamic_cast<platform::DesktopLocalNotifications*>(&platform::LocalNotifications::Instance()), nullptr);
    EXPECT_NE(dynamic_cast<platform::DesktopNativeBridge*>(&platform::NativeBridge::Instance()), nullptr);
}

}  // namespace
