// Instanced and indirect draws as a frame queues them, with nothing drawing: what is queued, what is left out, and a
// queue that holds only the current frame's draws.
#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/GraphicsBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Graphics;
using engine::GraphicsBuffer;
using engine::IndirectDrawIndexedArgs;

class DrawQueueTest : public vexa::test::EngineFixture {};

// Each of the first three calls lacks one thing: the material, the mesh, or a count above zero.
// The complete fourth call shows that the queue was empty because of the refusals and not because
// nothing could be queued.
TEST_F(DrawQueueTest, AnInstancedDrawWithoutMaterialMeshOrInstancesQueuesNothing) {
    engine::Material material("#ffffff");
    const engine::Mesh* cube = engine::Mesh::Primitive("Cube");
    Graphics::RenderMeshInstanced(engine::RenderParams(nullptr), cube, 0, 3);
    Graphics::RenderMeshInstanced(engine::RenderParams(&material), nullptr, 0, 3);
    Graphics::RenderMeshInstanced(engine::RenderParams(&material), cube, 0, 0);
    EXPECT_TRUE(Graphics::QueuedDraws().empty());
    Graphics::RenderMeshInstanced(engine::RenderParams(&material), cube, 0, 3);
    ASSERT_EQ(Graphics::QueuedDraws().size(), 1u);
    EXPECT_EQ(Graphics::QueuedDraws()[0].drawnInstances(), 3);
}

TEST_F(DrawQueueTest, TheQueueHoldsOnlyTheCurrentFramesDraws) {
    engine::Material material("#ffffff");
    Graphics::RenderMeshInstanced(engine::RenderParams(&material), engine::Mesh::Primitive("Cube"), 0, 2);
    Graphics::RenderMeshInstanced(engine::RenderParams(&material), engine::Mesh::Primitive("Cube"), 0, 5);
    EXPECT_EQ(Graphics::QueuedDraws().size(), 2u);
    // Tick moves to the next frame and drops both draws, so a caller that wants a mesh to stay
    // visible has to queue it again each frame.
    Tick();
    EXPECT_TRUE(Graphics::QueuedDraws().empty());
}

TEST_F(DrawQueueTest, ADrawKeepsTheBufferContentsItWasQueuedWith) {
    engine::Material material("#ffffff");
    GraphicsBuffer buffer(GraphicsBuffer::Target::Structured, 2, 12);
    buffer.SetData(std::vector<engine::Vector3>{{1, 2, 3}, {4, 5, 6}});
    material.SetBuffer("_WorldPosBuffer", &buffer);
    Graphics::RenderMeshInstanced(engine::RenderParams(&material), engine::Mesh::Primitive("Cube"), 0, 2);
    // This overwrites the first element after the draw was queued. The queued contents must still
    // start with 1 and not 9, and still hold both elements: 2 times 12 bytes is 24.
    buffer.SetData(std::vector<engine::Vector3>{{9, 9, 9}});
    const engine::GraphicsBuffer::Contents* queued = Graphics::QueuedDraws().at(0).Buffer("_WorldPosBuffer");
    ASSERT_NE(queued, nullptr);
    float first = 0.0f;
    // The contents are raw bytes, so the float is copied out; reading through a cast pointer would
    // break the aliasing rules.
    std::memcpy(&first, queued->bytes.data(), sizeof first);
    EXPECT_EQ(first, 1.0f);
    EXPECT_EQ(queued->bytes.size(), 24u);
}

TEST_F(DrawQueueTest, AnIndirectDrawReadsItsCommandsAndLeavesOutThoseOutsideTheBuffer) {
    engine::Material material("#ffffff");
    // Each command is five values of four bytes, which makes the stride of 20.
    GraphicsBuffer commands(GraphicsBuffer::Target::IndirectArguments, 2, 20);
    commands.SetData(std::vector<IndirectDrawIndexedArgs>{{36, 10, 0, 0, 0}, {36, 4, 0, 0, 0}});
    struct Case {
        int count, start, instances;
    };
    // With commands of 10 and 4 instances, two from 0 give 14 and one from 1 gives 4. Asking for
    // five from 0 is cut to the two that exist, so 14 again; starting at 2 lies past the end and
    // gives 0.
    const Case cases[] = {{2, 0, 14}, {1, 1, 4}, {5, 0, 14}, {1, 2, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        // Without a new frame the draws of the case before would be added to this sum.
        Tick();
        Graphics::RenderMeshIndirect(engine::RenderParams(&material), engine::Mesh::Primitive("Cube"), commands,
                                     c.count, c.start);
        // Summing over the queue keeps the check independent of how many entries one indirect call
        // makes.
        int drawn = 0;
        for (const auto& draw : Graphics::QueuedDraws())
            drawn += draw.drawnInstances();
        EXPECT_EQ(drawn, c.instances) << c.count << " from " << c.start;
    }
    // Count and stride match the command buffer, so only the Structured target can be the reason
    // that nothing is queued.
    GraphicsBuffer structured(GraphicsBuffer::Target::Structured, 2, 20);
    Tick();
    Graphics::RenderMeshIndirect(engine::RenderParams(&material), engine::Mesh::Primitive("Cube"), structured, 2, 0);
    EXPECT_TRUE(Graphics::QueuedDraws().empty());
}

}  // namespace
