/*
 * Feeds short JSON texts to the scene and build-settings parsers and checks both outcomes. A
 * refused text must give an error whose message contains an expected piece; an accepted one must
 * give the expected values, defaults included. The refusal tests walk a table of text and message
 * pairs and run the same parse and search on each row. No fixture is involved, so a case depends
 * on nothing but its own text.
 */
#include "engine/content/SceneDocument.h"

#include <gtest/gtest.h>

#include "engine/content/BuildSettings.h"

namespace {

using engine::BuildSettings;
using engine::SceneDocument;

// One refusal case. Both pointers refer to string literals, so a row owns nothing and can be
// copied freely.
struct BadText {
    const char* text;
    const char* message;  // a part of the expected message
};

TEST(SceneDocumentTest, BadFilesAreRefusedWithTheirPlace) {
    // Rows pin where the blame falls as well as the wording. With 1 under 2 and 2 under a missing
    // 9, the error names object 2, which holds the bad link, and not object 1, whose chain merely
    // passes through it.
    const BadText cases[] = {
        {"{", "scenes/x.json: not valid JSON"},
        {"[]", "scenes/x.json: the top level must be an object"},
        {R"({"objects": {}})", "\"objects\" must be a list"},
        {R"({"objects": [], "extra": 1})", "unknown member \"extra\""},
        {R"({"objects": [{"name": "a"}]})", "objects[0]: \"id\" must be a positive whole number"},
        {R"({"objects": [{"id": 1}, {"id": 1}]})", "objects[1]: id 1 is used twice"},
        {R"({"objects": [{"id": 3, "name": "Door", "parent": 9}]})", "object 3 (Door): parent 9 is not in the file"},
        {R"({"objects": [{"id": 1, "parent": 2}, {"id": 2, "parent": 1}]})", "object 1: its parents form a loop"},
        {R"({"objects": [{"id": 1, "parent": 2}, {"id": 2, "parent": 9}]})", "object 2: parent 9 is not in the file"},
        {R"({"objects": [{"id": 1, "layer": 40}]})", "object 1: \"layer\" must be within 0..31"},
        {R"({"objects": [{"id": 1, "layer": "Nowhere"}]})", "object 1: unknown layer \"Nowhere\""},
        {R"({"objects": [{"id": 1, "transform": {"position": [1, 2]}}]})",
         "object 1, transform.position: expected [x, y, z]"},
        {R"({"objects": [{"id": 1, "components": [{"enabled": true}]}]})",
         "object 1, components[0]: \"type\" must name a component type"},
        {R"({"objects": [{"id": 1, "components": [{"type": "T", "fields": []}]}]})",
         "object 1, components[0]: \"fields\" must be an object"},
        {R"({"objects": [{"id": 1, "activ": false}]})", "object 1: unknown member \"activ\""},
    };
    for (const auto& c : cases) {
        auto doc = SceneDocument::Parse(c.text, "scenes/x.json");
        // Stops the test here if the text was accepted, because the next check reads the error,
        // which only a refused result has.
        ASSERT_FALSE(doc) << c.text;
        // A search for a part, not a full comparison, so a message may carry more text around the
        // expected piece.
        EXPECT_NE(doc.error().message.find(c.message), std::string::npos)
            << c.text << "\n gave: " << doc.error().message;
    }
}

// The child is written before its parent, so finding id 2 at index 0 shows both that file order is
// kept and that a parent may be named ahead of its own entry.
TEST(SceneDocumentTest, AGoodFileKeepsFileOrderAndDefaults) {
    auto doc = SceneDocument::Parse(R"({
        // comments are allowed in authored content
        "objects": [
          {"id": 2, "name": "Child", "parent": 1, "active": false, "layer": "UI", "tag": "Player",
           "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
           "components": [{"type": "Door", "enabled": false, "fields": {"speed": 2}}]},
          {"id": 1, "name": "Root"}
        ]})",
                                    "scenes/ok.json");
    ASSERT_TRUE(doc) << doc.error().message;
    ASSERT_EQ(doc->objects.size(), 2u);
    const auto& child = doc->objects[0];
    EXPECT_EQ(child.id, 2);
    EXPECT_EQ(child.parent, 1);
    EXPECT_FALSE(child.active);
    // The file gives the layer by name; the parser turns "UI" into its number, 5.
    EXPECT_EQ(child.layer, 5);
    EXPECT_EQ(child.tag, "Player");
    EXPECT_EQ(child.position, engine::Vector3(1, 2, 3));
    EXPECT_EQ(child.components[0].type, "Door");
    EXPECT_FALSE(child.components[0].enabled);
    EXPECT_EQ(child.components[0].fields["speed"], 2);
    const auto& root = doc->objects[1];
    EXPECT_TRUE(root.active);
    EXPECT_EQ(root.tag, "Untagged");
    // The root has no transform at all, and its scale must then be one on each axis, not zero.
    EXPECT_EQ(root.scale, engine::Vector3(1.0f));
}

TEST(BuildSettingsTest, ReadsTheSceneListAndRefusesBadOnes) {
    auto ok = BuildSettings::Parse(R"({"scenes": ["A", "B"], "layers": {"8": "Player"}})", "build.json");
    ASSERT_TRUE(ok) << ok.error().message;
    EXPECT_EQ(ok->scenes, (std::vector<std::string>{"A", "B"}));
    // JSON member names are strings, so the key "8" has to be converted before it can be looked up
    // as the number 8.
    EXPECT_EQ(ok->layers.at(8), "Player");

    // The "32" row sits one past the last layer, 31, and "scene" is a near miss of "scenes" that
    // must be reported, not ignored.
    const BadText cases[] = {
        {R"({"scenes": []})", "\"scenes\" must be a non-empty list"},
        {R"({"scenes": ["A", "A"]})", "scene \"A\" is listed twice"},
        {R"({"scenes": ["A", 3]})", "scenes[1] must be a scene name"},
        {R"({"scenes": ["A"], "layers": {"32": "X"}})", "\"32\" is not a layer 0..31"},
        {R"({"scenes": ["A"], "scene": []})", "unknown member \"scene\""},
    };
    for (const auto& c : cases) {
        auto r = BuildSettings::Parse(c.text, "build.json");
        ASSERT_FALSE(r) << c.text;
        EXPECT_NE(r.error().message.find(c.message), std::string::npos) << r.error().message;
    }
}

}  // namespace
