#include "framework/core/SceneLoader.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/core/CoreServices.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakePublisher.h"

namespace {

using engine::SceneManager;
using engine::SceneObject;
using vexa::CoreServices;
using vexa::SceneLoader;

class RecordingCanvas : public vexa::SceneLoadingCanvas {
public:
    std::vector<std::string> labels;
    std::vector<float> progress;
    int visual = -1;
    void UpdateBuildVersionLabel(const std::string& v) override { labels.push_back(v); }
    void SetLoadingScreenVisual(int v) override { visual = v; }
    void SetProgress(float p) override { progress.push_back(p); }
};

class EmptyScenes : public engine::ISceneSource {
    class Empty : public engine::IPreparedScene {
        bool Build(engine::Scene&, std::string&) override {
            SceneObject::Create("content");
            return true;
        }
    };

public:
    std::unique_ptr<engine::IPreparedScene> Prepare(const std::string&, std::string&) override {
        return std::make_unique<Empty>();
    }
};

class SceneLoaderTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::SetBuildList({"Start", "Game"});
        SceneManager::SetSource(std::make_shared<EmptyScenes>());
        publisher = std::make_shared<vexa::test::FakePublisher>();
        CoreServices::SetPublisher(publisher);
        loader = MakeLoader("SceneLoader", &canvas);
    }
    void TearDown() override {
        SceneManager::SetSource(nullptr);
        EngineFixture::TearDown();
    }
    // A loader with its canvas as a child, as the start-up scene authors it (the canvas starts hidden).
    static SceneLoader* MakeLoader(const std::string& name, RecordingCanvas** canvasOut) {
        auto* root = SceneObject::Create(name, nullptr, false);
        auto* canvasObject = SceneObject::Create("Canvas", &root->transform(), false);
        auto* canvas = canvasObject->AddComponent<RecordingCanvas>();
        auto* l = root->AddComponent<SceneLoader>();
        SetCanvas(*l, canvas);
        root->SetActive(true);
        if (canvasOut != nullptr) *canvasOut = canvas;
        return l;
    }
    static void SetCanvas(SceneLoader& l, RecordingCanvas* c);
    bool OverlayShown() const { return canvas->sceneObject().activeSelf(); }

    std::shared_ptr<vexa::test::FakePublisher> publisher;
    SceneLoader* loader = nullptr;
    RecordingCanvas* canvas = nullptr;
};

}  // namespace

// The canvas field is authored content; tests set it the way the content loader does, through reflection.
#include "engine/reflect/IReferenceResolver.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/RecordSerializer.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

struct OneObject : engine::IReferenceResolver {
    engine::Object* target;
    engine::Result<engine::Object*> Resolve(const nlohmann::json&, const engine::ReferenceRequest&) override {
        return target;
    }
};

void SceneLoaderTest::SetCanvas(SceneLoader& l, RecordingCanvas* c) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find<SceneLoader>();
    OneObject resolver;
    resolver.target = c;
    engine::ReadOptions options = engine::ReadOptions::Populate(engine::Collections::Replace);
    options.resolver = &resolver;
    engine::ReadContext ctx(options);
    engine::RecordSerializer::Read(*type, type->FromObject(l), {{"_sceneLoadingCanvas", {{"object", 1}}}}, ctx);
    ASSERT_FALSE(ctx.failed()) << ctx.ErrorText();
}

TEST_F(SceneLoaderTest, TheLoadWaitsForThePublisherAndShowsTheOverlayMeanwhile) {
    loader->LoadScene("Game", 2);
    EXPECT_EQ(canvas->visual, 2);
    Frames(10);
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(SceneManager::GetSceneByName("Game"), nullptr);  // held at 0.9 until the publisher is ready
    EXPECT_TRUE(canvas->labels.empty());
    ASSERT_FALSE(canvas->progress.empty());
    EXPECT_FLOAT_EQ(canvas->progress.back(), 0.9f);

    publisher->initialized = true;
    Frames(4);
    ASSERT_NE(SceneManager::GetSceneByName("Game"), nullptr);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(canvas->labels, (std::vector<std::string>{"9.9.9"}));  // once, after the publisher was ready
    EXPECT_FLOAT_EQ(canvas->progress.back(), 1.0f);
    // The loader and its canvas survived the switch.
    EXPECT_EQ(SceneLoader::Instance(), loader);
    EXPECT_EQ(loader->sceneObject().scene(), SceneManager::dontDestroyOnLoadScene());
}

TEST_F(SceneLoaderTest, OverlayRequestsCountAndNeverGoBelowZero) {
    struct Step {
        int change;  // +1 request, -1 release
        int count;
        bool shown;
    } steps[] = {{+1, 1, true},
                 {+1, 2, true},
                 {-1, 1, true},
                 {-1, 0, false},
                 // A release without a request stays at 0, so the next request shows the overlay.
                 {-1, 0, false},
                 {+1, 1, true},
                 {-1, 0, false}};
    for (auto& s : steps) {
        if (s.change > 0)
            loader->RequestShowLoadingOverlay();
        else
            loader->RequestHideLoadingOverlay();
        EXPECT_EQ(loader->showLoadingOverlayRequests(), s.count);
        EXPECT_EQ(OverlayShown(), s.shown);
    }
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);
}

TEST_F(SceneLoaderTest, ASecondLoaderRemovesItselfAndTheFirstKeepsItsState) {
    loader->RequestShowLoadingOverlay();
    RecordingCanvas* secondCanvas = nullptr;
    SceneLoader* second = MakeLoader("SceneLoader (reloaded)", &secondCanvas);
    engine::Ref<SceneLoader> secondRef(second);
    Tick();
    EXPECT_TRUE(secondRef.IsNull());
    EXPECT_EQ(SceneLoader::Instance(), loader);
    EXPECT_EQ(loader->showLoadingOverlayRequests(), 1);
    EXPECT_EQ(loader->canvas(), canvas);
}

TEST_F(SceneLoaderTest, ASceneOutsideTheBuildClosesItsRequestAndLogs) {
    publisher->initialized = true;
    loader->LoadScene("Nowhere", 0);
    Frames(3);
    EXPECT_EQ(loader->showLoadingOverlayRequests(), 0);
    EXPECT_FALSE(OverlayShown());
    EXPECT_GE(CountLogged(engine::LogType::Error), 1);
}

}  // namespace
