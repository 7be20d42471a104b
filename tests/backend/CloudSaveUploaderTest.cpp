/*
 * Checks what makes the uploader ask its service for an upload: enough counted frames or a
 * completed quest claim, and neither after Dispose. The uploader works on a service that counts
 * calls, while the tests drive time by running frames of a chosen length and time scale.
 */
#include "backend/cloudsave/CloudSaveUploader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace vexa {
namespace {

// None of the bodies awaits anything, so an upload is over once its body has run and the count can
// be read straight after the frames or the claim.
class CountingCloudSave final : public ICloudSaveService {
public:
    engine::Task<Response<>> DownloadAsync() override { co_return Response<>(); }
    engine::Task<Response<std::vector<CloudRecord>>> GetCloudSaveAsync() override {
        co_return Response<std::vector<CloudRecord>>();
    }
    engine::Task<Response<>> UploadAsync() override {
        ++uploads;
        co_return Response<>();
    }
    engine::Task<Response<bool>> HasCloudSaveAsync() override { co_return Response<bool>(false); }
    void SetSessionService(ISessionHandler&) override {}
    engine::Task<Response<bool>> IsUserActive() override { co_return Response<bool>(true); }

    int uploads = 0;
};

class CloudSaveUploaderTest : public test::EngineFixture {
protected:
    // The time scale is static and would outlive the fixture, so a test that stops halfway through
    // a pause must not leave it at 0.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        EngineFixture::TearDown();
    }

    CountingCloudSave service_;
};

// The counter advances one physics step (0.02 s) per frame that runs one, so frame rate and pauses show in it.
TEST_F(CloudSaveUploaderTest, TimedUploadsFollowOneCountedStepPerFrame) {
    struct Segment {
        int frames;
        double seconds;
        float timeScale;
    };
    // The segments run in order on one uploader, so counted time carries over between them;
    // uploads is the total at the end.
    struct Case {
        const char* name;
        float interval;
        std::vector<Segment> segments;
        int uploads;
    };
    // At 0.02 s a step, 1490 frames count 29.8 s and 1510 count 30.2 s. The paused row counts 1000
    // + 510 steps, and the slow row still counts 29.8 s although 149 s go by. The rows stay some
    // steps off the interval, so float rounding cannot decide them.
    const std::vector<Case> cases = {
        {"just short of the interval", 30.0f, {{1490, 0.02, 1.0f}}, 0},
        {"just past it", 30.0f, {{1510, 0.02, 1.0f}}, 1},
        {"twice the interval", 30.0f, {{3010, 0.02, 1.0f}}, 2},
        {"paused time does not count", 30.0f, {{1000, 0.02, 1.0f}, {5000, 0.02, 0.0f}, {510, 0.02, 1.0f}}, 1},
        {"slow frames count one step each", 30.0f, {{1490, 0.1, 1.0f}}, 0},
        {"a long interval", 480.0f, {{24000, 0.02, 1.0f}, {20, 0.02, 1.0f}}, 1},
        // A remote value of 0 would write the whole copy every frame.
        {"no interval", 0.0f, {{100, 0.02, 1.0f}}, 0},
        {"a negative interval", -5.0f, {{1510, 0.02, 1.0f}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The service is shared by all cases, while each gets a new uploader whose counter starts
        // afresh.
        service_.uploads = 0;
        CloudSaveUploader uploader(service_);
        uploader.Initialize(c.interval);
        for (const Segment& segment : c.segments) {
            engine::Time::SetTimeScale(segment.timeScale);
            Frames(segment.frames, segment.seconds);
        }
        engine::Time::SetTimeScale(1.0f);
        EXPECT_EQ(service_.uploads, c.uploads);
    }
}

TEST_F(CloudSaveUploaderTest, OnlyACompletedClaimUploadsAndNothingDoesAfterDispose) {
    CloudSaveUploader uploader(service_);
    // Before Initialize the uploader takes no claims.
    uploader.ProceedOnQuestClaimCloudSave(true);
    EXPECT_EQ(service_.uploads, 0);

    uploader.Initialize(30.0f);
    ClearLog();
    uploader.ProceedOnQuestClaimCloudSave(false);
    EXPECT_EQ(service_.uploads, 0);
    EXPECT_TRUE(Logged(engine::LogType::Debug).empty());
    uploader.ProceedOnQuestClaimCloudSave(true);
    EXPECT_EQ(service_.uploads, 1);
    EXPECT_EQ(Logged(engine::LogType::Debug), std::vector<std::string>{"Upload on quest sent"});

    uploader.Dispose();
    uploader.Dispose();
    uploader.ProceedOnQuestClaimCloudSave(true);
    // 1600 frames are 32 counted seconds, so a timer still running would have uploaded by now.
    Frames(1600, 0.02);
    EXPECT_EQ(service_.uploads, 1);
    EXPECT_FALSE(uploader.Running());
}

TEST_F(CloudSaveUploaderTest, QuittingEndsTheTimerWithoutDispose) {
    CloudSaveUploader uploader(service_);
    uploader.Initialize(30.0f);
    engine::Engine::Instance().Quit();
    Frames(1600, 0.02);
    EXPECT_EQ(service_.uploads, 0);
}

}  // namespace
}  // namespace vexa
