/*
 * Keeps a Bullet world per runtime in line with the registered bodies, colliders and joints, steps
 * it and reports what touched. Additions and changes set dirty flags, which Sync later turns into
 * Bullet objects through Build; removals act at once. Steps and queries run Sync first. A step
 * then simulates, projects joints, writes poses back to the transforms, and only after that breaks
 * joints and delivers events, so callbacks see finished poses. Transform version numbers tell
 * moves by game code from the writes made here.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/JointConstraint.h"
#include "engine/physics/bullet/SeparatedPairSkip.h"
#include "engine/physics/bullet/StepSolver.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;


namespace {

// Kinds of Bullet collision objects, kept in their user index.
enum ObjectKind { KindBody = 1, KindCollider = 2 };

// Handled like a stack: Sync, Step and the queries save the old value and put it back, so a
// callback that steps or queries again leaves the outer call's world in place. While it is null,
// the callbacks use friction 0.6 and bounciness 0 and let child shapes meet.
PhysicsWorld::Impl* g_active = nullptr; // the world running a step or query (for Bullet's global callbacks)

// A binary search finds the place, which keeps the list in ascending instance id whatever the
// order of registration. An item already present is not added twice.
template <class T> void InsertById(std::vector<T*>& list, T* item) {
    auto pos = std::lower_bound(list.begin(), list.end(), item,
                                [](const T* a, const T* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    if (pos != list.end() && *pos == item) return;
    list.insert(pos, item);
}
// Keeps the order of the rest, so a list sorted by id stays sorted. An absent item changes
// nothing.
template <class T> void EraseItem(std::vector<T*>& list, T* item) { list.erase(std::remove(list.begin(), list.end(), item), list.end()); }

// The pointer may dangle after a callback destroyed the object, so the id is looked up first.
// IsDestroyed() is called on it only when the lookup still returns the same address.
bool Alive(const Object* o, int id) { return o && Object::FindByInstanceID(id) == o && !o->IsDestroyed(); }

// A root gives 0 and its child 1. Sorting bodies by this number puts a parent before its children
// in WriteTransforms and Interpolate.
int Depth(const Transform* t) {
    int d = 0;
    for (const Transform* p = t->GetParent(); p; p = p->GetParent()) ++d;
    return d;
}

// With drag 1 and dt 0.02 the result is 1 - 1.02^-50, about 0.63. Bullet then keeps 0.37^0.02,
// about 0.98 or 1 / 1.02, of the speed in that step. A drag or step of zero or less means no
// damping and never reaches the division by dt.
float DampingFor(float drag, float dt) {
    if (drag <= 0 || dt <= 0) return 0;
    // Bullet scales the velocity by (1 - d)^dt each step; we want 1 / (1 + drag * dt).
    return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
}

/// DampingFor of the last drag and step seen: bodies share a few drags, and
/// the power costs more than the rest of a body's pre-step.
struct DampingMemo {
    float drag = 0, dt = 0, value = 0;
    // False until the first Get, so the zeros above are not taken for a remembered result.
    bool valid = false;
    float Get(float d, float step) {
        // Compares bits instead of values: a NaN drag still matches itself on the next call, while
        // 0 and -0 count as different, which costs no more than one extra computation.
        if (!valid || std::memcmp(&d, &drag, sizeof d) != 0 || std::memcmp(&step, &dt, sizeof step) != 0) {
            drag = d;
            dt = step;
            value = DampingFor(d, step);
            valid = true;
        }
        return value;
    }
};

// Turns Bullet's line callbacks into entries appended to `out`, which must be set before the first
// line arrives. Contact points and text are dropped; CollectDebugLines draws contacts from the
// pair table instead.
struct DebugDrawer : btIDebugDraw {
    std::vector<DebugLine>* out = nullptr;
    int mode = DBG_DrawWireframe;
    void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override {
        out->push_back({ToGlm(from), ToGlm(to), Color(color.x(), color.y(), color.z())});
    }
    void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
    void reportErrorWarning(const char* text) override { Log::Warning(std::string("Physics: ") + text); }
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int m) override { mode = m; }
    int getDebugMode() const override { return mode; }
};

} // namespace

// ---------------------------------------------------------------- Impl

struct PhysicsWorld::Impl {
    // The Bullet world with a hook between collision detection and the solver.
    class StepWorld : public btDiscreteDynamicsWorld {
    public:
        StepWorld(btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s, btCollisionConfiguration* c, Impl* owner)
            : btDiscreteDynamicsWorld(d, b, s, c), _owner(owner) {}
        void solveConstraints(btContactSolverInfo& info) override {
            // At this point the contacts are found but the velocities are still those of the
            // approach. The base call changes them, so a snapshot taken after it could no longer
            // give the relative velocity of an impact.
            _owner->SnapshotVelocities();
            btDiscreteDynamicsWorld::solveConstraints(info);
        }

    private:
        // Not owned: the Impl owns this world and outlives it.
        Impl* _owner;
    };

    // Decides whether two objects whose broadphase boxes overlap become a pair at all. The group
    // and mask test comes first because it is cheap, but a body's bits are or-ed over its
    // colliders and can admit a pair that no two colliders may form, so ObjectsMayMeet has the
    // last word.
    struct Filter : btOverlapFilterCallback {
        Impl* owner = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) || !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
                return false;
            return owner->ObjectsMayMeet(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                         static_cast<const btCollisionObject*>(p1->m_clientObject));
        }
    };

    // What two colliders did in one step, told from a's side. The ids stand beside the raw
    // pointers so that delivery can check with Alive whether a collider survived an earlier
    // callback.
    struct PairState {
        Collider* a = nullptr; // lower instance id
        Collider* b = nullptr;
        int idA = 0, idB = 0;
        std::vector<ContactPoint> contacts; // from a's side
        glm::vec3 impulse{0.0f};            // on a
        glm::vec3 relativeVelocity{0.0f};   // b's surface minus a's, pre-solve
        // Sum of the contact points; Gather divides it by their count to get the point where
        // relativeVelocity is measured.
        glm::vec3 pointSum{0.0f};
    };
    using PairKey = std::pair<int, int>;

    /// Pairs touching in one step, in key order. Slots and their contact
    /// lists are kept from step to step, so a steady scene allocates nothing.
    struct PairTable {
        std::vector<PairState> slots;                    // the first `used` are live or erased
        std::vector<std::pair<PairKey, uint32_t>> index; // live pairs by key -> slot
        uint32_t used = 0;

        // The slots keep their old contents until Get hands them out again and resets them.
        void Clear() {
            used = 0;
            index.clear();
        }
        // Gives the first entry whose key is not below `key`: the pair itself if it is present,
        // otherwise the place to insert it. Callers must therefore compare the key before using
        // the entry.
        std::vector<std::pair<PairKey, uint32_t>>::iterator Find(const PairKey& key) {
            return std::lower_bound(index.begin(), index.end(), key, [](const auto& e, const PairKey& k) { return e.first < k; });
        }
        size_t size() const { return index.size(); }
        bool Contains(const PairKey& key) {
            auto it = Find(key);
            return it != index.end() && it->first == key;
        }
        // Returns the pair's state, or a blank one for a new pair. The contact list of a reused
        // slot is cleared, not replaced, to keep its capacity. The reference holds only until the
        // next new key, since emplace_back may move the slots.
        PairState& Get(const PairKey& key) {
            auto it = Find(key);
            if (it != index.end() && it->first == key) return slots[it->second];
            if (used == slots.size()) slots.emplace_back();
            PairState& s = slots[used];
            s.a = s.b = nullptr;
            s.idA = s.idB = 0;
            s.contacts.clear();
            s.impulse = s.relativeVelocity = s.pointSum = glm::vec3(0.0f);
            // Still a valid position, because only `slots` may have grown since Find, not `index`.
            index.insert(it, {key, used++});
            return s;
        }
        // Only the index entry goes. The slot stays taken until the next Clear, as `used` counts
        // erased slots too.
        void Erase(const PairKey& key) {
            auto it = Find(key);
            if (it != index.end() && it->first == key) index.erase(it);
        }
        template <class Pred> void EraseIf(Pred pred) {
            index.erase(std::remove_if(index.begin(), index.end(), [&](const auto& e) { return pred(e.first); }), index.end());
        }
        // f must not add or erase pairs of this same table, since the index is being walked.
        template <class F> void ForEach(F f) {
            for (auto& [key, slot] : index) f(key, slots[slot]);
        }
    };

    PhysicsWorld* self;
    PhysicsSettings settings;
    // Declared in order of dependence. Members are destroyed in reverse, so the world goes before
    // the solver, the broadphase, the dispatcher and the configuration it points to.
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<bullet::SeparatedPairSkip> pairSkip;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<bullet::StepSolver> solver;
    std::unique_ptr<StepWorld> world;
    Filter filter;
    std::unique_ptr<btEmptyShape> emptyShape;

    std::vector<Rigidbody*> bodies;    // by instance id
    std::vector<Rigidbody*> byDepth;   // parents first, for transform writes
    std::vector<Collider*> colliders;  // by instance id
    std::vector<Joint*> joints;        // by instance id
    std::set<PairKey> ignoredPairs;    // collider instance ids, low first
    // The gate of Build: without it Build returns at once, whatever the flags on the single
    // objects say. Code that marks an object dirty must set this too.
    bool structureDirty = false;
    // Layer masks changed, so the objects have to enter the Bullet world again to carry them
    // (ReaddAll).
    bool filtersDirty = false;
    // Something may have moved since the broadphase boxes were computed; PrepareQuery refreshes
    // them before a query uses them.
    bool aabbDirty = true;
    bool anyInterpolated = false;
    PairTable contacts, triggers;       // pairs touching after the last step
    PairTable newContacts, newTriggers; // being gathered (kept for their storage)
    long long steps = 0;
    // Ids of the two runtime hooks, kept so that the destructor can remove them.
    int stepHook = 0, renderHook = 0;
    DampingMemo linearDamping, angularDamping;

    explicit Impl(PhysicsWorld* owner, const PhysicsSettings& s) : self(owner), settings(s) {
        // Bullet's default pools (4,096 contact manifolds and collision
        // algorithms, 4.4 MB, all touched at start) are sized for big scenes;
        // a duel or a level keeps under 150 manifolds, and past a pool Bullet
        // falls back to the heap.
        btDefaultCollisionConstructionInfo pools;
        pools.m_defaultMaxPersistentManifoldPoolSize = 512;
        pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        config = std::make_unique<btDefaultCollisionConfiguration>(pools);
        dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
        pairSkip = std::make_unique<bullet::SeparatedPairSkip>(*config, *dispatcher);
        broadphase = std::make_unique<btDbvtBroadphase>();
        solver = std::make_unique<bullet::StepSolver>();
        world = std::make_unique<StepWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get(), this);
        // The filter reads `owner` for each pair it judges, so both are set before any object
        // enters the world.
        filter.owner = this;
        world->getPairCache()->setOverlapFilterCallback(&filter);
        emptyShape = std::make_unique<btEmptyShape>();
        ApplySettings();
    }

    ~Impl() {
        // Components normally leave before the world does; detach any that did not.
        for (Joint* j : std::vector<Joint*>(joints)) DropJoint(j);
        // The Bullet bodies and objects belong to the components, so they are unlinked here, not
        // freed. With _registered cleared, a later RemoveBody or RemoveCollider for the same
        // component returns at once.
        for (Rigidbody* b : std::vector<Rigidbody*>(bodies)) {
            if (b->_inWorld) world->removeRigidBody(b->_body.get());
            b->_inWorld = false;
            b->_registered = false;
        }
        for (Collider* c : std::vector<Collider*>(colliders)) {
            if (c->_object && c->_object->getBroadphaseHandle()) world->removeCollisionObject(c->_object.get());
            c->_registered = false;
            c->_attached = nullptr;
        }
    }

    void ApplySettings() {
        // Bullet also writes this gravity into its active bodies, so a caller with live bodies
        // must put zero back into those that do not use gravity.
        world->setGravity(ToBt(settings.gravity));
        btContactSolverInfo& info = world->getSolverInfo();
        // At least one pass, even if code filled the settings with 0 or less without going through
        // the reflected range.
        info.m_numIterations = std::max(1, settings.solverIterations);
        info.m_restitutionVelocityThreshold = settings.bounceThreshold;
        // A pair barred in one direction becomes barred in both: if mask 8 lacks bit 4, mask 4
        // loses bit 8. CollidersMayMeet and GetIgnoreLayerCollision rely on this, as they read one
        // of the two masks.
        for (int i = 0; i < 32; ++i)
            for (int j = 0; j < 32; ++j)
                if (!(settings.collisionMasks[i] & (1u << j)) || !(settings.collisionMasks[j] & (1u << i))) {
                    settings.collisionMasks[i] &= ~(1u << j);
                    settings.collisionMasks[j] &= ~(1u << i);
                }
    }

    // ------------------------------------------------------------ lookups

    static Rigidbody* BodyOf(const btCollisionObject* o) {
        // The user index says which type the user pointer has. Without the check a collider's
        // pointer would be cast to a body.
        return o->getUserIndex() == KindBody ? static_cast<Rigidbody*>(o->getUserPointer()) : nullptr;
    }
    static Collider* OwnCollider(const btCollisionObject* o) {
        return o->getUserIndex() == KindCollider ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
    }
    // Maps a Bullet object and a child index to a collider. Child i of a compound is
    // _colliders[i], because BuildBody adds the children in that order. A body without a compound
    // has one shape, so the index is ignored. An index outside the list, such as -1 for a compound
    // seen whole, gives null.
    static Collider* ColliderOf(const btCollisionObject* o, int child) {
        if (Rigidbody* b = BodyOf(o)) {
            if (b->_colliders.empty()) return nullptr;
            if (!b->_compound) return b->_colliders[0];
            return child >= 0 && child < static_cast<int>(b->_colliders.size()) ? b->_colliders[static_cast<size_t>(child)] : nullptr;
        }
        return OwnCollider(o);
    }
    /// The body an object moves with (a body itself, or a trigger's owner).
    static Rigidbody* MovingBodyOf(const btCollisionObject* o) {
        if (Rigidbody* b = BodyOf(o)) return b;
        if (Collider* c = OwnCollider(o)) return c->_attached;
        return nullptr;
    }

    // Layers first, then the pairs ignored one by one. The result is the same with a and b
    // exchanged, since the masks are symmetric and the key puts the lower id first.
    bool CollidersMayMeet(const Collider* a, const Collider* b) const {
        if (!(settings.collisionMasks[static_cast<size_t>(a->_layer)] & (1u << b->_layer))) return false;
        if (!ignoredPairs.empty()) {
            int x = a->GetInstanceID(), y = b->GetInstanceID();
            if (ignoredPairs.count({std::min(x, y), std::max(x, y)})) return false;
        }
        return true;
    }

    /// Colliders an object stands for (a body's solid colliders or one collider).
    static void CollidersOf(const btCollisionObject* o, const Collider* single[1], const Collider* const*& list, size_t& n) {
        if (Rigidbody* b = BodyOf(o)) {
            list = b->_colliders.data();
            n = b->_colliders.size();
            return;
        }
        // `single` is the caller's storage and `list` points into it, so it must live as long as
        // the list is read.
        single[0] = OwnCollider(o);
        list = single;
        n = single[0] ? 1 : 0;
    }

    // Judges whole Bullet objects. Yes means that at least one pair of their colliders may meet;
    // for compounds, ChildPairAllowed later turns away the child pairs that may not. So a rule
    // about single colliders has to hold in CollidersMayMeet, which both use.
    bool ObjectsMayMeet(const btCollisionObject* o0, const btCollisionObject* o1) const {
        Rigidbody* m0 = MovingBodyOf(o0);
        Rigidbody* m1 = MovingBodyOf(o1);
        if (m0 && m0 == m1) return false; // parts of one body
        bool trigger0 = o0->getUserIndex() == KindCollider && OwnCollider(o0)->_isTrigger;
        bool trigger1 = o1->getUserIndex() == KindCollider && OwnCollider(o1)->_isTrigger;
        if (trigger0 || trigger1) {
            if (!m0 && !m1) return false; // triggers need a body on one side
        } else {
            bool dynamic0 = m0 && !m0->_isKinematic, dynamic1 = m1 && !m1->_isKinematic;
            if (!dynamic0 && !dynamic1) return false; // static and kinematic geometry do not collide
        }
        // Some pair of their colliders must be allowed to meet.
        const Collider* s0[1];
        const Collider* s1[1];
        const Collider* const* l0;
        const Collider* const* l1;
        size_t n0, n1;
        CollidersOf(o0, s0, l0, n0);
        CollidersOf(o1, s1, l1, n1);
        // A body without solid colliders wears the empty shape and has nothing to meet with.
        if (n0 == 0 || n1 == 0) return false;
        for (size_t i = 0; i < n0; ++i)
            for (size_t j = 0; j < n1; ++j)
                if (CollidersMayMeet(l0[i], l1[j])) return true;
        return false;
    }

    // ------------------------------------------------------------ registration

    void MarkCollidersOwnerDirty(Rigidbody* body) {
        // Colliders on or below the body's object may now belong to it, and those attached to it
        // may have to find another body. FindOwner decides in the next Build, so marking one too
        // many costs time but changes no result.
        for (Collider* c : colliders)
            if (c->_attached == body || c->GetTransform()->IsChildOf(body->GetTransform()) || c->GetSceneObject() == body->GetSceneObject()) {
                c->_ownerDirty = true;
            }
        structureDirty = true;
    }

    // Registers and marks only. The next Build creates the Bullet body and works out which
    // colliders move over to it, so several components can be added before anything is built.
    void AddBody(Rigidbody* b) {
        if (b->_registered) return;
        b->_registered = true;
        InsertById(bodies, b);
        b->_dirty = true;
        MarkCollidersOwnerDirty(b);
        for (Joint* j : joints)
            if (j->GetSceneObject() == b->GetSceneObject() || j->_connectedBody == b) j->_dirty = true;
        structureDirty = true;
    }

    // Acts at once instead of waiting for Build, because the Bullet body belongs to the component
    // being removed. Joints go first, then the body, then the trigger objects that were placed by
    // it.
    void RemoveBody(Rigidbody* b) {
        if (!b->_registered) return;
        b->_registered = false;
        EraseItem(bodies, b);
        EraseItem(byDepth, b);
        // A constraint refers to the btRigidBody directly and must be gone before it. The joint
        // itself stays registered and dirty, to be looked at again in the next Build.
        for (Joint* j : joints)
            if (j->_builtA == b || j->_builtB == b) {
                DropJoint(j);
                j->_dirty = true;
            }
        if (b->_inWorld) world->removeRigidBody(b->_body.get());
        b->_inWorld = false;
        for (Collider* c : colliders)
            if (c->_attached == b) {
                DropPairsOf(c);
                c->_ownerDirty = true;
            }
        // Triggers have Bullet objects of their own, posed from this body, which taking out the
        // body does not remove.
        for (Collider* c : b->_triggers) RemoveOwnObject(c);
        b->_colliders.clear();
        b->_triggers.clear();
        structureDirty = true;
        aabbDirty = true;
    }

    void AddCollider(Collider* c) {
        if (c->_registered) return;
        c->_registered = true;
        InsertById(colliders, c);
        c->_ownerDirty = true;
        structureDirty = true;
    }

    // The body is marked dirty because its mass, inertia and child order depend on the colliders
    // it has left. Removing a trigger does not touch the body's shape, so the body can stay in the
    // world until the next Build.
    void RemoveCollider(Collider* c) {
        if (!c->_registered) return;
        c->_registered = false;
        EraseItem(colliders, c);
        DropPairsOf(c);
        if (c->_attached) {
            Rigidbody* b = c->_attached;
            b->_dirty = true;
            EraseItem(b->_colliders, c);
            EraseItem(b->_triggers, c);
            if (!c->_isTrigger) Detach(b); // its shape is about to go
        }
        RemoveOwnObject(c);
        c->_attached = nullptr;
        structureDirty = true;
        aabbDirty = true;
    }

    // The body is marked along with the collider, since a solid collider's shape is part of the
    // body's and feeds its mass distribution.
    void ColliderChanged(Collider* c) {
        if (!c->_registered) return;
        c->_ownerDirty = true;
        if (c->_attached) c->_attached->_dirty = true;
        structureDirty = true;
    }

    void AddJoint(Joint* j) {
        if (j->_registered) return;
        j->_registered = true;
        InsertById(joints, j);
        j->_dirty = true;
        structureDirty = true;
    }

    void RemoveJoint(Joint* j) {
        if (!j->_registered) return;
        j->_registered = false;
        EraseItem(joints, j);
        DropJoint(j);
    }

    // Bullet holds a raw pointer to the constraint, so it leaves the world before it is freed. The
    // joint remains registered and keeps its captured rest pose; with _dirty set, Build makes the
    // constraint again.
    void DropJoint(Joint* j) {
        if (j->_constraint) {
            world->removeConstraint(j->_constraint.get());
            j->_constraint.reset();
        }
        j->_builtA = j->_builtB = nullptr;
    }

    // Pairs dropped here send no Exit event, since DeliverEvents compares only what is in the
    // tables. If the collider still touches at the next step, it counts as an Enter.
    void DropPairsOf(const Collider* c) {
        int id = c->GetInstanceID();
        for (PairTable* table : {&contacts, &triggers}) table->EraseIf([id](const PairKey& k) { return k.first == id || k.second == id; });
    }

    // A broadphase handle shows that the object is in the world; it has to leave before it is
    // freed. Calling this for a collider without an object does nothing.
    void RemoveOwnObject(Collider* c) {
        if (c->_object) {
            if (c->_object->getBroadphaseHandle()) world->removeCollisionObject(c->_object.get());
            c->_object.reset();
        }
    }

    // ------------------------------------------------------------ building

    static Rigidbody* FindOwner(const Collider* c) {
        // Walks from the collider's own object up to the root and takes the nearest registered
        // body. An unregistered body is passed over, so its colliders go to the next body above or
        // become static geometry.
        for (const Transform* t = c->GetTransform(); t; t = t->GetParent()) {
            Rigidbody* b = t->GetSceneObject()->GetComponent<Rigidbody>();
            if (b && b->_registered) return b;
        }
        return nullptr;
    }

    // One bit per layer: layer 3 gives 8. Layer 31 lands in the sign bit of Bullet's int, with the
    // bit pattern kept.
    int GroupOf(int layer) const { return static_cast<int>(1u << layer); }
    int MaskOf(int layer) const { return static_cast<int>(settings.collisionMasks[static_cast<size_t>(layer)]); }

    // Brings Bullet in line with the dirty flags in a fixed order: detach, assign owners, build
    // bodies, then separate objects, then joints. Each stage uses the one before: a trigger is
    // placed by its built body, and a joint needs its bodies in the world.
    void Build() {
        if (!structureDirty) return;
        structureDirty = false;
        // Bodies about to change leave the Bullet world first, so no shape
        // rebuilt below is still in use by one of them.
        for (Collider* c : colliders)
            if (c->_ownerDirty) {
                // The old body is marked while _attached still names it, because it loses or
                // rebuilds this collider's shape.
                if (c->_attached) c->_attached->_dirty = true;
                RemoveOwnObject(c);
            }
        for (Rigidbody* b : bodies)
            if (b->_dirty) Detach(b);
        // Which body each changed collider belongs to now.
        for (Collider* c : colliders) {
            if (!c->_ownerDirty) continue;
            c->_ownerDirty = false;
            Rigidbody* owner = FindOwner(c);
            // A collider that can only be static, such as a non-convex mesh, is logged and then
            // kept as static geometry of its own. Triggers are exempt, as they have a separate
            // object and do not enter the body's shape.
            if (owner && c->IsStaticOnly() && !c->_isTrigger) {
                Log::Error("Physics: " + c->GetTypeInfo()->name + " on '" + c->GetName() + "' can only be static geometry (body '" +
                           owner->GetName() + "')");
                owner = nullptr;
            }
            if (c->_attached && c->_attached != owner) {
                c->_attached->_dirty = true;
                EraseItem(c->_attached->_colliders, c);
                EraseItem(c->_attached->_triggers, c);
            }
            // A body that gains a collider may have been clean until now and so missed by the
            // detach pass above. It has to be off its old shapes before BuildBody replaces them.
            if (owner && !owner->_dirty) {
                owner->_dirty = true;
                Detach(owner);
            }
            // Contacts made under another body no longer count, so the next touch starts with an
            // Enter.
            if (c->_attached != owner) DropPairsOf(c);
            c->_attached = owner;
            c->_layer = c->GetSceneObject()->GetLayer();
            // Also set for solid colliders of a body: BuildOwnObject then removes an object left
            // from an earlier role and stops there.
            c->_objectDirty = true;
        }
        // Must come before the separate objects, because BuildBody computes the local poses of the
        // triggers and marks them for the next loop.
        for (Rigidbody* b : bodies)
            if (b->_dirty) BuildBody(b);
        for (Collider* c : colliders)
            if (c->_objectDirty) BuildOwnObject(c);
        byDepth = bodies;
        // The copy starts in id order and the sort is stable, so bodies of equal depth stay
        // ordered by id.
        std::stable_sort(byDepth.begin(), byDepth.end(), [](const Rigidbody* a, const Rigidbody* b) { return a->_depth < b->_depth; });
        anyInterpolated = false;
        for (Rigidbody* b : bodies) anyInterpolated |= b->_interpolation == RigidbodyInterpolation::Interpolate;
        // BuildBody has marked the joints of each body it rebuilt, so this loop sees them as well.
        for (Joint* j : joints)
            if (j->_dirty) BuildJoint(j);
        aabbDirty = true;
    }

    /// Pose of the collider's shape relative to the body's object (no scale).
    static void LocalPose(const Rigidbody* b, const Collider* c, glm::vec3& p, glm::quat& q) {
        // The offset is measured in world units, so scale is already in it and only the rotation
        // is undone. For a body at (1, 0, 0) turned 90 degrees about Y and a shape at (1, 0, -2),
        // the local position is (2, 0, 0).
        const Transform* bt = b->GetTransform();
        glm::quat inv = glm::inverse(bt->GetRotation());
        p = inv * (c->GetShapePosition() - bt->GetPosition());
        q = glm::normalize(inv * c->GetShapeRotation());
    }

    // The volume of the bounding box, not of the shape: a sphere of radius 1 counts as 8. It
    // serves to share out mass between colliders, and the lower limit keeps their sum from being
    // zero when BuildBody divides by it.
    static float ShapeVolume(const btCollisionShape* s) {
        btVector3 mn, mx;
        s->getAabb(btTransform::getIdentity(), mn, mx);
        btVector3 d = mx - mn;
        return std::max(1e-9f, d.x() * d.y() * d.z());
    }

    /// Takes a body out of the Bullet world and off its shapes (they may be
    /// rebuilt next); the simulated pose is kept for the rebuild.
    void Detach(Rigidbody* b) {
        if (b->_body && b->_inWorld) {
            btTransform com = b->_body->getCenterOfMassTransform();
            // Bullet stores the pose of the centre of mass, which is the object's pose times the
            // local one. The local rotation is undone first, and the offset is then subtracted
            // turned by the object's rotation.
            glm::quat r = glm::normalize(ToGlm(com.getRotation()) * glm::inverse(b->_comRotation));
            b->_detachedRotation = r;
            b->_detachedPosition = ToGlm(com.getOrigin()) - r * b->_comPosition;
            // A flag despite its name: true when game code had not moved the transform since
            // physics last saw it. Only then may BuildBody return to the simulated pose.
            b->_detachedVersion = b->GetTransform()->GetVersion() == b->_seenVersion;
            world->removeRigidBody(b->_body.get());
            b->_inWorld = false;
        }
        // The btRigidBody outlives its shapes, so it is given the shared empty one before the
        // compound and the collider shapes are replaced.
        if (b->_body) b->_body->setCollisionShape(emptyShape.get());
        b->_compound.reset();
        for (Collider* c : b->_triggers) RemoveOwnObject(c);
    }

    void BuildBody(Rigidbody* b) {
        if (b->_inWorld) Detach(b);
        b->_dirty = false;
        Transform* t = b->GetTransform();
        // Keep the simulated pose unless game code moved the transform meanwhile.
        glm::vec3 objPos = t->GetPosition();
        glm::quat objRot = t->GetRotation();
        // Both checks are needed, for moves before and after the detach. The transform alone is
        // not enough: with interpolation it shows a blend of the last two steps, and reading that
        // back would set the body back a little with each rebuild.
        if (b->_body && b->_detachedVersion && t->GetVersion() == b->_seenVersion) {
            objPos = b->_detachedPosition;
            objRot = b->_detachedRotation;
        }
        b->_detachedVersion = false;
        b->_colliders.clear();
        b->_triggers.clear();
        // `colliders` is sorted by id, so the children of a compound are too, wherever they sit in
        // the hierarchy.
        for (Collider* c : colliders)
            if (c->_attached == b) (c->_isTrigger ? b->_triggers : b->_colliders).push_back(c);

        // Union over the colliders: layers 3 and 5 give group 8 | 32 = 40. This can only be too
        // generous, and the exact rules are applied per collider later.
        int group = 0, mask = 0;
        for (Collider* c : b->_colliders) {
            c->_shape = c->BuildShape();
            // Lets ShapeCollider get from a child shape in a contact straight to its collider.
            c->_shape->setUserPointer(c);
            LocalPose(b, c, c->_bodyLocalPosition, c->_bodyLocalRotation);
            c->_layer = c->GetSceneObject()->GetLayer();
            group |= GroupOf(c->_layer);
            mask |= MaskOf(c->_layer);
        }
        for (Collider* c : b->_triggers) LocalPose(b, c, c->_bodyLocalPosition, c->_bodyLocalRotation);

        float mass = b->_mass;
        // Written in this form to catch NaN as well as zero and negative values. Bullet would take
        // a mass of 0 as static.
        if (!(mass > 0)) {
            Log::Error("Physics: Rigidbody '" + b->GetName() + "' has mass " + std::to_string(mass) + "; using 0.0001 kg");
            mass = 1e-4f;
        }
        btVector3 inertia(0, 0, 0);
        btCollisionShape* shape = nullptr;
        b->_compound.reset();
        b->_comPosition = glm::vec3(0.0f);
        b->_comRotation = glm::quat(1, 0, 0, 0);
        if (b->_colliders.empty()) {
            // The inertia of a solid ball is 2/5 * m * r^2; with r = 0.5 that is the 0.1 * m used
            // below.
            shape = emptyShape.get();
            // A body without colliders turns like a solid ball of 0.5 m radius.
            inertia = btVector3(1, 1, 1) * (0.1f * mass);
            if (b->_centerOfMassOverride) b->_comPosition = *b->_centerOfMassOverride;
        } else if (b->_colliders.size() == 1 && !b->_centerOfMassOverride) {
            // One collider without an override needs no compound: the Bullet body is centred on
            // the shape itself, and _comPosition and _comRotation hold the offset back to the
            // object.
            Collider* c = b->_colliders[0];
            c->_childIndex = -1;
            shape = c->_shape.get();
            b->_comPosition = c->_bodyLocalPosition;
            b->_comRotation = c->_bodyLocalRotation;
            shape->calculateLocalInertia(mass, inertia);
        } else {
            // Several colliders: a compound about the principal axes, mass shared by volume.
            auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b->_colliders.size()));
            std::vector<btScalar> masses;
            float volume = 0;
            for (Collider* c : b->_colliders) volume += ShapeVolume(c->_shape.get());
            for (Collider* c : b->_colliders) {
                compound->addChildShape(ToBt(c->_bodyLocalPosition, c->_bodyLocalRotation), c->_shape.get());
                // With 8 kg and boxes of volume 3 and 1, the colliders get 6 kg and 2 kg.
                masses.push_back(mass * ShapeVolume(c->_shape.get()) / volume);
            }
            // Bullet keeps a diagonal inertia about the body's origin. Moving the children by the
            // inverse of the principal frame puts the centre of mass at that origin with the
            // principal axes along X, Y and Z.
            btTransform principal;
            compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
            // An override replaces the whole frame: the children are shifted against the given
            // point and the axes remain those of the object.
            if (b->_centerOfMassOverride) principal = btTransform(btQuaternion::getIdentity(), ToBt(*b->_centerOfMassOverride));
            btTransform toPrincipal = principal.inverse();
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                compound->updateChildTransform(i, toPrincipal * compound->getChildTransform(i), false);
            // The loop passed false to put off the bounds, so they are computed once here and not
            // for each child.
            compound->recalculateLocalAabb();
            for (size_t i = 0; i < b->_colliders.size(); ++i) b->_colliders[i]->_childIndex = static_cast<int>(i);
            b->_comPosition = ToGlm(principal.getOrigin());
            b->_comRotation = ToGlm(principal.getRotation());
            if (b->_centerOfMassOverride) {
                // Principal inertia about the overridden point, axes kept.
                btVector3 dummy;
                compound->calculateLocalInertia(mass, dummy);
            }
            shape = compound.get();
            b->_compound = std::move(compound);
        }
        if (b->_isKinematic) inertia = btVector3(0, 0, 0);

        // World pose of the centre of mass: the object's pose times the local one. Detach and
        // WriteTransforms undo exactly this product.
        btTransform pose = ToBt(objPos, objRot) * ToBt(b->_comPosition, b->_comRotation);
        // The btRigidBody is made once and reused by later rebuilds, so its velocities carry over
        // when a collider or the mass changes.
        if (!b->_body) {
            btRigidBody::btRigidBodyConstructionInfo ci(b->_isKinematic ? 0 : mass, nullptr, shape, inertia);
            ci.m_startWorldTransform = pose;
            ci.m_friction = settings.defaultFriction;
            ci.m_restitution = settings.defaultBounciness;
            b->_body = std::make_unique<btRigidBody>(ci);
        } else {
            b->_body->setCollisionShape(shape);
            b->_body->setMassProps(b->_isKinematic ? 0 : mass, inertia);
            b->_body->setWorldTransform(pose);
            // Both poses are set together. Bullet derives a kinematic body's velocity from the
            // difference between them, so a rebuild would otherwise look like a sudden push.
            b->_body->setInterpolationWorldTransform(pose);
        }
        btRigidBody* body = b->_body.get();
        body->setUserPointer(b);
        body->setUserIndex(KindBody);
        // Without this flag Bullet does not call CombineMaterials for the body's contacts, and its
        // materials would have no effect.
        int flags = body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        // setMassProps marks a mass of 0 as static, and an earlier build may have left the
        // kinematic flag, so both are cleared before the present state is set.
        flags &= ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
        if (b->_isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body->setCollisionFlags(flags);
        b->ApplyFlags();
        // setWorldTransform does not refresh the inertia in world space, so it is derived again
        // from the new orientation.
        body->updateInertiaTensor();
        if (group == 0) {
            group = GroupOf(b->GetSceneObject()->GetLayer());
            mask = 0; // no colliders: meets nothing
        }
        b->_groupMask = group;
        world->addRigidBody(body, group, mask);
        b->_inWorld = true;
        // Has to follow addRigidBody, which gives the body the world's gravity.
        if (!b->_useGravity) body->setGravity(btVector3(0, 0, 0));
        b->_depth = Depth(t);
        // Both ends of the interpolation start at the same pose, so no frame blends from a place
        // the body has left.
        b->_prevPosition = b->_currPosition = objPos;
        b->_prevRotation = b->_currRotation = objRot;
        b->_seenVersion = t->GetVersion();
        for (Collider* c : b->_triggers) c->_objectDirty = true;
        // BuildJoint leaves a joint without a constraint while one of its bodies is out of the
        // world; this mark has it tried again now that the body is in. Joints built on the old
        // frames need new ones too, since the centre of mass may have shifted.
        for (Joint* j : joints)
            if (j->GetSceneObject() == b->GetSceneObject() || j->_connectedBody == b || j->_builtA == b || j->_builtB == b)
                j->_dirty = true;
    }

    /// Static geometry and triggers have their own collision object.
    void BuildOwnObject(Collider* c) {
        c->_objectDirty = false;
        // Comes before the early return, so a collider that was static or a trigger and is now
        // solid loses its separate object.
        RemoveOwnObject(c);
        if (c->_attached && !c->_isTrigger) return; // part of its body's shape
        c->_shape = c->BuildShape();
        c->_shape->setUserPointer(c);
        c->_layer = c->GetSceneObject()->GetLayer();
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(c->_shape.get());
        o->setUserPointer(c);
        o->setUserIndex(KindCollider);
        int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        // Contacts are found but push nothing. Gather and the query filters recognise triggers by
        // this same flag.
        if (c->_isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        flags |= c->_attached ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        o->setCollisionFlags(flags);
        // Bullet skips a pair when neither side is awake. A trigger that does not sleep keeps
        // being tested against bodies at rest on it.
        if (c->_isTrigger) o->setActivationState(DISABLE_DEACTIVATION);
        o->setFriction(settings.defaultFriction);
        o->setRestitution(settings.defaultBounciness);
        o->setWorldTransform(ShapeWorldPose(c));
        c->_object = std::move(o);
        world->addCollisionObject(c->_object.get(), GroupOf(c->_layer), MaskOf(c->_layer));
        c->_seenVersion = c->GetTransform()->GetVersion();
    }

    /// Where a static or trigger collider's object belongs now.
    static btTransform ShapeWorldPose(const Collider* c) {
        // An attached trigger follows the simulated body, not the transform, which may show an
        // interpolated pose. The centre-of-mass offset is undone first, then the trigger's local
        // pose is applied.
        if (Rigidbody* b = c->_attached; b && b->_body) {
            btTransform com = b->_body->getCenterOfMassTransform();
            btTransform obj = com * ToBt(b->_comPosition, b->_comRotation).inverse();
            return obj * ToBt(c->_bodyLocalPosition, c->_bodyLocalRotation);
        }
        return ToBt(c->GetShapePosition(), c->GetShapeRotation());
    }

    // Makes the constraint anew from the joint's present settings. It returns without one when a
    // body is missing or not in the world, which is no error: BuildBody marks the joint again when
    // that body arrives.
    void BuildJoint(Joint* j) {
        j->_dirty = false;
        DropJoint(j);
        Rigidbody* a = j->GetSceneObject()->GetComponent<Rigidbody>();
        if (!a || !a->_inWorld) return; // built when its body is
        Rigidbody* b = j->_connectedBody;
        if (b && (!Alive(b, b->GetInstanceID()) || !b->_inWorld)) return;
        if (b == a) {
            Log::Error("Physics: joint on '" + j->GetName() + "' is connected to its own body");
            return;
        }
        Transform* ta = a->GetTransform();
        glm::quat qa = ta->GetRotation();
        // Captured on the first build that gets this far and then kept. A rebuild while the limb
        // is bent would otherwise take the bend as the new zero angle.
        if (!j->_restCaptured) {
            j->_restRelative = b ? glm::normalize(glm::inverse(b->GetTransform()->GetRotation()) * qa) : qa;
            j->_restAxes = j->AxesInWorldSpace() ? glm::normalize(glm::inverse(qa) * j->JointAxes()) : j->JointAxes();
            // Sees the joint's anchor from the other side, so the joint starts closed. With a
            // world anchor at (0, 1.5, 0) and an unscaled, unturned second body at (0, 1, 0), the
            // connected anchor is (0, 0.5, 0). Without a second body it is the world point itself.
            if (j->_autoConfigureConnectedAnchor) {
                glm::vec3 world = ta->TransformPoint(j->_anchor);
                j->_connectedAnchor = b ? b->GetTransform()->InverseTransformPoint(world) : world;
            }
            j->_restCaptured = true;
        }
        bullet::JointConstraintParams p;
        j->FillParams(p);
        p.erp = settings.jointErrorReduction;
        btTransform comA = ToBt(a->_comPosition, a->_comRotation);
        // Bullet poses carry no scale, so it is multiplied into the anchor here. The frame is then
        // moved from the object's origin to the centre of mass, which is what the Bullet body is
        // centred on.
        glm::vec3 anchorA = ta->GetLossyScale() * j->_anchor;
        p.frameA = comA.inverse() * ToBt(anchorA, j->_restAxes);
        // The joint's axes as the second body, or the world, sees them at rest. In the rest pose
        // both frames then point the same way, which makes it the zero of the joint's angles.
        glm::quat axesB = glm::normalize(j->_restRelative * j->_restAxes);
        std::unique_ptr<bullet::JointConstraint> c;
        if (b) {
            glm::vec3 anchorB = b->GetTransform()->GetLossyScale() * j->_connectedAnchor;
            p.frameB = ToBt(b->_comPosition, b->_comRotation).inverse() * ToBt(anchorB, axesB);
            c = std::make_unique<bullet::JointConstraint>(*a->_body, *b->_body, p);
        } else {
            p.frameB = ToBt(j->_connectedAnchor, axesB);
            c = std::make_unique<bullet::JointConstraint>(*a->_body, p);
        }
        // The box belongs to the joint and is made once, so rebuilt constraints report into the
        // same place that BreakJoints reads.
        if (!j->_feedback) j->_feedback = std::make_unique<JointFeedbackBox>();
        c->setJointFeedback(&j->_feedback->feedback);
        c->enableFeedback(true);
        // Bullet's second argument disables collisions between the linked bodies, hence the
        // negation.
        world->addConstraint(c.get(), !j->_enableCollision);
        j->_constraint = std::move(c);
        j->_builtA = a;
        j->_builtB = b;
    }

    // ------------------------------------------------------------ stepping

    void CheckLayers() {
        // Layers are compared against the stored ones at each full sync, so a changed layer needs
        // no notice. The mark leads to a rebuild, because the layer is part of the group and mask
        // given to Bullet.
        for (Collider* c : colliders)
            if (c->GetSceneObject()->GetLayer() != c->_layer) {
                c->_ownerDirty = true;
                structureDirty = true;
            }
    }

    // Bullet copies group and mask into the broadphase proxy when an object is added, so changed
    // masks reach it only by removing and adding the object. The bodies keep their shapes and
    // poses.
    void ReaddAll() {
        filtersDirty = false;
        for (Rigidbody* b : bodies) {
            if (!b->_inWorld) continue;
            int group = 0, mask = 0;
            for (Collider* c : b->_colliders) {
                group |= GroupOf(c->_layer);
                mask |= MaskOf(c->_layer);
            }
            if (group == 0) group = GroupOf(b->GetSceneObject()->GetLayer());
            world->removeRigidBody(b->_body.get());
            world->addRigidBody(b->_body.get(), group, mask);
            // Adding the body has given it the world's gravity again.
            if (!b->_useGravity) b->_body->setGravity(btVector3(0, 0, 0));
        }
        for (Collider* c : colliders)
            if (c->_object && c->_object->getBroadphaseHandle()) {
                world->removeCollisionObject(c->_object.get());
                world->addCollisionObject(c->_object.get(), GroupOf(c->_layer), MaskOf(c->_layer));
            }
    }

    /// Game code moved transforms: teleport what follows them.
    void PullTransforms() {
        for (Rigidbody* b : bodies) {
            if (!b->_inWorld) continue;
            Transform* t = b->GetTransform();
            // An equal version means that physics made the last change itself, or that nothing
            // moved.
            if (t->GetVersion() == b->_seenVersion) continue;
            b->_seenVersion = t->GetVersion();
            btTransform pose = ToBt(t->GetPosition(), t->GetRotation()) * ToBt(b->_comPosition, b->_comRotation);
            b->_body->setWorldTransform(pose);
            // Setting both poses makes this a teleport: Bullet sees no motion between them, and
            // the velocities stay as they were.
            b->_body->setInterpolationWorldTransform(pose);
            // A sleeping body would otherwise hang where it was put, without falling.
            b->_body->activate(true);
            b->_prevPosition = b->_currPosition = t->GetPosition();
            b->_prevRotation = b->_currRotation = t->GetRotation();
            aabbDirty = true;
        }
        for (Collider* c : colliders) {
            // Attached triggers follow the simulated body and are placed by MoveTriggers, so only
            // static geometry and free triggers are left here.
            if (!c->_object || c->_attached) continue;
            unsigned v = c->GetTransform()->GetVersion();
            if (v == c->_seenVersion) continue;
            c->_seenVersion = v;
            c->_object->setWorldTransform(ShapeWorldPose(c));
            aabbDirty = true;
        }
    }

    // Bullet does not know that a trigger belongs to a body, so its object is carried along by
    // hand: before a step or query, so that it is tested in the right place, and again after a
    // step, once the body has moved.
    void MoveTriggers() {
        for (Rigidbody* b : bodies)
            for (Collider* c : b->_triggers)
                if (c->_object) c->_object->setWorldTransform(ShapeWorldPose(c));
    }

    // CheckLayers comes first because it only sets marks for Build. ReaddAll comes after Build so
    // that it covers the new objects as well, and transforms are pulled last, onto finished
    // bodies. With `transforms` false, structural changes are applied but moved objects are not
    // teleported.
    void Sync(bool transforms) {
        PhysicsWorld::Impl* previous = g_active;
        g_active = this;
        if (transforms) CheckLayers();
        Build();
        if (filtersDirty) ReaddAll();
        if (transforms) {
            PullTransforms();
            MoveTriggers();
        }
        g_active = previous;
    }

    void PrepareQuery() {
        Sync(true);
        // Ray and overlap tests look for candidates by their broadphase boxes, so an outdated box
        // would hide a collider that has moved. Several queries in a row with nothing moved pay
        // for this once.
        if (aabbDirty) {
            world->updateAabbs();
            aabbDirty = false;
        }
    }

    void SnapshotVelocities() {
        for (Rigidbody* b : bodies)
            if (b->_inWorld) {
                b->_preSolveLinear = ToGlm(b->_body->getLinearVelocity());
                b->_preSolveAngular = ToGlm(b->_body->getAngularVelocity());
            }
    }

    // Does before the step what Bullet leaves to its user: kinematic targets, drag turned into
    // damping, and the limit on turning speed. Kinematic bodies need only the first.
    void PreStep(float dt) {
        for (Rigidbody* b : bodies) {
            if (!b->_inWorld) continue;
            btRigidBody* body = b->_body.get();
            if (b->_isKinematic) {
                if (b->_movePosition || b->_moveRotation) {
                    // Starts from the current pose of the object, so a target for the position
                    // alone keeps the rotation, and the other way round.
                    btTransform obj = body->getCenterOfMassTransform() * ToBt(b->_comPosition, b->_comRotation).inverse();
                    if (b->_movePosition) obj.setOrigin(ToBt(*b->_movePosition));
                    if (b->_moveRotation) obj.setRotation(ToBt(glm::normalize(*b->_moveRotation)));
                    // Only the current pose moves: Bullet derives the push velocity from the old one.
                    body->setWorldTransform(obj * ToBt(b->_comPosition, b->_comRotation));
                    // A target is used for one step. Without a new one the body stands still in
                    // the next step and stops pushing.
                    b->_movePosition.reset();
                    b->_moveRotation.reset();
                }
                continue;
            }
            body->setDamping(linearDamping.Get(b->_drag, dt), angularDamping.Get(b->_angularDrag, dt));
            btVector3 w = body->getAngularVelocity();
            btScalar len = w.length();
            // Scales the vector and so keeps the axis: 10 rad/s with a limit of 7 is multiplied by
            // 0.7. A limit of 0 or less means none.
            if (b->_maxAngularVelocity > 0 && len > b->_maxAngularVelocity) body->setAngularVelocity(w * (b->_maxAngularVelocity / len));
        }
    }

    // Parents are written first, because moving a parent carries its children along; each child's
    // own simulated pose, written after, then stands.
    void WriteTransforms() {
        for (Rigidbody* b : byDepth) {
            if (!b->_inWorld) continue;
            btTransform com = b->_body->getCenterOfMassTransform();
            glm::quat rot = glm::normalize(ToGlm(com.getRotation()) * glm::inverse(b->_comRotation));
            glm::vec3 pos = ToGlm(com.getOrigin()) - rot * b->_comPosition;
            // The last pose becomes the start of the next blend in Interpolate.
            b->_prevPosition = b->_currPosition;
            b->_prevRotation = b->_currRotation;
            b->_currPosition = pos;
            b->_currRotation = rot;
            b->GetTransform()->SetPositionAndRotation(pos, rot);
        }
        RecordVersions();
    }

    // Notes the present transforms as known to physics. It must follow each write made here, or
    // the next PullTransforms would take that write for a move by game code, wake the body and
    // reset its interpolation.
    void RecordVersions() {
        for (Rigidbody* b : bodies) b->_seenVersion = b->GetTransform()->GetVersion();
        for (Collider* c : colliders)
            if (c->_object && !c->_attached) c->_seenVersion = c->GetTransform()->GetVersion();
    }

    void Interpolate() {
        if (!anyInterpolated) return;
        const TimeState& time = Runtime::Current().Time();
        // With 0.005 s left over from a step of 0.02 s, alpha is 0.25: a quarter of the way from
        // the previous pose to the current one. The shown pose thus trails the simulation by up to
        // one step.
        float alpha = time.fixedDeltaTime > 0 ? static_cast<float>(time.accumulator / time.fixedDeltaTime) : 1.0f;
        alpha = std::clamp(alpha, 0.0f, 1.0f);
        for (Rigidbody* b : byDepth) {
            if (!b->_inWorld || b->_isKinematic) continue;
            if (b->GetTransform()->GetVersion() != b->_seenVersion) continue; // moved by game code: leave it
            bool smooth = b->_interpolation == RigidbodyInterpolation::Interpolate;
            // Bodies without interpolation are written as well, since one below an interpolated
            // parent would otherwise be carried along with the parent's blended pose.
            glm::vec3 p = smooth ? glm::mix(b->_prevPosition, b->_currPosition, alpha) : b->_currPosition;
            glm::quat q = smooth ? glm::slerp(b->_prevRotation, b->_currRotation, alpha) : b->_currRotation;
            b->GetTransform()->SetPositionAndRotation(p, q);
        }
        RecordVersions();
    }

    /// Closes what the velocity solve left open at joints, parents first
    /// (joints in creation order), a few passes; a pass that moves nothing
    /// ends them, since every later one would find the same.
    void ProjectJoints() {
        for (int pass = 0; pass < settings.jointProjectionPasses; ++pass) {
            bool anyMoved = false;
            // The |= has no short circuit, so a pass projects all enabled joints even after one
            // has moved.
            for (Joint* j : joints)
                if (j->_constraint && j->_constraint->isEnabled()) anyMoved |= j->_constraint->Project();
            if (!anyMoved) break;
        }
    }

    void BreakJoints() {
        // Walks a copy, because RemoveJoint erases from `joints`.
        for (Joint* j : std::vector<Joint*>(joints)) {
            if (!j->_constraint || (std::isinf(j->_breakForce) && std::isinf(j->_breakTorque))) continue;
            const btJointFeedback& f = j->_feedback->feedback;
            // Either limit is enough to break the joint; one left at infinity is never exceeded.
            // The values are those Bullet reported for the step just made.
            if (f.m_appliedForceBodyA.length() > j->_breakForce || f.m_appliedTorqueBodyA.length() > j->_breakTorque) {
                // The constraint leaves the world here and now, so it cannot act in a later step
                // whenever Destroy takes effect.
                RemoveJoint(j);
                Destroy(j);
            }
        }
    }

    // The order matters: joint gaps are closed before WriteTransforms hands the poses out,
    // triggers follow the corrected bodies, and events come last because a callback may move or
    // destroy what the earlier stages use. A step that is zero, negative or NaN does nothing.
    void Step(float dt) {
        if (!(dt > 0)) return;
        PhysicsWorld::Impl* previous = g_active;
        g_active = this;
        Sync(true);
        PreStep(dt);
        // With 0 as the maximum of substeps Bullet takes dt as a single step and keeps no time of
        // its own; the runtime's fixed step sets the pace.
        world->stepSimulation(dt, 0, dt);
        ++steps;
        ProjectJoints();
        WriteTransforms();
        MoveTriggers();
        // The step and the projection moved bodies after Bullet last computed their boxes.
        aabbDirty = true;
        BreakJoints();
        DeliverEvents();
        g_active = previous;
    }

    // ------------------------------------------------------------ events

    static glm::vec3 PointVelocity(const Rigidbody* b, const glm::vec3& p) {
        // Speed of the body's surface at p before the solve: the linear part plus the spin crossed
        // with the arm from the centre of mass. At 2 rad/s about Z, a point 1 m along X adds (0,
        // 2, 0). Static geometry counts as standing still.
        if (!b || !b->_inWorld) return glm::vec3(0.0f);
        glm::vec3 com = ToGlm(b->_body->getCenterOfMassPosition());
        return b->_preSolveLinear + glm::cross(b->_preSolveAngular, p - com);
    }

    // Builds this step's tables from Bullet's contact manifolds. Contacts are sorted by collider
    // instead of by body, so points from different children of a compound go to separate pairs,
    // while points of the same two colliders are merged into one.
    void Gather() {
        newContacts.Clear();
        newTriggers.Clear();
        int n = dispatcher->getNumManifolds();
        for (int m = 0; m < n; ++m) {
            btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
            const btCollisionObject* o0 = manifold->getBody0();
            const btCollisionObject* o1 = manifold->getBody1();
            bool trigger = !o0->hasContactResponse() || !o1->hasContactResponse();
            for (int i = 0; i < manifold->getNumContacts(); ++i) {
                const btManifoldPoint& pt = manifold->getContactPoint(i);
                float dist = pt.getDistance();
                // Bullet keeps points that are slightly apart. Solid pairs count as touching up to
                // contactOffset, so a gap of 0.005 m passes at the default of 0.01; a trigger
                // needs real overlap. Points that fail do not create a pair.
                if (trigger ? !(dist < 0) : dist > settings.contactOffset) continue;
                Collider* c0 = ColliderOf(o0, pt.m_index0);
                Collider* c1 = ColliderOf(o1, pt.m_index1);
                if (!c0 || !c1 || c0 == c1) continue;
                int id0 = c0->GetInstanceID(), id1 = c1->GetInstanceID();
                bool zeroIsA = id0 < id1;
                PairKey key{std::min(id0, id1), std::max(id0, id1)};
                PairState& s = (trigger ? newTriggers : newContacts).Get(key);
                // A null `a` marks a slot that Get has just blanked; later points of the same pair
                // find it filled.
                if (!s.a) {
                    s.a = zeroIsA ? c0 : c1;
                    s.b = zeroIsA ? c1 : c0;
                    s.idA = key.first;
                    s.idB = key.second;
                }
                // A trigger pair needs no more than the fact of touching, so its contact list
                // stays empty.
                if (trigger) continue;
                // Bullet's normal points from object 1 towards object 0.
                glm::vec3 normal = ToGlm(pt.m_normalWorldOnB);
                // Normals are stored pointing from b towards a. That is Bullet's direction when
                // object 0 is a, and the reverse otherwise.
                if (!zeroIsA) normal = -normal;
                ContactPoint cp;
                cp.point = (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB())) * 0.5f;
                cp.normal = normal;
                cp.separation = dist;
                cp.impulse = pt.getAppliedImpulse();
                cp.thisCollider = s.a;
                cp.otherCollider = s.b;
                s.contacts.push_back(cp);
                // Along the normal towards a, so the sum is the impulse on a. Friction is not part
                // of it.
                s.impulse += normal * cp.impulse;
                s.pointSum += cp.point;
            }
        }
        newContacts.ForEach([](const PairKey&, PairState& s) {
            if (s.contacts.empty()) return;
            // The velocity is taken at the average contact point. Two contacts at x = 0 and x = 1
            // are judged at x = 0.5, so a spin about that middle adds nothing.
            glm::vec3 p = s.pointSum / static_cast<float>(s.contacts.size());
            s.relativeVelocity = PointVelocity(s.b->_attached, p) - PointVelocity(s.a->_attached, p);
        });
    }

    // The order of the kinds is used in arithmetic: DeliverEvents adds 1 or 2 to an Enter to get
    // its Stay or Exit, and DeliverBothSides takes all up to CollisionExit as collisions. A new
    // kind must not break these runs of three.
    struct Event {
        enum Kind { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerStay, TriggerExit } kind;
        PairState pair;
    };

    // Fills what the callbacks of one side receive. The pair is stored from a's side, so for b the
    // normals, the impulse and the relative velocity change sign and the colliders of each contact
    // trade places. `c` is reused between calls, so each field must be set here.
    static void FillSide(const PairState& s, bool fromA, Collision& c) {
        Collider* self = fromA ? s.a : s.b;
        Collider* other = fromA ? s.b : s.a;
        c.collider = other;
        c.rigidbody = other->_attached;
        c.transform = other->GetTransform();
        c.sceneObject = other->GetSceneObject();
        c.thisCollider = self;
        c.thisRigidbody = self->_attached;
        c.contacts.assign(s.contacts.begin(), s.contacts.end());
        if (!fromA)
            for (ContactPoint& p : c.contacts) {
                p.normal = -p.normal;
                std::swap(p.thisCollider, p.otherCollider);
            }
        c.impulse = fromA ? s.impulse : -s.impulse;
        c.relativeVelocity = fromA ? s.relativeVelocity : -s.relativeVelocity;
    }

    // Gathers the components on the collider's object and then, if it is another one, those on its
    // body's object. A hit on a limb's collider thus reaches both the limb and the body; objects
    // between the two are not told. Transforms are left out.
    static void Receivers(const Collider* c, std::vector<Component*>& out) {
        out.clear();
        auto add = [&](SceneObject* o) {
            for (auto& comp : o->Components())
                if (!ComponentCast<Transform>(comp.get())) out.push_back(comp.get());
        };
        add(c->GetSceneObject());
        if (c->_attached && c->_attached->GetSceneObject() != c->GetSceneObject()) add(c->_attached->GetSceneObject());
    }

    // Scratch for delivery, taken by swapping so a callback that steps the
    // world again gets fresh lists instead of the ones being walked.
    std::vector<Event> eventScratch;
    std::vector<Component*> receiverScratch;
    std::vector<int> idScratch;
    Collision infoScratch;

    void Deliver(const Event& e) {
        std::vector<Component*> receivers;
        std::vector<int> ids;
        Collision info;
        receivers.swap(receiverScratch);
        ids.swap(idScratch);
        std::swap(info, infoScratch);
        DeliverBothSides(e, receivers, ids, info);
        // Gives the lists back with the capacity they have gained, for the next event to use.
        receivers.swap(receiverScratch);
        ids.swap(idScratch);
        std::swap(info, infoScratch);
    }

    // A callback may destroy or disable anything, so the checks are repeated at each stage. A dead
    // collider ends the event for both sides; a dead or disabled receiver is merely skipped.
    void DeliverBothSides(const Event& e, std::vector<Component*>& receivers, std::vector<int>& ids, Collision& info) {
        for (int side = 0; side < 2; ++side) {
            if (!Alive(e.pair.a, e.pair.idA) || !Alive(e.pair.b, e.pair.idB)) return;
            Collider* self = side == 0 ? e.pair.a : e.pair.b;
            Collider* other = side == 0 ? e.pair.b : e.pair.a;
            Receivers(self, receivers);
            ids.clear();
            // The ids are read now, while all receivers are known to exist. Later a pointer from
            // the list is used only after Alive has confirmed it against its id.
            for (Component* c : receivers) ids.push_back(c->GetInstanceID());
            bool collision = e.kind <= Event::CollisionExit;
            if (collision) FillSide(e.pair, side == 0, info);
            for (size_t i = 0; i < receivers.size(); ++i) {
                Component* r = receivers[i];
                if (!Alive(r, ids[i]) || !r->IsActiveAndEnabled()) continue;
                if (!Alive(other, side == 0 ? e.pair.idB : e.pair.idA)) return;
                switch (e.kind) {
                    case Event::CollisionEnter: r->OnCollisionEnter(info); break;
                    case Event::CollisionStay: r->OnCollisionStay(info); break;
                    case Event::CollisionExit: r->OnCollisionExit(info); break;
                    case Event::TriggerEnter: r->OnTriggerEnter(*other); break;
                    case Event::TriggerStay: r->OnTriggerStay(*other); break;
                    case Event::TriggerExit: r->OnTriggerExit(*other); break;
                }
            }
        }
    }

    // Compares this step's pairs with those of the step before: in both is a Stay, only in the new
    // is an Enter, only in the old is an Exit. All events are collected before the first callback
    // runs, so callbacks cannot change what is reported for this step.
    void DeliverEvents() {
        Gather();
        std::vector<Event> events;
        events.swap(eventScratch);
        size_t count = 0;
        // Events keep copies of their pairs: a callback may drop pairs from the tables.
        auto push = [&](Event::Kind kind, const PairState& s) -> PairState& {
            // Entries from earlier steps are overwritten, and the list grows only when a step has
            // more events than it has room for.
            if (count == events.size()) events.emplace_back();
            Event& e = events[count++];
            e.kind = kind;
            e.pair = s;
            return e.pair;
        };
        auto diff = [&](PairTable& now, PairTable& before, Event::Kind enter) {
            now.ForEach([&](const PairKey& key, PairState& s) { push(before.Contains(key) ? Event::Kind(enter + 1) : enter, s); });
            before.ForEach([&](const PairKey& key, PairState& s) {
                if (now.Contains(key)) return;
                PairState& gone = push(Event::Kind(enter + 2), s);
                // The old contacts describe the previous step, so an Exit carries the two
                // colliders without points, impulse or velocity.
                gone.contacts.clear();
                gone.impulse = glm::vec3(0.0f);
                gone.relativeVelocity = glm::vec3(0.0f);
            });
        };
        diff(newContacts, contacts, Event::CollisionEnter);
        diff(newTriggers, triggers, Event::TriggerEnter);
        // Swapped before delivery, so a callback that drops pairs or steps the world again finds
        // the tables of this step. The old ones go to the new* members, where Gather reuses their
        // storage.
        std::swap(contacts, newContacts);
        std::swap(triggers, newTriggers);
        for (size_t i = 0; i < count; ++i) Deliver(events[i]);
        events.swap(eventScratch);
    }

    // ------------------------------------------------------------ queries

    bool QueryHitsTriggers(QueryTriggerInteraction q) const {
        return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && settings.queriesHitTriggers);
    }

    // The exact check for one collider. The filters before it see a whole Bullet object, whose
    // group may cover several layers, so a collider on an unwanted layer of a wanted body is
    // turned away here.
    bool QueryAccepts(const Collider* c, unsigned mask, bool hitTriggers) const {
        return c && c->IsActiveAndEnabled() && (mask & (1u << c->_layer)) && (hitTriggers || !c->_isTrigger);
    }
};

// ---------------------------------------------------------------- Bullet callbacks

namespace {

// The wrapper's shape is the child when Bullet looks inside a compound, so its user pointer names
// the collider directly. Shapes without one are found through the object and the index.
const Collider* ShapeCollider(const btCollisionObjectWrapper* w) {
    const btCollisionShape* s = w->getCollisionShape();
    if (const void* p = s->getUserPointer()) return static_cast<const Collider*>(p);
    // A triangle of a mesh, or a body's compound seen whole.
    return PhysicsWorld::Impl::ColliderOf(w->getCollisionObject(), w->m_index);
}

// Bullet asks this for two child shapes before testing them closely. It is what keeps an ignored
// collider of a body apart from another while the rest of that body still collides.
bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
    if (!g_active) return true;
    auto* c0 = static_cast<const Collider*>(s0->getUserPointer());
    auto* c1 = static_cast<const Collider*>(s1->getUserPointer());
    // A shape without a collider, such as the probe of an overlap query, is let through: ignored
    // pairs do not narrow queries.
    if (!c0 || !c1) return true;
    return g_active->CollidersMayMeet(c0, c1);
}

// Bullet calls this as it adds a contact point. The values merged here replace those taken from
// the two objects, so each collider of a compound can have its own material. A collider without a
// material uses the world's defaults with Average; meeting one of friction 0.2 set to Minimum, the
// default 0.6 gives 0.2.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1, int, int) {
    const Collider* c0 = ShapeCollider(w0);
    const Collider* c1 = ShapeCollider(w1);
    float df = g_active ? g_active->settings.defaultFriction : 0.6f;
    float db = g_active ? g_active->settings.defaultBounciness : 0.0f;
    auto read = [&](const Collider* c, float& f, float& b, PhysicsMaterialCombine& fm, PhysicsMaterialCombine& bm) {
        const PhysicsMaterial* m = c ? c->GetMaterial().get() : nullptr;
        f = m ? m->dynamicFriction : df;
        b = m ? m->bounciness : db;
        fm = m ? m->frictionCombine : PhysicsMaterialCombine::Average;
        bm = m ? m->bounceCombine : PhysicsMaterialCombine::Average;
    };
    float f0, b0, f1, b1;
    PhysicsMaterialCombine fm0, bm0, fm1, bm1;
    read(c0, f0, b0, fm0, bm0);
    read(c1, f1, b1, fm1, bm1);
    cp.m_combinedFriction = PhysicsMaterial::Combine(f0, fm0, f1, fm1);
    cp.m_combinedRestitution = PhysicsMaterial::Combine(b0, bm0, b1, bm1);
    return true;
}

// Holds the worlds by runtime, and the settings that new ones start from. When a runtime is reset
// its world is destroyed, and the next Current() makes a new one from the defaults.
struct Registry {
    std::unordered_map<Runtime*, std::unique_ptr<PhysicsWorld>> worlds;
    PhysicsSettings defaults;
    Registry() {
        Runtime::AddResetListener([this] {
            if (Runtime::Exists()) worlds.erase(&Runtime::Current());
        });
    }
};
// Built on first use, so it is ready however early the first call comes, and the reset listener is
// added once.
Registry& Worlds() {
    static Registry r;
    return r;
}

} // namespace

// ---------------------------------------------------------------- PhysicsWorld

PhysicsWorld& PhysicsWorld::Current() {
    // Creates the world on demand. Code that must not bring one into being asks Find(), which
    // returns null instead.
    if (PhysicsWorld* w = Find()) return *w;
    return Install(Worlds().defaults);
}

PhysicsWorld* PhysicsWorld::Find() {
    if (!Runtime::Exists()) return nullptr;
    auto& worlds = Worlds().worlds;
    auto it = worlds.find(&Runtime::Current());
    return it == worlds.end() ? nullptr : it->second.get();
}

PhysicsWorld& PhysicsWorld::Install(const PhysicsSettings& settings) {
    auto& worlds = Worlds().worlds;
    Runtime* runtime = &Runtime::Current();
    auto it = worlds.find(runtime);
    if (it != worlds.end()) {
        Impl& impl = *it->second->_impl;
        // Nothing is registered, so the whole world can be replaced; erasing it runs its
        // destructor, which removes its hooks before the new world adds its own.
        if (impl.bodies.empty() && impl.colliders.empty() && impl.joints.empty()) {
            worlds.erase(it);
        } else {
            // Live objects keep their world; take the new values.
            impl.settings = settings;
            impl.ApplySettings();
            // The proxies in the broadphase still carry the old masks; the next Sync adds the
            // objects again.
            impl.filtersDirty = true;
            // ApplySettings has just given the new gravity to bodies that are meant to have none.
            for (Rigidbody* b : impl.bodies)
                if (b->_inWorld && !b->_useGravity) b->_body->setGravity(btVector3(0, 0, 0));
            return *it->second;
        }
    }
    auto world = std::make_unique<PhysicsWorld>(settings);
    PhysicsWorld& ref = *world;
    worlds[runtime] = std::move(world);
    return ref;
}

void PhysicsWorld::SetDefaultSettings(const PhysicsSettings& settings) { Worlds().defaults = settings; }
const PhysicsSettings& PhysicsWorld::DefaultSettings() { return Worlds().defaults; }

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings) : _impl(std::make_unique<Impl>(this, settings)) {
    // Bullet has one global pointer for each of these callbacks. All worlds set the same
    // functions, which find the world at work through g_active.
    gContactAddedCallback = &CombineMaterials;
    gCompoundChildShapePairCallback = &ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
    Runtime& runtime = Runtime::Current();
    _impl->stepHook = runtime.AddHook(Phase::PhysicsStep, [this] { Step(Time::FixedDeltaTime()); }, HookOrder);
    _impl->renderHook = runtime.AddHook(Phase::Render, [this] { _impl->Interpolate(); }, -1000);
}

PhysicsWorld::~PhysicsWorld() {
    // The hooks capture `this`, so they must not outlive the world.
    if (Runtime::Exists()) {
        Runtime::Current().RemoveHook(_impl->stepHook);
        Runtime::Current().RemoveHook(_impl->renderHook);
    }
}

void PhysicsWorld::Step(float seconds) { _impl->Step(seconds); }
void PhysicsWorld::Sync() { _impl->Sync(true); }
long long PhysicsWorld::StepCount() const { return _impl->steps; }
const PhysicsSettings& PhysicsWorld::Settings() const { return _impl->settings; }
glm::vec3 PhysicsWorld::GetGravity() const { return _impl->settings.gravity; }

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    _impl->settings.gravity = gravity;
    _impl->world->setGravity(ToBt(gravity));
    for (Rigidbody* b : _impl->bodies)
        if (b->_inWorld) {
            // The call above has written the new gravity into active bodies, including those that
            // do not use it.
            if (!b->_useGravity) b->_body->setGravity(btVector3(0, 0, 0));
            b->_body->activate(true);
        }
}

bool PhysicsWorld::GetQueriesHitTriggers() const { return _impl->settings.queriesHitTriggers; }
void PhysicsWorld::SetQueriesHitTriggers(bool hit) { _impl->settings.queriesHitTriggers = hit; }

void PhysicsWorld::IgnoreLayerCollision(int l1, int l2, bool ignore) {
    // Checked before anything else: a shift by 32 or more is undefined, and the index would fall
    // outside the masks.
    if (l1 < 0 || l1 > 31 || l2 < 0 || l2 > 31) {
        Log::Error("Physics: IgnoreLayerCollision with a layer outside 0..31 (" + std::to_string(l1) + ", " + std::to_string(l2) + ")");
        return;
    }
    auto& m = _impl->settings.collisionMasks;
    // Both masks are changed, since readers rely on their symmetry.
    if (ignore) {
        m[static_cast<size_t>(l1)] &= ~(1u << l2);
        m[static_cast<size_t>(l2)] &= ~(1u << l1);
    } else {
        m[static_cast<size_t>(l1)] |= 1u << l2;
        m[static_cast<size_t>(l2)] |= 1u << l1;
    }
    // Takes effect with the next Sync; until then Bullet filters by the old masks.
    _impl->filtersDirty = true;
}

// One mask is enough, as they are symmetric. A layer outside 0..31 gives false, without the error
// that the setter logs.
bool PhysicsWorld::GetIgnoreLayerCollision(int l1, int l2) const {
    if (l1 < 0 || l1 > 31 || l2 < 0 || l2 > 31) return false;
    return !(_impl->settings.collisionMasks[static_cast<size_t>(l1)] & (1u << l2));
}

// The pair is remembered by instance ids, lower one first, so it applies even while the colliders
// are not yet built. A null or the same collider twice is ignored.
void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    int x = a->GetInstanceID(), y = b->GetInstanceID();
    Impl::PairKey key{std::min(x, y), std::max(x, y)};
    if (ignore) _impl->ignoredPairs.insert(key);
    else _impl->ignoredPairs.erase(key);
    // The pair is forgotten without an Exit event; callers that track touching must handle that
    // themselves.
    if (ignore) {
        _impl->contacts.Erase(key);
        _impl->triggers.Erase(key);
    }
    // Drop (and let the filter re-add) the broadphase pair, so cached contacts go too.
    _impl->Sync(false);
    // A static collider or trigger has its own object, and a solid one is part of its body's. Null
    // means that it is not built yet, so there is no cached pair to refresh.
    auto objectOf = [](Collider* c) -> btCollisionObject* {
        if (c->_object) return c->_object.get();
        if (c->_attached && c->_attached->_inWorld) return c->_attached->_body.get();
        return nullptr;
    };
    btCollisionObject* oa = objectOf(a);
    btCollisionObject* ob = objectOf(b);
    // Two solid colliders of one body share an object, and there is no pair between an object and
    // itself.
    if (!oa || !ob || oa == ob || !oa->getBroadphaseHandle() || !ob->getBroadphaseHandle()) return;
    btOverlappingPairCache* cache = _impl->world->getPairCache();
    btBroadphaseProxy* pa = oa->getBroadphaseHandle();
    btBroadphaseProxy* pb = ob->getBroadphaseHandle();
    // Removing the pair also frees its contacts. The broadphase may not report it again while the
    // boxes stay overlapped, so it is added back by hand if the boxes meet and the filter agrees.
    // It can come back even when ignoring, because other colliders of the two bodies may still
    // meet.
    cache->removeOverlappingPair(pa, pb, _impl->dispatcher.get());
    if (TestAabbAgainstAabb2(pa->m_aabbMin, pa->m_aabbMax, pb->m_aabbMin, pb->m_aabbMax) && cache->needsBroadphaseCollision(pa, pb))
        cache->addOverlappingPair(pa, pb);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider* a, const Collider* b) const {
    if (!a || !b) return false;
    int x = a->GetInstanceID(), y = b->GetInstanceID();
    return _impl->ignoredPairs.count({std::min(x, y), std::max(x, y)}) > 0;
}

namespace {
// Receives the hits of one ray. For the nearest hit it shortens the ray to the best one so far;
// with `all` set it leaves the ray at full length and keeps one hit per collider.
struct RayCollector : btCollisionWorld::RayResultCallback {
    PhysicsWorld::Impl* impl;
    unsigned mask;
    bool hitTriggers;
    bool all;
    btVector3 from, to;
    std::vector<RaycastHit> hits;
    // A coarse test per object, before its shape is looked at. The group of a body covers all its
    // colliders' layers, so addSingleResult checks the collider again.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return (static_cast<unsigned>(proxy->m_collisionFilterGroup) & mask) != 0 && (o->hasContactResponse() || hitTriggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int child = -1, triangle = -1;
        if (r.m_localShapeInfo) {
            // Bullet reports the child of a compound in the same field as the triangle of a mesh.
            // ColliderOf uses it only where there is a compound, and the hit keeps it as a
            // triangle only for a mesh collider.
            child = r.m_localShapeInfo->m_triangleIndex;
            triangle = r.m_localShapeInfo->m_triangleIndex;
        }
        Collider* c = PhysicsWorld::Impl::ColliderOf(r.m_collisionObject, child);
        // Returning the fraction unchanged leaves the ray as long as it was, so a refused collider
        // does not hide those behind it.
        if (!impl->QueryAccepts(c, mask, hitTriggers)) return m_closestHitFraction;
        RaycastHit h;
        h.collider = c;
        h.rigidbody = c->GetAttachedRigidbody();
        h.transform = c->GetTransform();
        h.point = bullet::ToGlm(from.lerp(to, r.m_hitFraction));
        // Some shapes report the normal in their own space, which the object's rotation turns into
        // world space.
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        h.normal = glm::normalize(bullet::ToGlm(n));
        // Fraction of the whole ray: 0.25 on a ray of 10 m is 2.5 m.
        h.distance = r.m_hitFraction * (to - from).length();
        h.triangleIndex = dynamic_cast<const MeshCollider*>(c) ? triangle : -1;
        if (!all) {
            hits.assign(1, h);
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            // The returned fraction is the new end of the ray, so Bullet goes on with nearer hits
            // only.
            return r.m_hitFraction;
        }
        // A mesh can report several triangles. Only the nearest hit of a collider stays, and the
        // ray is not shortened, so that colliders further along are found too.
        for (RaycastHit& old : hits)
            if (old.collider == c) {
                if (h.distance < old.distance) old = h;
                return m_closestHitFraction;
            }
        hits.push_back(h);
        return m_closestHitFraction;
    }
};

// Gathers the colliders that touch the probe shape. Bullet reports contact points, so one collider
// can turn up several times and is kept once.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    PhysicsWorld::Impl* impl;
    const btCollisionObject* query;
    unsigned mask;
    bool hitTriggers;
    std::vector<Collider*> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == query) return false;
        return (static_cast<unsigned>(proxy->m_collisionFilterGroup) & mask) != 0 && (o->hasContactResponse() || hitTriggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1, int,
                             int) override {
        // Bullet may pass the probe on either side, so the other one is found by comparing with
        // it.
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == query ? w1 : w0;
        auto* c = const_cast<Collider*>(ShapeCollider(other));
        // Bullet also reports points a little apart; a positive distance is near, not overlapping.
        if (cp.getDistance() > 0 || !impl->QueryAccepts(c, mask, hitTriggers)) return 0;
        if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

constexpr float MaxRayLength = 1e5f; // m; "infinite" rays stop here
} // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, unsigned layerMask,
                           QueryTriggerInteraction triggers, RaycastHit* hit) {
    float len = glm::length(direction);
    // A direction of zero length points nowhere and would be divided by below. The negated test
    // refuses a NaN distance as well as zero and negative ones.
    if (len < 1e-9f || !(maxDistance > 0)) return false;
    Impl* previous = g_active;
    g_active = _impl.get();
    _impl->PrepareQuery();
    RayCollector cb;
    cb.impl = _impl.get();
    cb.mask = layerMask;
    cb.hitTriggers = _impl->QueryHitsTriggers(triggers);
    cb.all = false;
    cb.from = ToBt(origin);
    // The direction is made unit length, so maxDistance is in metres whatever its length: (0, 0,
    // 5) with 3 ends 3 m along Z. The cap gives infinite rays a finite end, which the fractions
    // reported by Bullet need.
    cb.to = ToBt(origin + direction / len * std::min(maxDistance, MaxRayLength));
    _impl->world->rayTest(cb.from, cb.to, cb);
    g_active = previous;
    if (cb.hits.empty()) return false;
    // Written on a hit only; callers who want just the yes or no pass null.
    if (hit) *hit = cb.hits[0];
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                 unsigned layerMask, QueryTriggerInteraction triggers) {
    float len = glm::length(direction);
    if (len < 1e-9f || !(maxDistance > 0)) return {};
    Impl* previous = g_active;
    g_active = _impl.get();
    _impl->PrepareQuery();
    RayCollector cb;
    cb.impl = _impl.get();
    cb.mask = layerMask;
    cb.hitTriggers = _impl->QueryHitsTriggers(triggers);
    cb.all = true;
    cb.from = ToBt(origin);
    cb.to = ToBt(origin + direction / len * std::min(maxDistance, MaxRayLength));
    _impl->world->rayTest(cb.from, cb.to, cb);
    g_active = previous;
    // Bullet reports hits in no useful order. Equal distances are settled by instance id, which
    // fixes the order of colliders hit at the same point.
    std::sort(cb.hits.begin(), cb.hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    return cb.hits;
}

namespace {
// Tests a temporary object that is not added to the world, so it leaves no contacts behind and
// pushes nothing. The caller must have run PrepareQuery and set g_active. Sorting by id makes the
// result independent of the order in which Bullet finds the objects.
std::vector<Collider*> Overlap(PhysicsWorld::Impl* impl, btCollisionShape& shape, const btTransform& pose, unsigned mask,
                               bool hitTriggers) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector cb;
    cb.impl = impl;
    cb.query = &probe;
    cb.mask = mask;
    cb.hitTriggers = hitTriggers;
    impl->world->contactTest(&probe, cb);
    std::sort(cb.found.begin(), cb.found.end(), [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return cb.found;
}
} // namespace

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, unsigned layerMask,
                                                   QueryTriggerInteraction triggers) {
    if (!(radius > 0)) return {};
    Impl* previous = g_active;
    g_active = _impl.get();
    _impl->PrepareQuery();
    btSphereShape sphere(radius);
    auto result = Overlap(_impl.get(), sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask,
                          _impl->QueryHitsTriggers(triggers));
    g_active = previous;
    return result;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                                                unsigned layerMask, QueryTriggerInteraction triggers) {
    Impl* previous = g_active;
    g_active = _impl.get();
    _impl->PrepareQuery();
    // Each half extent is at least 0.1 mm, so a flat or zero-sized box still has a volume to test
    // with.
    btBoxShape box(ToBt(glm::max(halfExtents, glm::vec3(1e-4f))));
    box.setMargin(0);
    auto result = Overlap(_impl.get(), box, ToBt(center, glm::normalize(rotation)), layerMask, _impl->QueryHitsTriggers(triggers));
    g_active = previous;
    return result;
}

void PhysicsWorld::CollectDebugLines(std::vector<DebugLine>& out, PhysicsDebugDraw what) {
    // Poses only: the broadphase's bounds are left to the steps, so that
    // drawing the lines does not change what the next step finds.
    _impl->Sync(true);
    DebugDrawer drawer;
    drawer.out = &out;
    _impl->world->setDebugDrawer(&drawer);
    if (HasFlag(what, PhysicsDebugDraw::Colliders)) {
        for (Rigidbody* b : _impl->bodies) {
            if (!b->_inWorld || b->_colliders.empty()) continue;
            bool sleeping = b->_body->getActivationState() == ISLAND_SLEEPING;
            btVector3 color = sleeping ? btVector3(0.3f, 0.5f, 1) : btVector3(0.2f, 1, 0.2f);
            _impl->world->debugDrawObject(b->_body->getWorldTransform(), b->_body->getCollisionShape(), color);
        }
        // Solid colliders of a body have no object of their own; they were drawn above with the
        // body's shape.
        for (Collider* c : _impl->colliders) {
            if (!c->_object) continue;
            btVector3 color = c->_isTrigger ? btVector3(1, 0.9f, 0.2f) : btVector3(0.6f, 0.6f, 0.6f);
            _impl->world->debugDrawObject(c->_object->getWorldTransform(), c->_object->getCollisionShape(), color);
        }
    }
    if (HasFlag(what, PhysicsDebugDraw::Joints)) {
        const float axisLength = 0.1f; // m
        for (Joint* j : _impl->joints) {
            if (!j->_constraint) continue;
            btTransform fa = j->_constraint->WorldFrameA();
            btTransform fb = j->_constraint->WorldFrameB();
            const btVector3 colors[3] = {btVector3(1, 0.2f, 0.2f), btVector3(0.2f, 1, 0.2f), btVector3(0.3f, 0.4f, 1)};
            for (int i = 0; i < 3; ++i)
                drawer.drawLine(fa.getOrigin(), fa.getOrigin() + fa.getBasis().getColumn(i) * axisLength, colors[i]);
            // Runs between the anchors as the two sides see them, so it has no length while the
            // joint is closed.
            drawer.drawLine(fa.getOrigin(), fb.getOrigin(), btVector3(1, 0.2f, 1));
        }
    }
    if (HasFlag(what, PhysicsDebugDraw::Contacts)) {
        const float normalLength = 0.1f; // m
        // Shows the contacts of the last step, at the points where they were then. The normals
        // point towards the collider with the lower id.
        _impl->contacts.ForEach([&](const Impl::PairKey&, const Impl::PairState& s) {
            for (const ContactPoint& p : s.contacts) out.push_back({p.point, p.point + p.normal * normalLength, Color(1, 1, 1)});
        });
    }
    // The drawer lives on the stack, so Bullet must not keep a pointer to it after this call.
    _impl->world->setDebugDrawer(nullptr);
}

// Counts registered bodies, including those that the next Build has yet to create.
int PhysicsWorld::BodyCount() const { return static_cast<int>(_impl->bodies.size()); }
// Counts only joints that have a constraint, so a joint waiting for a body is left out.
int PhysicsWorld::JointCount() const {
    int n = 0;
    for (Joint* j : _impl->joints) n += j->_constraint ? 1 : 0;
    return n;
}
int PhysicsWorld::ContactPairCount() const { return static_cast<int>(_impl->contacts.size()); }
btDiscreteDynamicsWorld* PhysicsWorld::GetBulletWorld() const { return _impl->world.get(); }

void PhysicsWorld::AddBody(Rigidbody* body) { _impl->AddBody(body); }
void PhysicsWorld::RemoveBody(Rigidbody* body) { _impl->RemoveBody(body); }
// Both flags are needed: Build returns early without structureDirty and passes over a body without
// _dirty. The rebuild waits for the next Sync, so several changes in a row cost one.
void PhysicsWorld::BodyChanged(Rigidbody* body) {
    if (!body->_registered) return;
    body->_dirty = true;
    _impl->structureDirty = true;
}
void PhysicsWorld::AddCollider(Collider* collider) { _impl->AddCollider(collider); }
void PhysicsWorld::RemoveCollider(Collider* collider) { _impl->RemoveCollider(collider); }
void PhysicsWorld::ColliderChanged(Collider* collider) { _impl->ColliderChanged(collider); }
void PhysicsWorld::AddJoint(Joint* joint) { _impl->AddJoint(joint); }
void PhysicsWorld::RemoveJoint(Joint* joint) { _impl->RemoveJoint(joint); }
// The next Build makes a new constraint from the changed values; the captured rest pose is kept,
// so the joint's zero angles do not shift.
void PhysicsWorld::JointChanged(Joint* joint) {
    if (!joint->_registered) return;
    joint->_dirty = true;
    _impl->structureDirty = true;
}
// The pointer is cast without a check, so it must have been a btCollisionObject pointer when it
// was turned into void.
Collider* PhysicsWorld::ColliderOf(const void* object, int child) const {
    return Impl::ColliderOf(static_cast<const btCollisionObject*>(object), child);
}

} // namespace engine
