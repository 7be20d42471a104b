/*
 * Checks that rects written in JSON content survive loading, cloning and layout, and that
 * malformed ones are reported precisely. The first test writes a sprite and a popup template,
 * loads a scene with a canvas and a holder, and instantiates the popup under the holder. It then
 * follows the clone through its world corners, its sprite, its button call and the layout after a
 * frame. The second loads scenes with a broken rect and compares the error text.
 */
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/ContentFixture.h"

namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

class RectTransformContentTest : public vexa::test::ContentFixture {};

// The popup stretches over its parent and is 40 smaller on each axis. The button's call names
// object 3, which comes later in the list, so references cannot be resolved while the objects are
// read one by one. The title's empty rect still makes it a rect, with default values.
constexpr const char* kPopup = R"({"objects": [
    {"id": 1, "name": "Popup", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]},
     "components": [{"type": "Image", "fields": {"color": {"r": 0, "g": 0, "b": 0, "a": 0.5}}},
                    {"type": "VerticalLayoutGroup", "fields": {"spacing": 8, "childAlignment": 1}}]},
    {"id": 2, "name": "Close", "parent": 1,
     "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-5, -5],
              "sizeDelta": [60, 60]},
     "components": [{"type": "Image", "fields": {"sprite": {"asset": "assets/ui/close.json"}}},
                    {"type": "LayoutElement", "fields": {"ignoreLayout": true}},
                    {"type": "Button", "fields": {"onClick": [
                        {"object": 3, "component": "TestLamp", "method": "Blink"}]}}]},
    {"id": 3, "name": "Title", "parent": 1, "rect": {},
     "components": [{"type": "Text", "fields": {"text": "<color=#FFCC00>Shop</color>", "fontSize": 40}},
                    {"type": "TestLamp"}]}
]})";

TEST_F(RectTransformContentTest, ARectLoadedFromContentIsClonedWithItsLayoutUnderANewParent) {
    // Both files are written before the template is loaded, since the popup refers to the sprite
    // by its path.
    Write("assets/ui/close.json", R"({"type": "Sprite", "fields": {"name": "close", "size": {"x": 64, "y": 48}}})");
    Write("templates/ui/popup.json", kPopup);
    auto op = LoadScene("Hud", R"({"objects": [
        {"id": 1, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas", "fields": {"sortingOrder": 150}}]},
        {"id": 2, "name": "Holder", "parent": 1,
         "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 200],
                  "sizeDelta": [400, 300]}}]})");
    ASSERT_FALSE(op->failed()) << op->error();
    SceneObject* canvasObject = op->scene()->GetRootObjects()[0];
    EXPECT_EQ(canvasObject->GetComponent<engine::Canvas>()->sortingOrder(), 150);
    RectTransform* holder = RectTransform::Of(*canvasObject->transform().GetChild(0));
    ASSERT_NE(holder, nullptr);
    // Corner 0 is the bottom-left one. The holder is anchored and pivoted at the canvas's lower
    // left, so its anchored position is also its world position.
    EXPECT_EQ(holder->GetWorldCorners()[0], engine::Vector3(100, 200, 0));

    auto popup = engine::Assets::LoadTemplate("templates/ui/popup.json");
    ASSERT_TRUE(popup) << popup.error().message;
    // The prototype is a rect too, and keeps what the file says.
    ASSERT_NE(RectTransform::Of((*popup)->root()->transform()), nullptr);
    // The size is still the authored -40, relative to the anchors; it becomes a real size only for
    // the clone under the holder.
    EXPECT_EQ(RectTransform::Of((*popup)->root()->transform())->sizeDelta(), Vector2(-40, -40));

    SceneObject* clone = engine::Instantiate(**popup, holder);
    ASSERT_NE(clone, nullptr);
    RectTransform* root = RectTransform::Of(*clone);
    ASSERT_NE(root, nullptr);
    // Stretched anchors add the parent's size to the authored one: 400 - 40 = 360, and 300 - 40 =
    // 260 for the height.
    EXPECT_EQ(root->rect().width, 360.0f);
    EXPECT_EQ(root->rect().height, 260.0f);
    RectTransform* close = RectTransform::Of(*clone->transform().Find("Close"));
    ASSERT_NE(close, nullptr);
    // Compared as a whole, so that cloning under a new parent cannot alter an anchor or pivot
    // unnoticed.
    EXPECT_EQ(close->values(),
              (engine::RectValues{Vector2(1, 1), Vector2(1, 1), Vector2(1, 1), Vector2(-5, -5), Vector2(60, 60)}));
    // Pinned 5 in from the top-right of the popup, which is 20 in from the holder's.
    EXPECT_EQ(close->GetWorldCorners()[2], engine::Vector3(100 + 400 - 20 - 5, 200 + 300 - 20 - 5, 0));
    // The sprite keeps its own 64 x 48 from its file, independent of the 60 x 60 rect that shows
    // it.
    EXPECT_EQ(close->sceneObject().GetComponent<engine::Image>()->sprite()->size, Vector2(64, 48));

    // The authored call reaches the clone's own lamp, not the prototype's.
    auto* lamp = clone->transform().Find("Title")->sceneObject().GetComponent<vexa::test::content::Lamp>();
    EXPECT_TRUE(close->sceneObject().GetComponent<engine::Button>()->Click());
    EXPECT_EQ(lamp->blinks, 1);

    // Laid out after the frame: the title at the top-centre, the ignoring close button left where it is.
    Tick();
    const RectTransform* title = RectTransform::Of(*clone->transform().Find("Title"));
    EXPECT_EQ(title->sceneObject().GetComponent<engine::Text>()->GetParsedText(), "Shop");
    // Corner 1 is the top-left one. The title touches the popup's top edge, 20 below the holder's
    // top at 500.
    EXPECT_FLOAT_EQ(title->GetWorldCorners()[1].y, 200 + 300 - 20);
    EXPECT_EQ(close->anchoredPosition(), Vector2(-5, -5));
}

TEST_F(RectTransformContentTest, AMalformedRectFailsTheLoadAndSaysWhere) {
    struct Case {
        const char* rect;
        const char* message;
    };
    // Covers a pair with one number, a member the rect does not know, and an array in place of an
    // object. The messages name the file, the object by id and name, and the member where there is
    // one to blame.
    const Case cases[] = {
        {R"({"pivot": [1]})", "scenes/Bad.json, object 1 (A), rect.pivot: expected [x, y]"},
        {R"({"size": [1, 2]})", "scenes/Bad.json, object 1 (A), rect: unknown member \"size\""},
        {R"([0, 0])", "scenes/Bad.json, object 1 (A), rect: expected an object"},
    };
    for (const auto& c : cases) {
        // The fragment is spliced in as the rect of an otherwise valid object, so the rect is the
        // only thing that can fail.
        auto op = LoadScene("Bad", std::string(R"({"objects": [{"id": 1, "name": "A", "rect": )") + c.rect + "}]}");
        ASSERT_TRUE(op->failed()) << c.rect;
        // Searched for as a part, so the error may carry more text around the message.
        EXPECT_NE(op->error().find(c.message), std::string::npos) << op->error();
    }
}

}  // namespace
