#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Arena.h"

namespace vexa::test {
namespace {

using engine::Arena;
using engine::ArenaAllocator;

bool Inside(const void* p, const Arena& arena) {
    const auto* at = static_cast<const std::byte*>(p);
    const auto* begin = reinterpret_cast<const std::byte*>(&arena);
    return at >= begin && at < begin + arena.frontBytes();
}

// What a scope hands out lies in order in the first block, aligned for any member; once the block is full the rest
// goes to a second one, and nothing made outside the scope lands in it.
TEST(ArenaTest, PiecesLieInOrderInTheFirstBlockUntilItIsFull) {
    Arena::Handle arena(512);
    std::vector<void*> pieces;
    {
        const Arena::Scope scope(arena.get());
        for (std::size_t size : {1u, 24u, 40u, 8u, 100u})
            pieces.push_back(Arena::Allocate(size));
    }
    void* outside = Arena::Allocate(32);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_TRUE(Inside(pieces[i], *arena.get())) << i;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pieces[i]) % 16, 0u) << i;
        if (i > 0) EXPECT_LT(pieces[i - 1], pieces[i]) << i;
    }
    EXPECT_FALSE(Inside(outside, *arena.get()));

    const std::size_t front = arena.get()->frontBytes();
    void* large = nullptr;
    {
        const Arena::Scope scope(arena.get());
        large = Arena::Allocate(4096);
    }
    EXPECT_FALSE(Inside(large, *arena.get()));
    EXPECT_EQ(arena.get()->frontBytes(), front);
    EXPECT_GE(arena.get()->used(), 4096u);
    for (void* p : pieces)
        Arena::Free(p);
    Arena::Free(large);
    Arena::Free(outside);
}

// A piece still held when the owner lets go keeps the memory: a shared value made in the arena stays readable and
// writable to its last holder (the sanitised build reports any use after free).
TEST(ArenaTest, APieceHeldPastItsOwnerKeepsTheMemory) {
    std::shared_ptr<std::string> kept;
    std::vector<int, ArenaAllocator<int>> list;
    {
        Arena::Handle arena(256);
        const Arena::Scope scope(arena.get());
        kept = std::allocate_shared<std::string>(ArenaAllocator<std::string>(), "made in the arena, long enough");
        list.assign({1, 2, 3});
    }
    *kept += " and kept";
    list.push_back(4);  // grows outside any scope: to the heap, the old storage given back to the arena
    EXPECT_EQ(*kept, "made in the arena, long enough and kept");
    EXPECT_EQ(list, (std::vector<int, ArenaAllocator<int>>{1, 2, 3, 4}));
}

// Scopes nest: the inner one's arena until it ends, then the outer one's again.
TEST(ArenaTest, AnInnerScopeGivesBackTheOuterArena) {
    Arena::Handle outer(256);
    Arena::Handle inner(256);
    const Arena::Scope first(outer.get());
    void* a = Arena::Allocate(16);
    void* b = nullptr;
    {
        const Arena::Scope second(inner.get());
        b = Arena::Allocate(16);
    }
    void* c = Arena::Allocate(16);
    EXPECT_TRUE(Inside(a, *outer.get()));
    EXPECT_TRUE(Inside(b, *inner.get()));
    EXPECT_TRUE(Inside(c, *outer.get()));
    for (void* p : {a, b, c})
        Arena::Free(p);
}

}  // namespace
}  // namespace vexa::test
