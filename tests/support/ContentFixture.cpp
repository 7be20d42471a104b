/*
 * Gives each test an empty content folder, points the engine's global content root and scene
 * source at it, and undoes both afterwards. Tests write files below that folder and load scenes
 * from them through the scene manager.
 */
#include "tests/support/ContentFixture.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/content/ContentRoot.h"
#include "engine/content/ContentSceneSource.h"

namespace vexa::test {

void ContentFixture::SetUp() {
    EngineFixture::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's full name keep test processes that run side by side out of
    // each other's folders. Leftovers under the same name are removed first.
    root_ = std::filesystem::temp_directory_path() /
            ("vexa-content-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    previousRoot_ = engine::ContentRoot::path();
    engine::ContentRoot::Set(root_);
    engine::SceneManager::SetSource(std::make_shared<engine::ContentSceneSource>());
}

// The engine lets go of the source and the root before the folder is deleted, and the base class
// resets the engine last.
void ContentFixture::TearDown() {
    engine::SceneManager::SetSource(nullptr);
    engine::SceneManager::SetBuildList({});
    engine::ContentRoot::Set(previousRoot_);
    std::filesystem::remove_all(root_);
    EngineFixture::TearDown();
}

void ContentFixture::Write(const std::string& contentPath, const std::string& text) {
    auto file = root_ / contentPath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::string ContentFixture::GameContent(const std::string& contentPath) {
    std::ifstream file(std::string(VEXA_SOURCE_DIR) + "/content/" + contentPath);
    std::stringstream text;
    text << file.rdbuf();
    // A file that cannot be opened also yields empty text, so one check covers both cases. The
    // test goes on after the failure with an empty string.
    EXPECT_FALSE(text.str().empty()) << contentPath;
    return text.str();
}

void ContentFixture::CopyGameContent(const std::string& contentPath) {
    Write(contentPath, GameContent(contentPath));
}

std::shared_ptr<engine::AsyncOperation> ContentFixture::LoadScene(const std::string& name, const std::string& text,
                                                                  engine::LoadSceneMode mode) {
    Write("scenes/" + name + ".json", text);
    // Replaces the whole build list, so after a second call only the newer scene is in it.
    engine::SceneManager::SetBuildList({name});
    auto op = engine::SceneManager::LoadSceneAsync(name, mode);
    Tick();
    return op;
}

}  // namespace vexa::test
