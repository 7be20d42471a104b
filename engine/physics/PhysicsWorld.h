// The Bullet collision world behind the physics components (engine-internal: game code goes through Physics and the
// components). It syncs colliders to their transforms, steps the bodies and reports triggers and contacts.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace engine {

class Rigidbody;
struct ColliderNative;

class PhysicsWorld {
public:
    static PhysicsWorld& Instance();
    void ResetForTests();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

    // Brings one collider's shape and pose to its transform (whether or not it is in the world).
    static void Sync(Collider& collider);
    // Brings every collider in the world to its transform: those whose transform (or an ancestor) moved and those
    // whose shape changed since the last time, nothing else.
    void SyncAll();
    // Its sizes changed: the next sync rebuilds its shape.
    void NoteShapeChange(ColliderNative& native);

    // The body a collider moves with: on its object or the nearest ancestor, or null. Looked up again only after a
    // body was made or destroyed or a parent changed anywhere.
    static Rigidbody* BodyOf(ColliderNative& native);
    static void NoteBodiesChanged() { ++bodyChanges_; }
    // A collider's trigger flag or excluded layers, or a body's kinematic flag, changed: the next step looks again at
    // how every collider pairs.
    static void NotePairingChanged() { pairingChanged_ = true; }
    // Which colliders the broadphase pairs with which: two that are neither triggers nor on a moving body never
    // touch for contacts or triggers, so it leaves such pairs out.
    static std::uint8_t PairClassOf(ColliderNative& native);

    void Step(float dt);
    void DispatchCallbacks();
    // Puts the step and the callbacks in their frame slots, where they are missing (tests lend the slots out).
    static void AddSystems();

    btCollisionWorld& world() { return *world_; }

    // The colliders in the world on a layer of `mask` whose bounds meet the box, or the segment: a bounds tree per
    // layer, so a query walks only the layers it asks for (a crowd on one layer costs nothing to a probe for the
    // ground on another). The bounds are a little larger than the colliders; the callers test the shapes.
    template <class F>
    void ForEachInBox(const btVector3& lo, const btVector3& hi, int mask, F&& f) {
        Visitor<F> visit{f};
        const btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
        ForEachLayerTree(mask, [&](btDbvt& tree) { tree.collideTV(tree.m_root, box, visit); });
    }
    template <class F>
    void ForEachOnSegment(const btVector3& from, const btVector3& to, int mask, F&& f) {
        Visitor<F> visit{f};
        ForEachLayerTree(mask, [&](btDbvt& tree) { btDbvt::rayTest(tree.m_root, from, to, visit); });
    }
    // Whether two colliders touch for contacts and triggers (not queries).
    static bool WantsContact(const Collider& a, const Collider& b);
    static ColliderNative& NativeOf(const Collider& collider);
    static Collider* ColliderOf(const btCollisionObject* object) {
        return static_cast<Collider*>(object->getUserPointer());
    }
    static btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
    static Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
    static btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
    static std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape);

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;

private:
    struct Pair {
        std::uint64_t first = 0;
        std::uint64_t second = 0;
        bool trigger = false;
        Ref<Collider> a;
        Ref<Collider> b;
        std::uint32_t enableA = 0;
        std::uint32_t enableB = 0;
        Vector3 point{0.0f};
        Vector3 normal{0.0f};  // towards a
        bool operator<(const Pair& o) const;
        bool SameKey(const Pair& o) const;
    };
    enum class Event : std::uint8_t { Enter, Stay, Exit };
    // The last overlap test of a trigger pair, with the pose versions it was made at.
    struct OverlapTest {
        std::uint32_t versionA = 0;
        std::uint32_t versionB = 0;
        std::uint32_t step = 0;  // the last step the broadphase still paired them
        bool overlapping = false;
    };
    struct PairKey {
        std::uint64_t first = 0;
        std::uint64_t second = 0;
        bool operator==(const PairKey& o) const { return first == o.first && second == o.second; }
    };
    struct PairKeyHash {
        size_t operator()(const PairKey& k) const {
            return static_cast<size_t>((k.first * 0x9E3779B97F4A7C15ull) ^
                                       (k.second + (k.first << 6) + (k.first >> 2)));
        }
    };

    // The non-empty query trees of the layers in `mask`.
    template <class G>
    void ForEachLayerTree(int mask, G&& g) {
        for (int layer = 0; layer < 32; ++layer) {
            if (((mask >> layer) & 1) != 0 && layerTrees_[layer].m_root != nullptr) g(layerTrees_[layer]);
        }
    }
    template <class F>
    struct Visitor : btDbvt::ICollide {
        explicit Visitor(F& f) : f(f) {}
        void Process(const btDbvtNode* leaf) override { f(*static_cast<ColliderNative*>(leaf->data)); }
        F& f;
    };

    PhysicsWorld();
    void AddToBroadphase(ColliderNative& native);
    // Puts the collider's broadphase bounds in its layer's query tree, or moves them there (a new layer, or bounds
    // past the leaf's); takes it out when it has no bounds.
    void Index(ColliderNative& native);
    void Unindex(ColliderNative& native);
    void ResolveBody(Rigidbody& body);
    void CollectPairs();
    // Puts this step's pairs in their order (ids, then contact before trigger).
    void SortCurrent();
    // A pair of this step, `a` the lower id.
    Pair& AddPair(Collider& a, Collider& b, bool trigger);
    void Dispatch(const Pair& pair, Event event);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btCollisionWorld> world_;
    static void SyncNative(ColliderNative& native);

    std::vector<ColliderNative*> colliders_;  // by id
    btDbvt layerTrees_[32];
    std::vector<ColliderNative*> reshaped_;  // in the world, shape changed since the last sync
    // Both by id, as of the last look at every collider (kept up as colliders come and go): the non-trigger
    // colliders with a body, and those the broadphase pairs as live (triggers and colliders on moving bodies).
    std::vector<ColliderNative*> attached_;
    std::vector<ColliderNative*> live_;
    std::uint64_t pairedEpoch_ = ~std::uint64_t{0};  // the bodies' and parents' versions at that look
    std::vector<Rigidbody*> bodies_;                 // by creation order
    std::vector<Pair> current_;
    std::vector<Pair> previous_;
    struct PairOrder {
        std::uint64_t first;
        std::uint64_t second;
        bool trigger;
        std::uint32_t index;
    };
    std::vector<PairOrder> order_;  // scratch of SortCurrent
    std::vector<Pair> sorted_;
    std::vector<std::pair<Pair, Event>> events_;
    // By the pair's ids; pairs the broadphase dropped are forgotten at the step that finds them gone.
    std::unordered_map<PairKey, OverlapTest, PairKeyHash> overlapTests_;
    std::uint32_t overlapStep_ = 0;
    static inline std::uint64_t bodyChanges_ = 0;
    static inline bool pairingChanged_ = true;
};

}  // namespace engine
