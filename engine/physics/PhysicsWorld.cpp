#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/core/ProcessState.h"
#include "engine/core/SafeCall.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Systems.h"
#include "engine/core/Time.h"
#include "engine/physics/ColliderNative.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// How far ahead a sync asks for the moved transforms and their colliders.
constexpr size_t kSyncAhead = 4;
// How much larger than a collider's bounds its leaves (broadphase, query tree) are made.
constexpr btScalar kLeafMargin = 0.25f;

btDbvtVolume Widened(btDbvtVolume bounds) {
    bounds.Expand(btVector3(kLeafMargin, kLeafMargin, kLeafMargin));
    return bounds;
}

// Moves a leaf only once the collider's bounds leave it, and then a little larger than they are, so a walker's steps
// move it through the tree every few steps rather than at each (every candidate is tested against the real shape).
void Refit(btDbvt& tree, btDbvtNode* leaf, const btDbvtVolume& bounds) {
    if (leaf->volume.Contain(bounds)) return;
    btDbvtVolume wider = Widened(bounds);
    tree.update(leaf, wider);
}

// Contacts closer than this still count as touching, so a body resting where it was pushed out stays in contact.
constexpr float kContactSlop = 0.02f;
constexpr int kPushOutIterations = 4;

// Broadphase groups: a quiet collider (no trigger, no moving body) pairs only with live ones.
constexpr int kQuietGroup = 1;
constexpr int kLiveGroup = 2;
constexpr std::uint8_t kPairTrigger = 1;
constexpr std::uint8_t kPairMoving = 2;

class FilteringDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        const Collider* ca = PhysicsWorld::ColliderOf(a);
        const Collider* cb = PhysicsWorld::ColliderOf(b);
        if (ca == nullptr || cb == nullptr) return btCollisionDispatcher::needsCollision(a, b);
        // Trigger pairs need no contact points: CollectPairs tests them for overlap alone, without EPA.
        if (ca->isTrigger() || cb->isTrigger()) return false;
        return PhysicsWorld::WantsContact(*ca, *cb);
    }
};

// Quiet colliders pair only with live ones, and most of a crowd is quiet. They are kept in the broadphase's set of
// resting leaves, which its pass pairs only with the moving set, where every live collider is kept: a crowd moving
// through itself then walks no tree among its own members.
class QuietBroadphase : public btDbvtBroadphase {
public:
    void setAabb(btBroadphaseProxy* handle, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override {
        auto* proxy = static_cast<btDbvtProxy*>(handle);
        if (proxy->m_collisionFilterGroup != kQuietGroup) {
            btDbvtBroadphase::setAabb(handle, aabbMin, aabbMax, dispatcher);
            return;
        }
        btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
        if (proxy->stage == STAGECOUNT) {
            Refit(m_sets[FIXED_SET], proxy->leaf, bounds);
        } else {
            Unlink(proxy, m_stageRoots[proxy->stage]);
            m_sets[DYNAMIC_SET].remove(proxy->leaf);
            proxy->leaf = m_sets[FIXED_SET].insert(bounds, proxy);
            proxy->stage = STAGECOUNT;
            Link(proxy, m_stageRoots[STAGECOUNT]);
        }
        proxy->m_aabbMin = aabbMin;
        proxy->m_aabbMax = aabbMax;
        m_needcleanup = true;
    }

    // Keeps a live collider in the moving set for the next pass (one left unmoved would go to rest after two).
    void KeepMoving(btBroadphaseProxy* handle, btDispatcher* dispatcher) {
        btDbvtBroadphase::setAabb(handle, handle->m_aabbMin, handle->m_aabbMax, dispatcher);
    }

private:
    static void Link(btDbvtProxy* item, btDbvtProxy*& list) {
        item->links[0] = nullptr;
        item->links[1] = list;
        if (list != nullptr) list->links[0] = item;
        list = item;
    }
    static void Unlink(btDbvtProxy* item, btDbvtProxy*& list) {
        if (item->links[0] != nullptr)
            item->links[0]->links[1] = item->links[1];
        else
            list = item->links[1];
        if (item->links[1] != nullptr) item->links[1]->links[0] = item->links[0];
    }
};

// Pairs one side excludes never touch for contacts or triggers (WantsContact), so the broadphase leaves them out:
// an area that takes only the player's layer makes no pairs with the crowd standing in it.
class ExcludingFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 ||
            (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0)
            return false;
        const Collider* ca = PhysicsWorld::ColliderOf(static_cast<const btCollisionObject*>(a->m_clientObject));
        const Collider* cb = PhysicsWorld::ColliderOf(static_cast<const btCollisionObject*>(b->m_clientObject));
        if (ca == nullptr || cb == nullptr) return true;
        const ColliderNative& na = PhysicsWorld::NativeOf(*ca);
        const ColliderNative& nb = PhysicsWorld::NativeOf(*cb);
        return !LayerMask{na.excluded}.Contains(nb.layer) && !LayerMask{nb.excluded}.Contains(na.layer);
    }
};

ExcludingFilter excludingFilter;

void InsertById(std::vector<ColliderNative*>& list, ColliderNative& n) {
    list.insert(std::lower_bound(list.begin(), list.end(), &n,
                                 [](const ColliderNative* x, const ColliderNative* y) { return x->id < y->id; }),
                &n);
}

bool IsDynamic(const Rigidbody* body) {
    return body != nullptr && !body->isKinematic();
}

ColliderNative& NativeOf(const Collider& c) {
    return PhysicsWorld::NativeOf(c);
}

// Bullet makes and writes through pools of contact manifolds and algorithms up front (4096 of each by default, some
// megabytes the start pays for page by page). Only pairs with a moving body use them, and past the pools it allocates
// as it goes.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(SmallPools())),
      dispatcher_(std::make_unique<FilteringDispatcher>(config_.get())),
      broadphase_(std::make_unique<QuietBroadphase>()),
      world_(std::make_unique<btCollisionWorld>(dispatcher_.get(), broadphase_.get(), config_.get())) {
    // Every sync that moves or reshapes a collider updates its bounds, so the step need not redo all of them.
    world_->setForceUpdateAllAabbs(false);
    world_->getPairCache()->setOverlapFilterCallback(&excludingFilter);
    // Pairs are read only after the step's collision pass, so a collider that moves (or is synced for a query) only
    // updates its bounds; the pass pairs the moved ones tree against tree, once a step, instead of each one against
    // the whole world at every sync.
    static_cast<btDbvtBroadphase*>(broadphase_.get())->m_deferedcollide = true;
}

ColliderNative& PhysicsWorld::NativeOf(const Collider& c) {
    return *c.native_;
}

PhysicsWorld& PhysicsWorld::Instance() {
    // Never freed: colliders destroyed at exit still reach it.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

void PhysicsWorld::ResetForTests() {
    for (ColliderNative* n : std::vector<ColliderNative*>(colliders_))
        Remove(*n->owner);
    bodies_.clear();
    attached_.clear();
    live_.clear();
    pairedEpoch_ = ~std::uint64_t{0};
    pairingChanged_ = true;
    current_.clear();
    previous_.clear();
    events_.clear();
    overlapTests_.clear();
    reshaped_.clear();
    Transform::ClearMoved();
    gravity = Vector3(0.0f, -9.81f, 0.0f);
    queriesHitTriggers = true;
}

void PhysicsWorld::Add(Collider& collider) {
    ColliderNative& n = NativeOf(collider);
    if (n.inWorld) return;
    n.enableCount++;
    n.owner = &collider;
    Transform& transform = collider.transform();
    n.transform = &transform;
    n.transformHandle = transform.handle();
    n.id = collider.id();
    SyncNative(n);
    // Inactive to Bullet, so its step leaves the bounds alone; contacts are chosen by the dispatcher, not by this.
    n.object.forceActivationState(DISABLE_SIMULATION);
    AddToBroadphase(n);
    n.inWorld = true;
    n.nextOnTransform = static_cast<ColliderNative*>(transform.followerData());
    transform.SetFollowerData(&n);
    transform.SetFollowed(true);
    InsertById(colliders_, n);
    // Until the step next looks at every collider, the lists of those that pair as live and move with a body take
    // it in as it stands now.
    if (n.pairClass != 0) InsertById(live_, n);
    if (BodyOf(n) != nullptr && !collider.isTrigger()) InsertById(attached_, n);
}

void PhysicsWorld::AddToBroadphase(ColliderNative& n) {
    n.pairClass = PairClassOf(n);
    n.layer = n.owner->sceneObject().layer();
    n.excluded = n.owner->excludeLayers().value;
    const bool quiet = n.pairClass == 0;
    world_->addCollisionObject(&n.object, quiet ? kQuietGroup : kLiveGroup,
                               quiet ? kLiveGroup : kQuietGroup | kLiveGroup);
    Index(n);
}

void PhysicsWorld::Index(ColliderNative& n) {
    const btBroadphaseProxy* proxy = n.object.getBroadphaseHandle();
    if (proxy == nullptr) {
        Unindex(n);
        return;
    }
    const int objectLayer = n.owner->sceneObject().layer();
    // A layer changed since the broadphase had it: the step pairs the collider anew.
    if (objectLayer != n.layer) pairingChanged_ = true;
    const int layer = objectLayer & 31;
    if (n.queryLeaf != nullptr && n.queryLayer != layer) Unindex(n);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax);
    if (n.queryLeaf != nullptr) {
        Refit(layerTrees_[layer], n.queryLeaf, bounds);
    } else {
        n.queryLeaf = layerTrees_[layer].insert(Widened(bounds), &n);
        n.queryLayer = layer;
    }
}

void PhysicsWorld::Unindex(ColliderNative& n) {
    if (n.queryLeaf == nullptr) return;
    layerTrees_[n.queryLayer].remove(n.queryLeaf);
    n.queryLeaf = nullptr;
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderNative& n = NativeOf(collider);
    if (!n.inWorld) return;
    world_->removeCollisionObject(&n.object);
    Unindex(n);
    n.inWorld = false;
    std::erase(colliders_, &n);
    std::erase(live_, &n);
    std::erase(attached_, &n);
    if (n.reshapePending) {
        n.reshapePending = false;
        std::erase(reshaped_, &n);
    }
    // Out of its transform's chain, unless the transform is gone already (its object is being freed).
    ColliderNative* next = std::exchange(n.nextOnTransform, nullptr);
    if (Object::Resolve(n.transformHandle) != static_cast<const Object*>(n.transform)) return;
    auto* transform = const_cast<Transform*>(n.transform);
    auto* first = static_cast<ColliderNative*>(transform->followerData());
    if (first == &n) {
        transform->SetFollowerData(next);
    } else {
        for (ColliderNative* link = first; link != nullptr; link = link->nextOnTransform) {
            if (link->nextOnTransform != &n) continue;
            link->nextOnTransform = next;
            break;
        }
    }
    if (transform->followerData() == nullptr) transform->SetFollowed(false);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) != bodies_.end()) return;
    auto at = std::lower_bound(bodies_.begin(), bodies_.end(), &body, [](const Rigidbody* x, const Rigidbody* y) {
        return x->creationOrder() < y->creationOrder();
    });
    bodies_.insert(at, &body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    std::erase(bodies_, &body);
}

Rigidbody* PhysicsWorld::BodyOf(ColliderNative& n) {
    const std::uint64_t epoch = bodyChanges_ + Transform::hierarchyVersion();
    if (n.bodyEpoch != epoch) {
        n.body = n.owner->GetComponentInParent<Rigidbody>(true);
        n.bodyEpoch = epoch;
    }
    return n.body;
}

std::uint8_t PhysicsWorld::PairClassOf(ColliderNative& n) {
    const Rigidbody* body = BodyOf(n);
    return static_cast<std::uint8_t>((n.owner->isTrigger() ? kPairTrigger : 0) | (IsDynamic(body) ? kPairMoving : 0));
}

void PhysicsWorld::NoteShapeChange(ColliderNative& n) {
    n.dirty = true;
    if (!n.inWorld || n.reshapePending) return;
    n.reshapePending = true;
    reshaped_.push_back(&n);
}

std::unique_ptr<btConvexShape> PhysicsWorld::MakeShape(const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            return std::make_unique<btBoxShape>(ToBt(glm::max(s.halfExtents, Vector3(1e-4f))));
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(s.radius, 1e-4f));
        case ColliderShape::Kind::Capsule: {
            const float r = std::max(s.radius, 1e-4f);
            const float h = std::max(s.height - 2.0f * r, 0.0f);
            if (s.direction == 0) return std::make_unique<btCapsuleShapeX>(r, h);
            if (s.direction == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
            return std::make_unique<btCapsuleShape>(r, h);
        }
    }
    return std::make_unique<btSphereShape>(0.5f);
}

void PhysicsWorld::Sync(Collider& c) {
    ColliderNative& n = NativeOf(c);
    n.owner = &c;
    n.transform = &c.transform();
    // In the world its transform is followed: unmoved and unchanged since its last sync, it is in place.
    if (n.inWorld && !n.dirty && !n.transform->moved()) return;
    SyncNative(n);
}

void PhysicsWorld::SyncNative(ColliderNative& n) {
    const Transform& t = *n.transform;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    if (t.parent() == nullptr) {
        // Roots, the common case, compare their local values without any world math.
        if (!n.dirty && t.localPosition() == n.position && t.localRotation() == n.rotation && t.localScale() == n.scale)
            return;
        position = t.localPosition();
        rotation = t.localRotation();
        scale = t.localScale();
    } else {
        position = t.position();
        rotation = t.rotation();
        scale = t.lossyScale();
        if (!n.dirty && position == n.position && rotation == n.rotation && scale == n.scale) return;
    }
    const bool rescaled = scale != n.scale;
    if (n.dirty || rescaled || n.shape == nullptr) {
        const int kind = n.shape != nullptr ? n.shape->getShapeType() : -1;
        n.world = n.owner->WorldShape(glm::abs(scale));
        n.shape = MakeShape(n.world);
        n.object.setCollisionShape(n.shape.get());
        // Contact algorithms are chosen by the kinds of the two shapes and read the shapes afresh on every test, so
        // a new size keeps them; only a new kind needs its pairs' algorithms dropped (that walks every pair).
        if (kind != n.shape->getShapeType() && n.inWorld && n.object.getBroadphaseHandle() != nullptr) {
            Instance().world_->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(
                n.object.getBroadphaseHandle(), Instance().dispatcher_.get());
        }
    }
    n.position = position;
    n.rotation = rotation;
    n.scale = scale;
    n.dirty = false;
    ++n.poseVersion;
    n.center = position + rotation * (n.owner->center() * scale);
    n.object.setWorldTransform(btTransform(ToBt(rotation), ToBt(n.center)));
    if (n.inWorld) Instance().world_->updateSingleAabb(&n.object);
}

void PhysicsWorld::SyncAll() {
    // Runs before every query and character move: only what moved since the last one is visited.
    const std::vector<Transform*>& moved = Transform::movedList();
    if (!moved.empty()) {
        const size_t count = moved.size();
        for (size_t i = 0; i < count; ++i) {
            // Each transform, then its first collider, asked for a few places ahead: they lie wherever they were
            // made.
            if (i + 2 * kSyncAhead < count && moved[i + 2 * kSyncAhead] != nullptr)
                __builtin_prefetch(moved[i + 2 * kSyncAhead]);
            if (i + kSyncAhead < count && moved[i + kSyncAhead] != nullptr) {
                if (const void* first = moved[i + kSyncAhead]->followerData()) {
                    __builtin_prefetch(first);
                    __builtin_prefetch(static_cast<const char*>(first) + 64);
                }
            }
            const Transform* t = moved[i];
            if (t == nullptr) continue;
            for (auto* n = static_cast<ColliderNative*>(t->followerData()); n != nullptr; n = n->nextOnTransform) {
                SyncNative(*n);
                // Moved, or put on the list by a change of its object's layer.
                Index(*n);
            }
        }
        Transform::ClearMoved();
    }
    if (!reshaped_.empty()) {
        for (ColliderNative* n : reshaped_) {
            n->reshapePending = false;
            SyncNative(*n);
            if (n->inWorld) Index(*n);
        }
        reshaped_.clear();
    }
}

bool PhysicsWorld::WantsContact(const Collider& a, const Collider& b) {
    if (&a.sceneObject() == &b.sceneObject()) return false;
    const Rigidbody* ra = BodyOf(NativeOf(a));
    const Rigidbody* rb = BodyOf(NativeOf(b));
    if (ra != nullptr && ra == rb) return false;
    if ((ra != nullptr && !ra->detectCollisions()) || (rb != nullptr && !rb->detectCollisions())) return false;
    if (a.excludeLayers().Contains(b.sceneObject().layer()) || b.excludeLayers().Contains(a.sceneObject().layer()))
        return false;
    if (a.isTrigger() || b.isTrigger()) return true;
    return IsDynamic(ra) || IsDynamic(rb);
}

namespace {

// The walk over every collider of a step reads each collider's record, its component and its object, which lie
// wherever they were made: each is asked for a few colliders ahead, the next one's address read from the last.
constexpr size_t kAhead = 8;

void PrefetchLines(const void* at) {
    __builtin_prefetch(at);
    __builtin_prefetch(static_cast<const char*>(at) + 64);
}

void PrefetchAhead(const std::vector<ColliderNative*>& colliders, size_t i) {
    const size_t n = colliders.size();
    if (i + 3 * kAhead < n) {
        const ColliderNative* far = colliders[i + 3 * kAhead];
        PrefetchLines(far);
        __builtin_prefetch(&far->body);
    }
    if (i + 2 * kAhead < n) PrefetchLines(colliders[i + 2 * kAhead]->owner);
    if (i + kAhead < n) PrefetchLines(&colliders[i + kAhead]->owner->sceneObject());
}

}  // namespace

void PhysicsWorld::Step(float dt) {
    // First, so that a layer changed since the last step is seen by this one.
    SyncAll();
    auto& broadphase = static_cast<QuietBroadphase&>(*broadphase_);
    const std::uint64_t epoch = bodyChanges_ + Transform::hierarchyVersion();
    if (pairingChanged_ || epoch != pairedEpoch_) {
        // Something that decides how colliders pair changed: every collider is looked at. Between such changes (most
        // steps) only the live ones are visited, and a crowd's quiet capsules not at all.
        pairingChanged_ = false;
        pairedEpoch_ = epoch;
        attached_.clear();
        live_.clear();
        for (size_t i = 0; i < colliders_.size(); ++i) {
            PrefetchAhead(colliders_, i);
            ColliderNative* n = colliders_[i];
            // A collider that became a trigger, whose body came, went or turned kinematic, or whose layer or
            // excluded layers changed, is paired anew.
            if (PairClassOf(*n) != n->pairClass || n->owner->sceneObject().layer() != n->layer ||
                n->owner->excludeLayers().value != n->excluded) {
                world_->removeCollisionObject(&n->object);
                AddToBroadphase(*n);
            }
            if (BodyOf(*n) != nullptr && !n->owner->isTrigger()) attached_.push_back(n);
            if (n->pairClass != 0) live_.push_back(n);
        }
    }
    for (size_t i = 0; i < live_.size(); ++i) {
        if (i + kAhead < live_.size()) __builtin_prefetch(live_[i + kAhead]->object.getBroadphaseHandle());
        btBroadphaseProxy* handle = live_[i]->object.getBroadphaseHandle();
        if (handle != nullptr) broadphase.KeepMoving(handle, dispatcher_.get());
    }
    for (Rigidbody* body : bodies_) {
        if (body->isKinematic() || !body->isActiveAndEnabled()) continue;
        const Vector3 accel = (body->useGravity() ? gravity : Vector3(0.0f)) + body->force_ / body->mass();
        body->force_ = Vector3(0.0f);
        body->velocity_ += accel * dt;
        Transform& t = body->transform();
        t.SetPosition(t.position() + body->velocity_ * dt);
        if (body->detectCollisions()) ResolveBody(*body);
    }
    SyncAll();
    // Bullet's own pass would first visit every object to refresh bounds, which SyncAll keeps current already.
    world_->computeOverlappingPairs();
    dispatcher_->dispatchAllCollisionPairs(broadphase_->getOverlappingPairCache(), world_->getDispatchInfo(),
                                           dispatcher_.get());
    CollectPairs();
}

namespace {

// The deepest contact of one collider against the colliders it pushes against.
struct PushOutCallback : btCollisionWorld::ContactResultCallback {
    const Collider* self = nullptr;
    float depth = 0.0f;
    btVector3 push{0, 0, 0};
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        const bool selfFirst = PhysicsWorld::ColliderOf(w0->getCollisionObject()) == self;
        const Collider* other = PhysicsWorld::ColliderOf((selfFirst ? w1 : w0)->getCollisionObject());
        if (other == nullptr || other->isTrigger() || !PhysicsWorld::WantsContact(*self, *other)) return 0;
        const float d = cp.getDistance();
        if (d >= depth) return 0;
        depth = d;
        // The normal is on the second object, pointing at the first.
        push = (selfFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB) * -d;
        return 0;
    }
};

}  // namespace

void PhysicsWorld::ResolveBody(Rigidbody& body) {
    for (int i = 0; i < kPushOutIterations; ++i) {
        btVector3 push(0, 0, 0);
        float deepest = 0.0f;
        for (ColliderNative* n : attached_) {
            if (n->body != &body) continue;
            SyncNative(*n);
            PushOutCallback cb;
            // Quiet colliders are not in the default filter group; the callback judges every candidate itself.
            cb.m_collisionFilterGroup = kQuietGroup | kLiveGroup;
            cb.m_collisionFilterMask = kQuietGroup | kLiveGroup;
            cb.self = n->owner;
            world_->contactTest(&n->object, cb);
            if (cb.depth < deepest) {
                deepest = cb.depth;
                push = cb.push;
            }
        }
        if (deepest >= 0.0f) return;
        Transform& t = body.transform();
        t.SetPosition(t.position() + FromBt(push));
        const Vector3 n = math::Normalized(FromBt(push));
        const float into = glm::dot(body.velocity_, n);
        if (into < 0.0f) body.velocity_ -= n * into;
    }
}

bool PhysicsWorld::Pair::operator<(const Pair& o) const {
    if (first != o.first) return first < o.first;
    if (second != o.second) return second < o.second;
    return trigger < o.trigger;
}

bool PhysicsWorld::Pair::SameKey(const Pair& o) const {
    return first == o.first && second == o.second && trigger == o.trigger && enableA == o.enableA &&
           enableB == o.enableB;
}

PhysicsWorld::Pair& PhysicsWorld::AddPair(Collider& a, Collider& b, bool trigger) {
    Pair& p = current_.emplace_back();
    p.first = a.id();
    p.second = b.id();
    p.trigger = trigger;
    p.a = &a;
    p.b = &b;
    p.enableA = NativeOf(a).enableCount;
    p.enableB = NativeOf(b).enableCount;
    return p;
}

void PhysicsWorld::CollectPairs() {
    current_.clear();
    const int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        Collider* a = ColliderOf(m->getBody0());
        Collider* b = ColliderOf(m->getBody1());
        if (a == nullptr || b == nullptr || m->getNumContacts() == 0 || !WantsContact(*a, *b)) continue;
        if (a->isTrigger() || b->isTrigger()) continue;  // tested below, from the broadphase pairs
        int deepest = 0;
        for (int j = 1; j < m->getNumContacts(); ++j) {
            if (m->getContactPoint(j).getDistance() < m->getContactPoint(deepest).getDistance()) deepest = j;
        }
        const btManifoldPoint& cp = m->getContactPoint(deepest);
        if (cp.getDistance() > kContactSlop) continue;
        Vector3 normal = FromBt(cp.m_normalWorldOnB);  // towards body 0
        Vector3 point = FromBt(cp.getPositionWorldOnB());
        if (b->id() < a->id()) {
            std::swap(a, b);
            normal = -normal;
        }
        Pair& p = AddPair(*a, *b, false);
        p.point = point;
        p.normal = normal;
    }
    btBroadphasePairArray& candidates = world_->getPairCache()->getOverlappingPairArray();
    ++overlapStep_;
    size_t paired = 0;
    for (int i = 0; i < candidates.size(); ++i) {
        const auto* oa = static_cast<const btCollisionObject*>(candidates[i].m_pProxy0->m_clientObject);
        const auto* ob = static_cast<const btCollisionObject*>(candidates[i].m_pProxy1->m_clientObject);
        Collider* a = ColliderOf(oa);
        Collider* b = ColliderOf(ob);
        if (a == nullptr || b == nullptr || !(a->isTrigger() || b->isTrigger()) || !WantsContact(*a, *b)) continue;
        if (b->id() < a->id()) {
            std::swap(a, b);
            std::swap(oa, ob);
        }
        const ColliderNative& na = NativeOf(*a);
        const ColliderNative& nb = NativeOf(*b);
        // A sphere meets the other exactly when the other's closest point to its centre lies within its radius: a
        // test cheaper than looking up the last answer.
        if (na.world.kind == ColliderShape::Kind::Sphere || nb.world.kind == ColliderShape::Kind::Sphere) {
            const bool aIsSphere = na.world.kind == ColliderShape::Kind::Sphere;
            const ColliderNative& sphere = aIsSphere ? na : nb;
            const Collider& other = aIsSphere ? *b : *a;
            if (glm::length(other.ClosestPoint(sphere.center) - sphere.center) <= sphere.world.radius)
                AddPair(*a, *b, true);
            continue;
        }
        const std::uint32_t versionA = na.poseVersion;
        const std::uint32_t versionB = nb.poseVersion;
        const auto [known, added] = overlapTests_.try_emplace(PairKey{a->id(), b->id()});
        OverlapTest& test = known->second;
        test.step = overlapStep_;
        ++paired;
        // Neither side moved or changed shape since the last step: the last answer still holds.
        if (added || test.versionA != versionA || test.versionB != versionB) {
            const auto* sa = static_cast<const btConvexShape*>(oa->getCollisionShape());
            const auto* sb = static_cast<const btConvexShape*>(ob->getCollisionShape());
            btGjkEpaSolver2::sResults result;
            // Distance works on the shapes less their margins: separated only when the cores are further apart.
            const bool separated = btGjkEpaSolver2::Distance(sa, oa->getWorldTransform(), sb, ob->getWorldTransform(),
                                                             btVector3(1, 0, 0), result) &&
                                   result.distance > sa->getMargin() + sb->getMargin();
            test.overlapping = !separated;
            test.versionA = versionA;
            test.versionB = versionB;
        }
        if (test.overlapping) AddPair(*a, *b, true);
    }
    SortCurrent();
    if (paired != overlapTests_.size()) {
        const std::uint32_t step = overlapStep_;
        std::erase_if(overlapTests_, [step](const auto& entry) { return entry.second.step != step; });
    }
}

void PhysicsWorld::SortCurrent() {
    if (std::is_sorted(current_.begin(), current_.end())) return;
    // By small keys, then the pairs moved once into their places.
    order_.clear();
    order_.reserve(current_.size());
    for (std::uint32_t i = 0; i < current_.size(); ++i) {
        const Pair& p = current_[i];
        order_.push_back({p.first, p.second, p.trigger, i});
    }
    std::sort(order_.begin(), order_.end(), [](const PairOrder& x, const PairOrder& y) {
        if (x.first != y.first) return x.first < y.first;
        if (x.second != y.second) return x.second < y.second;
        return x.trigger < y.trigger;
    });
    sorted_.clear();
    sorted_.reserve(current_.size());
    for (const PairOrder& o : order_)
        sorted_.push_back(std::move(current_[o.index]));
    std::swap(current_, sorted_);
}

void PhysicsWorld::DispatchCallbacks() {
    events_.clear();
    size_t i = 0;
    size_t j = 0;
    auto exits = [this](const Pair& old) {
        // A side that was disabled, destroyed or re-enabled since gets no exit.
        Collider* a = old.a.Get();
        Collider* b = old.b.Get();
        if (a == nullptr || b == nullptr || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) return;
        if (NativeOf(*a).enableCount != old.enableA || NativeOf(*b).enableCount != old.enableB) return;
        events_.emplace_back(old, Event::Exit);
    };
    while (i < current_.size() || j < previous_.size()) {
        if (j == previous_.size() || (i < current_.size() && current_[i] < previous_[j])) {
            events_.emplace_back(current_[i++], Event::Enter);
        } else if (i == current_.size() || previous_[j] < current_[i]) {
            exits(previous_[j++]);
        } else if (current_[i].SameKey(previous_[j])) {
            events_.emplace_back(current_[i++], Event::Stay);
            ++j;
        } else {
            exits(previous_[j++]);
            events_.emplace_back(current_[i++], Event::Enter);
        }
    }
    std::swap(previous_, current_);
    current_.clear();
    for (const auto& [pair, event] : events_)
        Dispatch(pair, event);
}

namespace {

// `hook` is the hook bit of the callbacks: components that take none of them are passed over.
template <class F>
void SendTo(Collider& receiver, std::uint32_t hook, F&& call) {
    SceneObject* own = &receiver.sceneObject();
    Rigidbody* body = PhysicsWorld::BodyOf(NativeOf(receiver));
    SceneObject* bodyObject = body != nullptr && IsAlive(body) ? &body->sceneObject() : nullptr;
    for (SceneObject* object : {own, bodyObject == own ? nullptr : bodyObject}) {
        if (object == nullptr || (object->componentHooks() & hook) == 0) continue;
        // By index: a hook may add components.
        for (size_t k = 0; k < object->components().size(); ++k) {
            Component* c = object->components()[k].get();
            if ((c->hookMask() & hook) != 0 && c->IsBehaviour()) SafeCall(c, "a physics callback", [&] { call(*c); });
        }
    }
}

Collision CollisionFor(Collider& other, const Vector3& point, const Vector3& normal, const Rigidbody* self) {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = PhysicsWorld::BodyOf(NativeOf(other));
    collision.point = point;
    collision.normal = normal;
    const Vector3 own = self != nullptr ? self->velocity() : Vector3(0.0f);
    const Vector3 theirs = collision.rigidbody != nullptr ? collision.rigidbody->velocity() : Vector3(0.0f);
    collision.relativeVelocity = own - theirs;
    return collision;
}

}  // namespace

void PhysicsWorld::Dispatch(const Pair& pair, Event event) {
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (a == nullptr || b == nullptr) return;
    if (pair.trigger) {
        const std::uint32_t hook = event == Event::Enter  ? detail::kHookTriggerEnter
                                   : event == Event::Stay ? detail::kHookTriggerStay
                                                          : detail::kHookTriggerExit;
        for (auto [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
            if (!IsAlive(self) || !IsAlive(other)) return;
            SendTo(*self, hook, [&, other = other](Component& c) {
                if (event == Event::Enter) c.OnTriggerEnter(*other);
                if (event == Event::Stay) c.OnTriggerStay(*other);
                if (event == Event::Exit) c.OnTriggerExit(*other);
            });
        }
        return;
    }
    if (event == Event::Stay) return;
    const std::uint32_t hook = event == Event::Enter ? detail::kHookCollisionEnter : detail::kHookCollisionExit;
    for (auto [self, other, normal] : {std::tuple{a, b, pair.normal}, std::tuple{b, a, -pair.normal}}) {
        if (!IsAlive(self) || !IsAlive(other)) return;
        Collision collision = CollisionFor(*other, pair.point, normal, BodyOf(NativeOf(*self)));
        SendTo(*self, hook, [&](Component& c) {
            if (event == Event::Enter) c.OnCollisionEnter(collision);
            if (event == Event::Exit) c.OnCollisionExit(collision);
        });
    }
}

void PhysicsWorld::AddSystems() {
    auto held = [](FrameSlot slot) {
        for (const Systems::Registered& r : Systems::List()) {
            if (r.slot == slot) return true;
        }
        return false;
    };
    if (!held(FrameSlot::PhysicsStep)) {
        Systems::Add(FrameSlot::PhysicsStep, "physics", [] { PhysicsWorld::Instance().Step(Time::deltaTime()); });
    }
    if (!held(FrameSlot::PhysicsCallbacks)) {
        Systems::Add(FrameSlot::PhysicsCallbacks, "physics callbacks",
                     [] { PhysicsWorld::Instance().DispatchCallbacks(); });
    }
}

namespace {

const ProcessReset reset{[] { PhysicsWorld::Instance().ResetForTests(); }};

struct Registrar {
    Registrar() { PhysicsWorld::AddSystems(); }
};
const Registrar registrar;

}  // namespace

}  // namespace engine
