// Frames drawn off screen under the software rasteriser, checked by what must be where rather than against a stored
// picture: known colours at their projected pixels, the nearer object in front, interface panels on their screen
// rectangles, text inside its box, every instanced copy drawn, and one scene giving the same picture twice.
#include "engine/gl/SceneRenderer.h"

#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/app/Shader.h"
#include "engine/camera/Camera.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "tests/engine/gl/RenderFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using vexa::test::IsSky;
using vexa::test::Pixel;

class SceneRendererTest : public vexa::test::RenderFixture {
protected:
    // An overlay canvas over the whole screen, laid out in pixels.
    engine::RectTransform* Overlay() {
        engine::RectTransform* root = engine::RectTransform::Create("Canvas");
        root->sceneObject().AddComponent<engine::Canvas>();
        engine::Canvas::ForceUpdateCanvases();
        return root;
    }
    // A node anchored at the canvas's bottom left: its rect runs from `corner` over `size` pixels.
    engine::RectTransform* Node(engine::RectTransform* parent, Vector2 corner, Vector2 size) {
        engine::RectTransform* node = engine::RectTransform::Create("Node", parent);
        engine::RectValues v = node->values();
        // With both anchors on one point, sizeDelta is the size itself, and with the pivot at zero
        // anchoredPosition is the lower left corner. The corner counts from the parent's: under a
        // parent at (40, 60), a corner of (-40, -60) lands on the screen's origin.
        v.anchorMin = v.anchorMax = Vector2(0.0f);
        v.pivot = Vector2(0.0f);
        v.anchoredPosition = corner;
        v.sizeDelta = size;
        node->SetValues(v);
        return node;
    }
};

// Mostly one channel: what a lit face of a pure red, green or blue material looks like.
enum class Hue { Red, Green, Blue };
// The limits leave room for lighting, which darkens a face: (180, 5, 5) counts as red, while (90,
// 0, 0) is too dark and (180, 60, 5) too mixed.
bool Shows(const Pixel& p, Hue hue) {
    switch (hue) {
        case Hue::Red:
            return p.r > 100 && p.g < 20 && p.b < 20;
        case Hue::Green:
            return p.g > 100 && p.r < 20 && p.b < 20;
        case Hue::Blue:
            return p.b > 100 && p.r < 20 && p.g < 20;
    }
    // The three hues return above; this gives the function a result for a value outside the enum.
    return false;
}

TEST_F(SceneRendererTest, EachColouredObjectShowsAtItsProjectedPixelAndTheSkyElsewhere) {
    struct Case {
        Vector3 position;
        const char* material;
        Hue hue;
    };
    // The cubes differ in depth as well as in place, at z = 0, 2 and -3, so a projection that
    // ignored depth would miss some of them.
    const Case cases[] = {{{-2.0f, 2.5f, 0.0f}, "crate#ff0000", Hue::Red},
                          {{2.0f, -1.0f, 2.0f}, "grass#00ff00", Hue::Green},
                          {{0.5f, -4.0f, -3.0f}, "#0000ff", Hue::Blue}};
    for (const Case& c : cases)
        Cube(c.position, c.material);
    const engine::PngImage picture = Draw();
    for (const Case& c : cases) {
        const Pixel p = At(picture, Projected(c.position));
        EXPECT_TRUE(Shows(p, c.hue)) << c.material << ": " << p.r << "," << p.g << "," << p.b;
    }
    // One sample lies by the top left corner of the screen and the other among the cubes, so a
    // picture filled with one colour can't pass.
    EXPECT_TRUE(IsSky(At(picture, 2, kHeight - 3)));
    EXPECT_TRUE(IsSky(At(picture, Projected(Vector3(0.0f, 1.0f, 0.0f)))));
}

TEST_F(SceneRendererTest, TheNearerObjectHidesTheFartherOneWhateverTheOrderTheyWereMadeIn) {
    // The left pair is made near cube first, the right pair far cube first. Painting in the order
    // of creation, or in its reverse, would get one of the pairs wrong, so only a depth test
    // satisfies both.
    Cube(Vector3(0.0f, 0.0f, 0.0f), "#00ff00", 1.0f);
    // The front of this cube is at z = 5 - 1.5 = 3.5, where the last check reads it at y = 1. From
    // the camera at z = -10 that point rises 1 / 13.5 = 0.074, just above the small cube's top
    // edge at 0.5 / 9.5 = 0.053.
    Cube(Vector3(0.0f, 0.0f, 5.0f), "#ff0000", 3.0f);
    Cube(Vector3(3.0f, 0.0f, 5.0f), "#0000ff", 3.0f);
    Cube(Vector3(3.0f, 0.0f, 0.0f), "#ff0000", 1.0f);
    const engine::PngImage picture = Draw();
    EXPECT_TRUE(Shows(At(picture, Projected(Vector3(0.0f))), Hue::Green));
    EXPECT_TRUE(Shows(At(picture, Projected(Vector3(3.0f, 0.0f, 0.0f))), Hue::Red));
    // Beside the small cube, the big one behind it.
    EXPECT_TRUE(Shows(At(picture, Projected(Vector3(0.0f, 1.0f, 3.5f))), Hue::Red));
}

TEST_F(SceneRendererTest, AnObjectWithoutARendererShowsItsSolidCollidersButNotItsTriggers) {
    engine::SceneObject* crate = engine::SceneObject::Create("Crate");
    crate->transform().SetPosition(Vector3(-2.0f, 0.0f, 0.0f));
    crate->SetLayer(13);
    // The crate has no mesh, so anything seen in its place comes from the collider. The check asks
    // only that it isn't sky and leaves the colour open.
    crate->AddComponent<engine::BoxCollider>();
    engine::SceneObject* zone = engine::SceneObject::Create("Zone");
    zone->transform().SetPosition(Vector3(2.0f, 0.0f, 0.0f));
    // The zone differs from the crate in being a trigger, which must keep it out of the picture.
    zone->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    const engine::PngImage picture = Draw();
    EXPECT_FALSE(IsSky(At(picture, Projected(crate->transform().position()))));
    EXPECT_TRUE(IsSky(At(picture, Projected(zone->transform().position()))));
}

TEST_F(SceneRendererTest, AnInterfacePanelCoversItsScreenRectangleAndNothingAroundIt) {
    engine::RectTransform* canvas = Overlay();
    engine::RectTransform* panel = Node(canvas, Vector2(40.0f, 60.0f), Vector2(100.0f, 50.0f));
    panel->sceneObject().AddComponent<engine::Image>()->SetColor(engine::Color{0.0f, 0.0f, 1.0f, 1.0f});
    engine::Canvas::ForceUpdateCanvases();
    const engine::PngImage picture = Draw();
    struct Case {
        int x, y;
        bool inside;
    };
    // The panel covers x from 40 to 40 + 100 - 1 = 139 and y from 60 to 109, so the inside samples
    // include its four corners. The outside ones stand two pixels beyond each edge, which leaves a
    // pixel of slack.
    const Case cases[] = {{40, 60, true},  {139, 60, true},  {40, 109, true}, {139, 109, true}, {90, 85, true},
                          {38, 85, false}, {141, 85, false}, {90, 58, false}, {90, 111, false}};
    for (const Case& c : cases) {
        const Pixel p = At(picture, c.x, c.y);
        if (c.inside) {
            // Exact values are expected, not the wide limits of Shows, because an interface colour
            // isn't shaded by the scene's light.
            EXPECT_EQ(p.b, 255) << c.x << "," << c.y;
            EXPECT_EQ(p.r, 0) << c.x << "," << c.y;
        } else {
            EXPECT_TRUE(IsSky(p)) << c.x << "," << c.y << ": " << p.r << "," << p.g << "," << p.b;
        }
    }
}

TEST_F(SceneRendererTest, APanelDrawsOverTheWorldAndAHiddenOneDoesNot) {
    // The cube is large enough to lie behind both panels, so red is what shows where a panel draws
    // nothing.
    Cube(Vector3(0.0f), "#ff0000", 4.0f);
    engine::RectTransform* canvas = Overlay();
    const Vector3 centre = Projected(Vector3(0.0f));
    engine::RectTransform* shown = Node(canvas, Vector2(centre.x - 10.0f, centre.y - 10.0f), Vector2(20.0f, 20.0f));
    shown->sceneObject().AddComponent<engine::Image>()->SetColor(engine::Color{0.0f, 1.0f, 0.0f, 1.0f});
    engine::RectTransform* hidden = Node(canvas, Vector2(centre.x + 20.0f, centre.y - 10.0f), Vector2(20.0f, 20.0f));
    hidden->sceneObject().AddComponent<engine::Image>()->SetColor(engine::Color{0.0f, 1.0f, 0.0f, 1.0f});
    // The hidden panel runs from 20 to 40 pixels right of the centre, and its middle, at 30, is
    // read below. Red there means that the panel left no mark.
    hidden->sceneObject().SetActive(false);
    engine::Canvas::ForceUpdateCanvases();
    const engine::PngImage picture = Draw();
    // The red cube has next to no green, so a full green channel can only come from the panel.
    EXPECT_EQ(At(picture, centre).g, 255);
    EXPECT_TRUE(Shows(At(picture, Vector3(centre.x + 30.0f, centre.y, 0.0f)), Hue::Red));
}

TEST_F(SceneRendererTest, ATextsPixelsLieInsideItsBoxAndItShowsSome) {
    engine::RectTransform* canvas = Overlay();
    engine::RectTransform* box = Node(canvas, Vector2(20.0f, 100.0f), Vector2(200.0f, 60.0f));
    // Black behind the text makes each bright pixel part of a letter; over the bare sky the count
    // below would take in the background.
    auto* backdrop = box->sceneObject().AddComponent<engine::Image>();
    backdrop->SetColor(engine::Color::Black());
    engine::RectTransform* label = Node(box, Vector2(0.0f), Vector2(200.0f, 60.0f));
    auto* text = label->sceneObject().AddComponent<engine::Text>();
    text->SetFontSize(30.0f);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetText("Collect wood");
    engine::Canvas::ForceUpdateCanvases();
    const engine::PngImage picture = Draw();
    // The box of the visible characters, from the label's corner, with a pixel of slack for smoothing.
    const engine::Rect bounds = text->textBounds();
    // The label sits at offset zero in a box at (20, 100), so those numbers turn the text's own
    // bounds into screen coordinates.
    const float left = 20.0f + bounds.x, bottom = 100.0f + bounds.y;
    int lit = 0, outside = 0;
    for (int y = 100; y < 160; ++y) {
        for (int x = 20; x < 220; ++x) {
            const Pixel p = At(picture, x, y);
            // Over black one channel is enough to judge brightness. The faint edge pixels that
            // smoothing makes fall below 128 and are passed over.
            if (p.r < 128) continue;
            ++lit;
            const bool inBox =
                x >= left - 1 && x <= left + bounds.width + 1 && y >= bottom - 1 && y <= bottom + bounds.height + 1;
            if (!inBox) ++outside;
        }
    }
    // Without this lower limit a text that drew nothing would pass, since no pixel would then lie
    // outside the box.
    EXPECT_GT(lit, 150);
    EXPECT_EQ(outside, 0) << "box " << bounds.x << "," << bounds.y << " " << bounds.width << "x" << bounds.height;
}

TEST_F(SceneRendererTest, EveryInstancedCopyIsDrawnInOneCall) {
    constexpr int kCopies = 7;
    engine::Material material("rock#ff0000");
    std::vector<engine::Matrix4x4> items;
    // Copies stand one unit apart in x and are 0.4 wide. From a copy's centre it reaches 0.2 to
    // the right and the next begins at 0.8, so the point at 0.5, checked below, falls in the gap.
    for (int i = 0; i < kCopies; ++i)
        items.push_back(glm::scale(glm::translate(engine::Matrix4x4(1.0f), Vector3(-3.0f + i, -2.0f + 0.7f * i, 0.0f)),
                                   Vector3(0.4f)));
    // The stride is one 4 by 4 matrix of floats: 16 * 4 = 64 bytes.
    engine::GraphicsBuffer buffer(engine::GraphicsBuffer::Target::Structured, kCopies, 64);
    buffer.SetData(items);
    material.SetBuffer("_ItemBuffer", &buffer);
    engine::RenderParams params(&material);
    // A queued draw keeps the buffer contents of that moment, so the buffer has to be filled and
    // set on the material before this call.
    engine::Graphics::RenderMeshInstanced(params, engine::Mesh::Primitive("Cube"), 0, kCopies);
    const engine::PngImage picture = Draw();
    for (int i = 0; i < kCopies; ++i) {
        const Vector3 at(-3.0f + i, -2.0f + 0.7f * i, 0.0f);
        EXPECT_TRUE(Shows(At(picture, Projected(at)), Hue::Red)) << "copy " << i;
        EXPECT_TRUE(IsSky(At(picture, Projected(at + Vector3(0.5f, 0.0f, 0.0f))))) << "gap after copy " << i;
    }
    // Nothing else in the scene draws, so the count is exact: a call for each copy would give
    // seven.
    EXPECT_EQ(renderer_->lastFrame().drawCalls, 1);
    EXPECT_EQ(renderer_->lastFrame().instances, kCopies);
}

TEST_F(SceneRendererTest, AnIndirectDrawDrawsTheCopiesOfEveryCommandInOneCall) {
    // Back far enough for the whole row of ten.
    camera_->transform().SetPosition(Vector3(0.0f, 0.0f, -20.0f));
    engine::Material material("#0000ff");
    engine::GraphicsBuffer commands(engine::GraphicsBuffer::Target::IndirectArguments, 2, 20);
    // The count is asked from the mesh, so each command covers the whole sphere however finely it
    // is divided.
    const int indices = engine::Mesh::Primitive("Sphere")->indexCount();
    const std::vector<engine::IndirectDrawIndexedArgs> args = {{static_cast<std::uint32_t>(indices), 10, 0, 0, 0},
                                                               {static_cast<std::uint32_t>(indices), 10, 0, 0, 0}};
    commands.SetData(args);
    engine::MaterialPropertyBlock block;
    // The matrix places the first copy at x = -4.5, and the others are expected at steps of one,
    // which puts the tenth at 4.5. The sky checks at -5.6 and 5.6 lie 1.1 beyond the end centres,
    // so an eleventh copy in the row would show.
    block.SetMatrix(engine::Shader::PropertyToID("_ObjectToWorld"),
                    glm::translate(engine::Matrix4x4(1.0f), Vector3(-4.5f, 0.0f, 0.0f)));
    engine::RenderParams params(&material);
    params.matProps = &block;
    engine::Graphics::RenderMeshIndirect(params, engine::Mesh::Primitive("Sphere"), commands, 2, 0);
    const engine::PngImage picture = Draw();
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(Shows(At(picture, Projected(Vector3(-4.5f + i, 0.0f, 0.0f))), Hue::Blue)) << "copy " << i;
    EXPECT_TRUE(IsSky(At(picture, Projected(Vector3(-5.6f, 0.0f, 0.0f)))));
    EXPECT_TRUE(IsSky(At(picture, Projected(Vector3(5.6f, 0.0f, 0.0f)))));
    // Both commands count, 10 + 10 = 20 instances, yet they have to share one draw call.
    EXPECT_EQ(renderer_->lastFrame().drawCalls, 1);
    EXPECT_EQ(renderer_->lastFrame().instances, 20);
}

TEST_F(SceneRendererTest, IndirectCommandsPastTheMeshsIndicesDrawOnlyWhatTheMeshHas) {
    engine::Material material("#ff0000");
    const engine::Mesh* cube = engine::Mesh::Primitive("Cube");
    const auto indices = static_cast<std::uint32_t>(cube->indexCount());
    engine::GraphicsBuffer commands(engine::GraphicsBuffer::Target::IndirectArguments, 2, 20);
    // Far more indices than the cube has, from its start; and a start beyond its end.
    commands.SetData(
        std::vector<engine::IndirectDrawIndexedArgs>{{indices * 1000, 1, 0, 0, 0}, {36, 1, indices + 6, 0, 0}});
    engine::RenderParams params(&material);
    engine::Graphics::RenderMeshIndirect(params, cube, commands, 2, 0);
    const engine::PngImage picture = Draw();
    // The first command is cut to the mesh's own indices and still draws the cube. The second
    // starts six indices past the end, so nothing of it is left to draw.
    EXPECT_TRUE(Shows(At(picture, Projected(Vector3(0.0f))), Hue::Red));
    EXPECT_TRUE(IsSky(At(picture, Projected(Vector3(1.5f, 0.0f, 0.0f)))));
}

TEST_F(SceneRendererTest, InstanceDataStaysOnTheGpuUntilItChanges) {
    engine::Material material("#00ff00");
    engine::GraphicsBuffer buffer(engine::GraphicsBuffer::Target::Structured, 1, 64);
    buffer.SetData(std::vector<engine::Matrix4x4>{engine::Matrix4x4(1.0f)});
    material.SetBuffer("_ItemBuffer", &buffer);
    engine::RenderParams params(&material);
    for (int frame = 0; frame < 3; ++frame) {
        // A new frame empties the queue, so the draw is queued again after Tick, and Draw has to
        // follow before the next one.
        Tick();
        engine::Graphics::RenderMeshInstanced(params, engine::Mesh::Primitive("Cube"), 0, 1);
        Draw();
    }
    // Three frames drew the same contents, so only the first may send them to the GPU. An upload
    // for each draw would give 3.
    EXPECT_EQ(renderer_->bufferUploads(), 1);
    Tick();
    // The buffer object is the same and only its contents change, so recognising the buffer alone
    // isn't enough to skip an upload.
    buffer.SetData(std::vector<engine::Matrix4x4>{glm::translate(engine::Matrix4x4(1.0f), Vector3(2.0f, 0.0f, 0.0f))});
    engine::Graphics::RenderMeshInstanced(params, engine::Mesh::Primitive("Cube"), 0, 1);
    const engine::PngImage picture = Draw();
    EXPECT_EQ(renderer_->bufferUploads(), 2);
    EXPECT_TRUE(Shows(At(picture, Projected(Vector3(2.0f, 0.0f, 0.0f))), Hue::Green));
    // The old place must be empty, or the renderer would have drawn the stale matrix as well.
    EXPECT_TRUE(IsSky(At(picture, Projected(Vector3(0.0f)))));
}

TEST_F(SceneRendererTest, OneSceneGivesTheSamePictureTwice) {
    Cube(Vector3(-1.0f, 1.0f, 0.0f), "#c08040");
    Cube(Vector3(1.5f, -1.0f, 2.0f), "#4080c0", 2.0f);
    engine::RectTransform* canvas = Overlay();
    auto* text =
        Node(canvas, Vector2(10.0f, 10.0f), Vector2(200.0f, 40.0f))->sceneObject().AddComponent<engine::Text>();
    text->SetText("5.0 s");
    engine::Canvas::ForceUpdateCanvases();
    // No frame is stepped between the two draws, so time stands still and each byte must match.
    // The scene mixes shaded cubes with text, to cover both the world and the interface.
    const engine::PngImage first = Draw();
    const engine::PngImage second = Draw();
    EXPECT_EQ(first.rgba, second.rgba);
}

TEST_F(SceneRendererTest, WithoutAMainCameraOnlyTheInterfaceIsDrawn) {
    Cube(Vector3(0.0f), "#ff0000", 3.0f);
    // The renderer finds its camera by tag, so removing the tag is enough to leave it without one.
    // The component itself lives on, which is why Projected can still tell where the cube would
    // have been.
    camera_->sceneObject().SetTag("Untagged");
    const engine::PngImage picture = Draw();
    EXPECT_TRUE(IsSky(At(picture, Projected(Vector3(0.0f)))));
}

TEST_F(SceneRendererTest, ARectMaskClipsWhatLiesBelowItToItsRectangle) {
    engine::RectTransform* canvas = Overlay();
    engine::RectTransform* viewport = Node(canvas, Vector2(40.0f, 60.0f), Vector2(100.0f, 50.0f));
    viewport->sceneObject().AddComponent<engine::RectMask2D>();
    // A list item far larger than its viewport, as in a scrolled list.
    engine::RectTransform* item = Node(viewport, Vector2(-40.0f, -60.0f), Vector2(240.0f, 320.0f));
    // The item starts at (40 - 40, 60 - 60) and is 240 by 320, so it would fill the whole screen.
    // Where blue is missing below, the mask has cut it.
    item->sceneObject().AddComponent<engine::Image>()->SetColor(engine::Color{0.0f, 0.0f, 1.0f, 1.0f});
    // A sibling after the mask is not clipped by it.
    Node(canvas, Vector2(200.0f, 280.0f), Vector2(20.0f, 20.0f))
        ->sceneObject()
        .AddComponent<engine::Image>()
        ->SetColor(engine::Color{0.0f, 1.0f, 0.0f, 1.0f});
    engine::Canvas::ForceUpdateCanvases();
    const engine::PngImage picture = Draw();
    struct Case {
        int x, y;
        bool blue;
    };
    // These samples sit right on the border: 139 is the last column inside and 140 the first
    // outside, so a clip rectangle one pixel too wide or too narrow fails.
    const Case cases[] = {{40, 60, true},   {139, 109, true}, {90, 85, true},   {39, 85, false},
                          {140, 85, false}, {90, 59, false},  {90, 110, false}, {5, 5, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Shows(At(picture, c.x, c.y), Hue::Blue), c.blue) << c.x << "," << c.y;
    // This is the middle of the sibling, well outside the mask's rectangle. It shows only if
    // clipping ended with the mask's own children.
    EXPECT_TRUE(Shows(At(picture, 210, 290), Hue::Green));
}

TEST_F(SceneRendererTest, LiveParticlesShowAsSquaresOfTheirColourAndAClearedSystemShowsNone) {
    engine::SceneObject* smoke = engine::SceneObject::Create("Smoke");
    smoke->transform().SetLocalScale(Vector3(8.0f));  // squares two units across
    auto* particles = smoke->AddComponent<engine::ParticleSystem>();
    particles->main.startColor = engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
    particles->main.startLifetime = 1.0f;
    particles->emission.rateOverTimeMultiplier = 10.0f;
    // With no radius the particles all start at one point, so where to look for them doesn't
    // depend on chance.
    particles->shape.radius = 0.0f;
    // Five steps of 0.1 seconds at ten particles a second make about five, and none reaches its
    // lifetime of one second. The check below asks for at least four, which leaves room for
    // rounding at the first or last step.
    Frames(5, 0.1);
    const engine::PngImage picture = Draw();
    EXPECT_TRUE(Shows(At(picture, Projected(Vector3(0.0f, 0.2f, 0.0f))), Hue::Red));
    EXPECT_TRUE(IsSky(At(picture, Projected(Vector3(3.0f, 0.2f, 0.0f)))));
    EXPECT_GE(renderer_->lastFrame().particles, 4);
    // No time passes between this call and the next Draw, so the particles can only be gone
    // because they were cleared and not because they aged out.
    particles->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    const engine::PngImage cleared = Draw();
    EXPECT_TRUE(IsSky(At(cleared, Projected(Vector3(0.0f, 0.2f, 0.0f)))));
    EXPECT_EQ(renderer_->lastFrame().particles, 0);
}

TEST_F(SceneRendererTest, ASpriteShowsAsAFlatRectangleOfItsColourAndSize) {
    engine::SceneObject* sign = engine::SceneObject::Create("Sign");
    sign->transform().SetPosition(Vector3(-1.0f, 0.0f, 0.0f));
    auto* sprite = sign->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor(engine::Color{0.0f, 0.0f, 1.0f, 1.0f});
    // A picture 200 pixels wide and 100 high: two units by one.
    auto* picture = static_cast<engine::Sprite*>(
        engine::Assets::Add("assets/sprites/sign.json", std::make_unique<engine::Sprite>()));
    // Assets was handed the unique_ptr, so the test keeps a plain pointer and must not delete it.
    picture->size = Vector2(200.0f, 100.0f);
    sprite->SetSprite(picture);
    // Two units by one around x = -1 spans x from -2 to 0 and y from -0.5 to 0.5. The blue samples
    // lie 0.1 inside those edges, and the sky samples 0.2 beyond the top and the right one.
    const engine::PngImage frame = Draw();
    EXPECT_TRUE(Shows(At(frame, Projected(Vector3(-1.9f, 0.0f, 0.0f))), Hue::Blue));
    EXPECT_TRUE(Shows(At(frame, Projected(Vector3(-0.1f, 0.4f, 0.0f))), Hue::Blue));
    EXPECT_TRUE(IsSky(At(frame, Projected(Vector3(-1.0f, 0.7f, 0.0f)))));
    EXPECT_TRUE(IsSky(At(frame, Projected(Vector3(0.2f, 0.0f, 0.0f)))));
    EXPECT_EQ(renderer_->lastFrame().sprites, 1);
}

}  // namespace
