// The instanced renderers queue one draw a frame of every copy they hold: none without a mesh or a material, a
// buffer of 64 or 12 bytes a copy built when enabled, rebuilt on enabling again, and the fixed indirect draw of two
// commands of ten.
#include <gtest/gtest.h>

#include "engine/app/Shader.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "framework/render/InstancedIndirectRenderer.h"
#include "framework/render/InstancedIndirectRendererPos.h"
#include "framework/render/RenderMeshIndirect.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Graphics;

// Adds up the copies over all queued draws, so a test compares one number however the copies are
// split; an empty queue gives 0.
int DrawnThisFrame() {
    int drawn = 0;
    for (const auto& draw : Graphics::QueuedDraws())
        drawn += draw.drawnInstances();
    return drawn;
}

class InstancedRenderersTest : public vexa::test::EngineFixture {};

TEST_F(InstancedRenderersTest, WithoutAMeshOrAMaterialNothingIsDrawnAndNothingGoesWrong) {
    struct Case {
        const char* material;
        const char* mesh;
    };
    // A name that matches no mesh has to end like having no mesh: zero copies and, by the check
    // after the loop, no log line.
    const Case cases[] = {{"", "Cube"}, {"#ffffff", ""}, {"#ffffff", "NoSuchMesh"}};
    for (const Case& c : cases) {
        engine::SceneObject* object = engine::SceneObject::Create("Copies", nullptr, false);
        auto* renderer = object->AddComponent<vexa::InstancedIndirectRenderer>();
        renderer->SetMaterial(c.material);
        renderer->SetMesh(c.mesh);
        // One item is added so that a count of 0 comes from the material or mesh and not from an
        // empty list.
        renderer->Add(engine::Matrix4x4(1.0f));
        object->SetActive(true);
        Tick();
        EXPECT_EQ(DrawnThisFrame(), 0) << c.material << " " << c.mesh;
        // Each row removes its object, so a later count is not mixed with an earlier renderer's
        // copies.
        engine::Object::Destroy(object);
    }
    EXPECT_TRUE(Logged().empty());
}

TEST_F(InstancedRenderersTest, ThreeItemsUploadThreeMatricesAndEveryFrameDrawsThreeCopies) {
    engine::SceneObject* object = engine::SceneObject::Create("Copies", nullptr, false);
    auto* renderer = object->AddComponent<vexa::InstancedIndirectRenderer>();
    renderer->SetMaterial("#ffffff");
    renderer->SetMesh("Cube");
    for (int i = 0; i < 3; ++i)
        renderer->Add(glm::translate(engine::Matrix4x4(1.0f), engine::Vector3(static_cast<float>(i), 0, 0)));
    object->SetActive(true);
    // Checked before the first Tick: the buffer is built by the activation itself, not by a frame.
    ASSERT_NE(renderer->itemBuffer(), nullptr);
    EXPECT_EQ(renderer->itemBuffer()->count(), 3);
    // A 4x4 matrix of floats is 16 * 4 = 64 bytes, so three items take 192.
    EXPECT_EQ(renderer->itemBuffer()->contents()->bytes.size(), 3u * 64u);
    for (int frame = 0; frame < 3; ++frame) {
        Tick();
        // The queue still holds one draw in the third frame, so draws do not pile up from frame to
        // frame.
        ASSERT_EQ(Graphics::QueuedDraws().size(), 1u);
        EXPECT_EQ(DrawnThisFrame(), 3);
        EXPECT_NE(Graphics::QueuedDraws()[0].Buffer("_ItemBuffer"), nullptr);
    }
}

TEST_F(InstancedRenderersTest, ItemsAddedAfterEnablingAreDrawnOnceTheBufferIsRebuilt) {
    engine::SceneObject* object = engine::SceneObject::Create("Copies", nullptr, false);
    auto* renderer = object->AddComponent<vexa::InstancedIndirectRenderer>();
    renderer->SetMaterial("#ffffff");
    renderer->SetMesh("Cube");
    renderer->Add(engine::Matrix4x4(1.0f));
    object->SetActive(true);
    // The list now holds two items while the buffer still holds one; the draw follows the buffer,
    // so one copy appears.
    renderer->Add(engine::Matrix4x4(1.0f));
    Tick();
    EXPECT_EQ(DrawnThisFrame(), 1) << "never more copies than the buffer holds";
    object->SetActive(false);
    // Disabling lets go of the buffer, and the next activation builds one from the current list of
    // two.
    EXPECT_EQ(renderer->itemBuffer(), nullptr);
    object->SetActive(true);
    Tick();
    EXPECT_EQ(DrawnThisFrame(), 2);
    renderer->SetItems({});
    // With the object still active, rebuilding from an empty list drops the buffer instead of
    // keeping the old one, and the next frame draws nothing.
    renderer->UpdateBuffers();
    EXPECT_EQ(renderer->itemBuffer(), nullptr);
    Tick();
    EXPECT_EQ(DrawnThisFrame(), 0);
}

TEST_F(InstancedRenderersTest, PositionsUploadTwelveBytesEachAndNoneIsLoggedAndDrawsNothing) {
    engine::SceneObject* object = engine::SceneObject::Create("Rocks", nullptr, false);
    auto* rocks = object->AddComponent<vexa::InstancedIndirectRendererPos>();
    rocks->SetMaterial("#808080");
    rocks->SetMesh("Sphere");
    object->SetActive(true);
    Tick();
    // Activation plus one frame without positions gives exactly one debug message, not one for
    // each step.
    EXPECT_EQ(CountLogged(engine::LogType::Debug), 1);
    EXPECT_EQ(log_.back().message, "Positions count is 0");
    EXPECT_EQ(DrawnThisFrame(), 0);
    object->SetActive(false);
    // Added while inactive, so the next activation is what turns these positions into a buffer.
    rocks->AddPosition(engine::Vector3(1, 0, 0));
    rocks->AddPosition(engine::Vector3(2, 0, 0));
    object->SetActive(true);
    ASSERT_NE(rocks->worldPosBuffer(), nullptr);
    // Two positions of three floats each: 2 * 12 = 24 bytes.
    EXPECT_EQ(rocks->worldPosBuffer()->contents()->bytes.size(), 24u);
    Tick();
    EXPECT_EQ(DrawnThisFrame(), 2);
}

TEST_F(InstancedRenderersTest, TheIndirectDrawIsTwoCommandsOfTenMovedToTheLeft) {
    engine::SceneObject* object = engine::SceneObject::Create("Indirect", nullptr, false);
    auto* indirect = object->AddComponent<vexa::RenderMeshIndirect>();
    indirect->SetMaterial("#ffffff");
    indirect->SetMesh("Cube");
    object->SetActive(true);
    Tick();
    ASSERT_NE(indirect->commandBuffer(), nullptr);
    // Two commands of 20 bytes each make 40.
    EXPECT_EQ(indirect->commandBuffer()->contents()->bytes.size(), 40u);
    ASSERT_EQ(Graphics::QueuedDraws().size(), 1u);
    // A reference into the frame's queue, so everything is read from it before the later frames
    // empty that queue.
    const engine::QueuedDraw& draw = Graphics::QueuedDraws()[0];
    ASSERT_EQ(draw.commands.size(), 2u);
    for (const auto& command : draw.commands) {
        // Taken from the mesh itself, so the check holds however many indices the cube has.
        EXPECT_EQ(command.indexCountPerInstance,
                  static_cast<std::uint32_t>(engine::Mesh::Primitive("Cube")->indexCount()));
        EXPECT_EQ(command.instanceCount, 10u);
        EXPECT_EQ(command.startIndex, 0u);
    }
    EXPECT_EQ(draw.drawnInstances(), 20);
    const engine::Matrix4x4 moved = draw.properties.GetMatrix(engine::Shader::PropertyToID("_ObjectToWorld"));
    // Matrices are stored by column, so index 3 is the translation: 4.5 units towards negative x.
    EXPECT_EQ(moved[3], engine::Vector4(-4.5f, 0.0f, 0.0f, 1.0f));
    engine::Object::Destroy(object);
    // Leaves a frame for the destruction to take effect and another in which the renderer no
    // longer queues anything.
    Frames(2);
    EXPECT_TRUE(Graphics::QueuedDraws().empty());
}

}  // namespace
