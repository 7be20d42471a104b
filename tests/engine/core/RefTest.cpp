/*
 * Checks that a Ref follows an engine object without keeping it alive. Destroy takes effect at the
 * end of the frame; from then on the Ref reads as null, and using it throws MissingReferenceError
 * instead of touching freed memory. The same holds for a Ref to an interface, which tracks the
 * engine object behind it.
 */
#include "engine/core/Ref.h"

#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::MissingReferenceError;
using engine::Object;
using engine::Ref;
using engine::SceneObject;

using RefTest = vexa::test::EngineFixture;

class Probe : public engine::Component {
public:
    int value = 42;
};

TEST_F(RefTest, ReadsNullOnlyAfterTheFrameEnds) {
    auto* o = SceneObject::Create("O");
    Ref<Probe> probe(o->AddComponent<Probe>());
    Object::Destroy(o);
    ASSERT_FALSE(probe.IsNull());
    EXPECT_EQ(probe->value, 42);
    Tick();
    EXPECT_TRUE(probe.IsNull());
    EXPECT_FALSE(probe);
    EXPECT_TRUE(probe == nullptr);
    EXPECT_THROW((void)probe->value, MissingReferenceError);
}

TEST_F(RefTest, AReusedSlotNeverRevivesAnOldReference) {
    auto* first = SceneObject::Create("First");
    Ref<SceneObject> old(first);
    const auto oldHandle = first->handle();
    Object::Destroy(first);
    Tick();
    // The freed slot goes to the next object made.
    auto* second = SceneObject::Create("Second");
    // Destroying First frees a slot for the object and one for its transform, and either part of
    // Second may take the old one. Without reuse the checks below would prove nothing, so the test
    // stops here.
    const bool reused = second->handle().slot == oldHandle.slot || second->transform().handle().slot == oldHandle.slot;
    ASSERT_TRUE(reused);
    EXPECT_TRUE(old.IsNull());
    EXPECT_EQ(Object::Resolve(oldHandle), nullptr);
    Ref<SceneObject> fresh(second);
    EXPECT_EQ(fresh.Get(), second);
}

TEST_F(RefTest, NullRefsCompareEqualWhateverTheyOnceNamed) {
    Ref<SceneObject> a(SceneObject::Create("A"));
    Ref<SceneObject> b(SceneObject::Create("B"));
    EXPECT_FALSE(a == b);
    Object::Destroy(a.Get());
    Object::Destroy(b.Get());
    Tick();
    EXPECT_TRUE(a == b);
    // A Ref that was never set equals one whose target has gone.
    Ref<SceneObject> never;
    EXPECT_TRUE(never == a);
    EXPECT_THROW(*never, MissingReferenceError);
}

// Not derived from engine::Object, so a Ref to it has to find out whether an object stands behind
// the interface.
struct ITalker {
    virtual ~ITalker() = default;
    virtual int Talk() = 0;
};
class Talker : public engine::Component, public ITalker {
public:
    int Talk() override { return 7; }
};

TEST_F(RefTest, ATargetBehindAnInterfaceThatIsNoObjectIsNeverHeld) {
    // Its end could not be seen, so holding it would outlive it.
    struct Plain : ITalker {
        int Talk() override { return 3; }
    } plain;
    Ref<ITalker> ref(plain);
    EXPECT_TRUE(ref.IsNull());
    EXPECT_THROW(ref->Talk(), MissingReferenceError);
}

TEST_F(RefTest, ReferencesToAnInterfaceFollowTheObjectBehindIt) {
    auto* o = SceneObject::Create("O");
    // The Ref is built from the interface pointer alone and still learns of the object's end.
    ITalker* talker = o->AddComponent<Talker>();
    Ref<ITalker> ref(talker);
    EXPECT_EQ(ref->Talk(), 7);
    Object::Destroy(o);
    Tick();
    EXPECT_TRUE(ref.IsNull());
}

}  // namespace
