// An engine fixture with a content root of its own in a temp folder, read through the content scene source.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {

class ContentFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes a content file ("scenes/x.json") under the fixture's root.
    void Write(const std::string& contentPath, const std::string& text);
    // Copies the game's own content file to the same path under the fixture's root, so a test sees what the player
    // would; a missing or empty file fails the test.
    void CopyGameContent(const std::string& contentPath);
    // The text of the game's own content file; a missing or empty file fails the test.
    static std::string GameContent(const std::string& contentPath);
    // Writes scenes/NAME.json, makes it the build list and loads it; returns the operation after one frame.
    std::shared_ptr<engine::AsyncOperation> LoadScene(const std::string& name, const std::string& text,
                                                      engine::LoadSceneMode mode = engine::LoadSceneMode::Additive);

    std::filesystem::path root_;

private:
    std::filesystem::path previousRoot_;
};

}  // namespace vexa::test
