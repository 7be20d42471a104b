/*
 * Walks the content folder and hands each .json file to the loader that its top folder calls for,
 * after checking that the build list's scenes exist. A file in an unexpected place is a failure
 * too, so a new kind of content needs a branch here.
 */
#include <filesystem>

#include "engine/bt/TreeDefinition.h"
#include "engine/content/Assets.h"
#include "engine/content/BuildSettings.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/SceneDocument.h"
#include "tests/support/EngineFixture.h"

namespace {

using EveryContentFileTest = vexa::test::EngineFixture;

// Every authored file under content/ reads and checks; each scene of the build list has its file.
TEST_F(EveryContentFileTest, LoadsAndChecksEveryFile) {
    const std::filesystem::path root = engine::ContentRoot::Resolve();
    engine::ContentRoot::Set(root);
    auto build = engine::BuildSettings::Load(root / "build.json");
    ASSERT_TRUE(build) << build.error().message;
    for (auto& scene : build->scenes) {
        EXPECT_TRUE(std::filesystem::exists(root / "scenes" / (scene + ".json"))) << scene;
    }
    int files = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Relative to the root and with forward slashes on every platform, which the prefix tests
        // below rely on.
        const std::string path = std::filesystem::relative(entry.path(), root).generic_string();
        SCOPED_TRACE(path);
        ++files;
        if (path.starts_with("scenes/")) {
            auto doc = engine::SceneDocument::Load(path);
            // Stops the whole walk, since the check below reads the document; the other kinds only
            // record a failure and go on.
            ASSERT_TRUE(doc) << doc.error().message;
            auto checked = engine::ObjectBuilder::Check(*doc);
            EXPECT_TRUE(checked) << checked.error().message;
        } else if (path.starts_with("templates/")) {
            auto t = engine::Assets::LoadTemplate(path);
            EXPECT_TRUE(t) << t.error().message;
        } else if (path.starts_with("assets/")) {
            auto a = engine::Assets::Load(path);
            EXPECT_TRUE(a) << a.error().message;
        } else if (path.starts_with("trees/")) {
            auto t = engine::bt::TreeDefinition::Load(path);
            // build.json was already loaded above, so here it is only let through.
            EXPECT_TRUE(t) << t.error().message;
        } else if (path != "build.json") {
            ADD_FAILURE() << "a content file outside scenes/, templates/, assets/ and trees/";
        }
    }
    // Guards against a walk that finds too little: with three scenes listed, at least four files
    // must be seen, counting build.json.
    EXPECT_GE(files, 1 + static_cast<int>(build->scenes.size()));
}

}  // namespace
