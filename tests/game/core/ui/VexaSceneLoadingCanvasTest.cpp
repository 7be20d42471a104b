/*
 * Drives a small loading screen frame by frame and checks its bar, icon, flip-book, illustrations
 * and version label. Load fills the placeholders of the scene text and leaves the root inactive;
 * activating it starts the screen from an empty state. SetProgress sets a target that the shown
 * progress travels towards at a limited speed, and the bar's fill and the icon's x follow that
 * travelled value. The flip-book swaps sprites by elapsed time, whatever the progress is. Frames
 * last 1/60 s.
 */
#include "game/core/ui/VexaSceneLoadingCanvas.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/ContentFixture.h"

namespace {

using vexa::VexaSceneLoadingCanvas;

// The loading screen as the start-up scene builds it, small: a 1000-wide icon area over the bar, three flip-book
// frames and two illustrations. `$swapDelay` is replaced per test.
constexpr const char* kCanvas = R"({"objects": [
    {"id": 1, "name": "LoadingCanvas", "active": false, "rect": {}, "components": [
        {"type": "Canvas"},
        {"type": "VexaSceneLoadingCanvas", "fields": {
            "_buildVersionLabel": {"object": 7, "component": "Text"},
            "_illustrations": [{"object": 2}, {"object": 3}],
            "_vexa": {"object": 6, "component": "Image"},
            "_swapper": {"_image": {"object": 6, "component": "Image"}, "_options": $frames},
            "_progressImg": {"object": 4, "component": "Image"},
            "_swapDelay": $swapDelay}}]},
    {"id": 2, "name": "Illustration0", "parent": 1, "rect": {}},
    {"id": 3, "name": "Illustration1", "parent": 1, "active": false, "rect": {}},
    {"id": 4, "name": "Bar", "parent": 1, "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [1000, 30]},
     "components": [{"type": "Image", "fields": {"type": 3, "fillMethod": 0, "fillAmount": 0.5}}]},
    {"id": 5, "name": "IconArea", "parent": 4, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"id": 6, "name": "Vexa", "parent": 5, "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "sizeDelta": [90, 90]},
     "components": [{"type": "Image"}]},
    {"id": 7, "name": "Version", "parent": 1, "rect": {}, "components": [{"type": "Text"}]}
]})";

constexpr const char* kThreeFrames =
    R"([{"asset": "assets/run0.json"}, {"asset": "assets/run1.json"}, {"asset": "assets/run2.json"}])";

class VexaSceneLoadingCanvasTest : public vexa::test::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // Writes run0 to run2, the files that kThreeFrames points to. The name inside each is what
        // Frame reads back.
        for (const char* n : {"0", "1", "2"})
            Write(std::string("assets/run") + n + ".json",
                  std::string(R"({"type": "Sprite", "fields": {"name": "run)") + n + R"("}})");
    }
    VexaSceneLoadingCanvas* Load(const std::string& frames = kThreeFrames, const std::string& swapDelay = "0.1") {
        std::string text = kCanvas;
        // The lengths 7 and 10 cover the placeholders with their dollar signs. Both must be
        // present in the text, since std::string::replace throws when find has returned npos.
        text.replace(text.find("$frames"), 7, frames);
        text.replace(text.find("$swapDelay"), 10, swapDelay);
        auto op = LoadScene("Loading", text);
        EXPECT_FALSE(op->failed()) << op->error();
        root = op->scene()->GetRootObjects()[0];
        return root->GetComponent<VexaSceneLoadingCanvas>();
    }
    // Walks the path one name at a time, and each name must exist. For "Bar/IconArea/Vexa" the
    // ends are 3, 12 and 17; start then becomes 18, past the size of 17, and the loop stops.
    // Inactive children are found too, as the illustration test needs.
    engine::SceneObject& Child(const std::string& path) const {
        engine::Transform* t = &root->transform();
        for (size_t start = 0; start <= path.size();) {
            const size_t end = std::min(path.find('/', start), path.size());
            t = t->Find(path.substr(start, end - start));
            start = end + 1;
        }
        return t->sceneObject();
    }
    float Fill() const { return Child("Bar").GetComponent<engine::Image>()->fillAmount(); }
    // The icon is anchored to the left edge of a 1000-wide area, so its x is the progress times
    // 1000.
    float IconX() const { return engine::RectTransform::Of(Child("Bar/IconArea/Vexa"))->anchoredPosition().x; }
    std::string Frame() const {
        const engine::Sprite* s = Child("Bar/IconArea/Vexa").GetComponent<engine::Image>()->sprite();
        return s != nullptr ? s->displayName() : "none";
    }

    engine::SceneObject* root = nullptr;
};

TEST_F(VexaSceneLoadingCanvasTest, AJumpToTheEndTravelsAtMostTwiceTheBarASecondAndTheIconStopsAt90Percent) {
    VexaSceneLoadingCanvas* canvas = Load();
    root->SetActive(true);
    // The scene gives the bar a fill of 0.5, so 0 shows that activation emptied it.
    EXPECT_EQ(Fill(), 0.0f);
    // The loader reports the held 0.9 and the final 1 within one frame.
    canvas->SetProgress(0.9f);
    canvas->SetProgress(1.0f);
    // Two bars a second is 1/30 a frame: 26 frames reach 0.867, 27 reach 0.9, 29 reach 0.967 and
    // 30 reach 1.
    Frames(26);  // 0.433 s
    EXPECT_LT(canvas->travelProgress(), 0.9f);
    Frames(1);  // 0.45 s
    EXPECT_NEAR(canvas->travelProgress(), 0.9f, 1e-4f);
    EXPECT_NEAR(IconX(), 900.0f, 0.1f);
    Frames(2);  // 0.483 s
    EXPECT_LT(canvas->travelProgress(), 1.0f);
    // The bar has moved on past 0.9 while the icon stays put.
    EXPECT_NEAR(IconX(), 900.0f, 0.1f);
    Frames(1);  // 0.5 s
    EXPECT_EQ(canvas->travelProgress(), 1.0f);
    EXPECT_EQ(Fill(), 1.0f);
    EXPECT_FLOAT_EQ(IconX(), 900.0f);
    EXPECT_FLOAT_EQ(canvas->GetXPositionFromProgress(0.5f), 500.0f);
    // Progress above 0.9 is held there before it is turned into a position, so 1 gives 900 and not
    // 1000.
    EXPECT_FLOAT_EQ(canvas->GetXPositionFromProgress(1.0f), 900.0f);
}

TEST_F(VexaSceneLoadingCanvasTest, TheFlipBookRunsOnUnscaledTimeAndWrapsAround) {
    VexaSceneLoadingCanvas* canvas = Load();
    engine::Time::SetTimeScale(0.0f);
    root->SetActive(true);
    canvas->SetProgress(0.5f);
    struct Step {
        int frames;  // 1/60 s each, counted from the start
        const char* shown;
    } steps[] = {{3, "run0"}, {9, "run1"}, {15, "run2"}, {21, "run0"}, {27, "run1"}};
    int done = 0;
    for (const auto& s : steps) {
        // Step counts are totals from the start, so just the difference is run.
        Frames(s.frames - done);
        done = s.frames;
        EXPECT_EQ(Frame(), s.shown) << "after " << s.frames << " frames";
    }
    // The bar moves on unscaled time as well.
    EXPECT_GT(canvas->travelProgress(), 0.0f);
}

TEST_F(VexaSceneLoadingCanvasTest, ShownAgainItStartsFromAnEmptyBarAndTheFirstFrame) {
    VexaSceneLoadingCanvas* canvas = Load();
    root->SetActive(true);
    canvas->SetProgress(0.6f);
    // 10 frames are 0.167 s, past the first swap, so both the bar and the flip-book have something
    // to reset.
    Frames(10);
    ASSERT_GT(Fill(), 0.0f);
    ASSERT_EQ(Frame(), "run1");
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(canvas->index(), 0);
    EXPECT_EQ(Frame(), "run0");
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(IconX(), 0.0f);
    // The last reported progress was for the last load, not for this one.
    Frames(10);
    EXPECT_EQ(canvas->travelProgress(), 0.0f);
}

TEST_F(VexaSceneLoadingCanvasTest, TheVisualPicksOneIllustrationAndAnIndexOutsideHidesThemAll) {
    VexaSceneLoadingCanvas* canvas = Load();
    // The scene starts with the first illustration on, so asking for 1 first makes both change. 2
    // is one past the end and -1 is below the start.
    struct Case {
        int visual;
        bool first, second;
    } cases[] = {{1, false, true}, {0, true, false}, {2, false, false}, {-1, false, false}};
    for (const auto& c : cases) {
        canvas->SetLoadingScreenVisual(c.visual);
        EXPECT_EQ(Child("Illustration0").activeSelf(), c.first) << "visual " << c.visual;
        EXPECT_EQ(Child("Illustration1").activeSelf(), c.second) << "visual " << c.visual;
    }
}

TEST_F(VexaSceneLoadingCanvasTest, TheVersionLabelReadsVAndTheVersion) {
    VexaSceneLoadingCanvas* canvas = Load();
    canvas->UpdateBuildVersionLabel("1.0.19");
    EXPECT_EQ(Child("Version").GetComponent<engine::Text>()->text(), "v1.0.19");
}

TEST_F(VexaSceneLoadingCanvasTest, NoFramesOrNoDelayNeverStallTheScreen) {
    struct Case {
        const char* frames;
        const char* swapDelay;
        const char* shown;
    } cases[] = {
        {"[]", "0.1", "none"},        // nothing to wrap around
        {kThreeFrames, "0", "run2"},  // a frame a frame rather than a division by zero
    };
    for (const auto& c : cases) {
        VexaSceneLoadingCanvas* canvas = Load(c.frames, c.swapDelay);
        root->SetActive(true);
        canvas->SetProgress(1.0f);
        Frames(5);
        // With no delay, one sprite passes per frame: after 5 frames the index is 5 % 3 = 2. With
        // an empty list the image keeps no sprite.
        EXPECT_EQ(Frame(), c.shown) << c.frames << " " << c.swapDelay;
        // The bar travels its 5 frames of 1/30 in both cases, so the flip-book settings do not
        // hold it up.
        EXPECT_NEAR(canvas->travelProgress(), 5.0f / 30.0f, 1e-4f);
        engine::Object::Destroy(root);
        Tick();
    }
}

}  // namespace
