/*
 * Copies one small hierarchy onto another of the same shape and checks where each kind of link
 * ends up. Links to objects within the source must be redirected to their counterparts in the
 * clone, while links to anything else keep their target. The fixture builds both hierarchies
 * before each test, fills in only the source, and leaves the clone at its defaults, so a value
 * found there afterwards came from the copy. The remaining tests check the object map behind the
 * redirection and the errors for mismatched shapes and types.
 */
#include "engine/reflect/FieldCopier.h"

#include <gtest/gtest.h>

#include "tests/engine/reflect/ReflectTestTypes.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::FieldCopier;
using engine::SceneObject;

// A source hierarchy (Root with child Lid) whose links point inside it and outside it, and a clone of its shape.
class FieldCopierTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        outside_ = SceneObject::Create("Outside");
        table_ = std::make_unique<LootTable>();

        root_ = SceneObject::Create("Root");
        lid_ = SceneObject::Create("Lid", &root_->transform());
        rootLinker_ = root_->AddComponent<Linker>();
        lidBarrel_ = lid_->AddComponent<Barrel>();
        lidLinker_ = lid_->AddComponent<Linker>();
        lid_->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
        lidBarrel_->health = 4;

        // The links are set only now because they point at components of both objects, which must
        // exist first.
        rootLinker_->_child = &lid_->transform();
        rootLinker_->_other = outside_;
        rootLinker_->_table = table_.get();
        // One inside link, one outside link and a null, so that a single list covers the three
        // outcomes.
        rootLinker_->_targets = {lidBarrel_, &outside_->transform(), nullptr};
        rootLinker_->_record = {lidLinker_, 3};
        rootLinker_->_spare = LinkRecord{rootLinker_, 1};
        rootLinker_->_damageable.Set(lidBarrel_);
        rootLinker_->_count = 5;
        // Together with rootLinker_->_record this closes a cycle between the two linkers, so the
        // copy has to handle links both up and down the hierarchy.
        lidLinker_->_record.peer = rootLinker_;

        // Counterparts are matched by position, so the components must be added in the same order
        // as on the source: Barrel before Linker on the lid.
        cloneRoot_ = SceneObject::Create("Root (clone)");
        cloneLid_ = SceneObject::Create("Lid (clone)", &cloneRoot_->transform());
        cloneRootLinker_ = cloneRoot_->AddComponent<Linker>();
        cloneLidBarrel_ = cloneLid_->AddComponent<Barrel>();
        cloneLidLinker_ = cloneLid_->AddComponent<Linker>();
    }

    // The scene object and component pointers are plain observers that the fixture never deletes;
    // table_ is the one object it owns.
    SceneObject* outside_ = nullptr;
    std::unique_ptr<LootTable> table_;
    SceneObject *root_ = nullptr, *lid_ = nullptr, *cloneRoot_ = nullptr, *cloneLid_ = nullptr;
    Linker *rootLinker_ = nullptr, *lidLinker_ = nullptr, *cloneRootLinker_ = nullptr, *cloneLidLinker_ = nullptr;
    Barrel *lidBarrel_ = nullptr, *cloneLidBarrel_ = nullptr;
};

TEST_F(FieldCopierTest, CopiesFieldsAndPointsInsideReferencesAtTheClone) {
    auto copied = FieldCopier::CopyHierarchy(*root_, *cloneRoot_);
    ASSERT_TRUE(copied) << copied.error().message;

    EXPECT_EQ(cloneRootLinker_->_count, 5);
    EXPECT_EQ(cloneLidBarrel_->health, 4);
    EXPECT_EQ(cloneLid_->transform().localPosition(), engine::Vector3(1.0f, 2.0f, 3.0f));

    // Inside the hierarchy: the clone's own objects.
    EXPECT_EQ(cloneRootLinker_->_child.Get(), &cloneLid_->transform());
    EXPECT_EQ(cloneRootLinker_->_targets[0].Get(), cloneLidBarrel_);
    EXPECT_EQ(cloneRootLinker_->_record.peer.Get(), cloneLidLinker_);
    EXPECT_EQ(cloneRootLinker_->_record.weight, 3);
    // Stops the test here if the optional is empty, since the next line dereferences it.
    ASSERT_TRUE(cloneRootLinker_->_spare.has_value());
    EXPECT_EQ(cloneRootLinker_->_spare->peer.Get(), cloneRootLinker_);
    // The cast converts to the interface part of the barrel, whose address may differ from that of
    // the Barrel itself.
    EXPECT_EQ(cloneRootLinker_->_damageable.Value(), static_cast<IDamageable*>(cloneLidBarrel_));
    EXPECT_EQ(cloneLidLinker_->_record.peer.Get(), cloneRootLinker_);

    // Outside it: unchanged.
    EXPECT_EQ(cloneRootLinker_->_other.Get(), outside_);
    EXPECT_EQ(cloneRootLinker_->_table.Get(), table_.get());
    EXPECT_EQ(cloneRootLinker_->_targets[1].Get(), &outside_->transform());
    EXPECT_EQ(cloneRootLinker_->_targets[2].Get(), nullptr);

    // The source is left as it was.
    EXPECT_EQ(rootLinker_->_child.Get(), &lid_->transform());
    EXPECT_EQ(rootLinker_->_record.peer.Get(), lidLinker_);
}

TEST_F(FieldCopierTest, MapsObjectsAndComponentsByPosition) {
    auto map = FieldCopier::MapHierarchy(*root_, *cloneRoot_);
    ASSERT_TRUE(map) << map.error().message;
    EXPECT_EQ(map->Find(root_), cloneRoot_);
    EXPECT_EQ(map->Find(lid_), cloneLid_);
    EXPECT_EQ(map->Find(&lid_->transform()), &cloneLid_->transform());
    EXPECT_EQ(map->Find(lidLinker_), cloneLidLinker_);
    // An object outside the source has no counterpart, and the null result is what tells a copy to
    // leave such a link alone.
    EXPECT_EQ(map->Find(outside_), nullptr);
    EXPECT_EQ(map->size(), 7u);  // 2 objects, 2 transforms, 3 components
}

// Other has a Linker just as Root does but no child, so the missing Lid alone is enough for the
// refusal.
TEST_F(FieldCopierTest, RefusesAHierarchyOfAnotherShape) {
    SceneObject* other = SceneObject::Create("Other");
    other->AddComponent<Linker>();
    auto copied = FieldCopier::CopyHierarchy(*root_, *other);
    ASSERT_FALSE(copied);
    EXPECT_EQ(copied.error().message, "'Other' does not have the shape of 'Root' (components or children differ)");
}

TEST_F(FieldCopierTest, RefusesToCopyBetweenTypes) {
    auto copied = FieldCopier::CopyFields(*rootLinker_, *cloneLidBarrel_);
    ASSERT_FALSE(copied);
    // The message names the scene objects that hold the two components, not the component types.
    EXPECT_EQ(copied.error().message, "cannot copy 'Root' onto 'Lid (clone)': they differ in type");
}

}  // namespace
}  // namespace vexa::test
