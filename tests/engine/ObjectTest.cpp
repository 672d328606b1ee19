// Reference counts, strong and weak handles, and the end-of-frame pool.
#include <gtest/gtest.h>

#include "engine/Object.h"

using namespace engine;

namespace {

// Counts destructions and reports what a weak handle to itself reads while it is being destroyed.
class Probe : public Object {
public:
    // The probe takes a pointer to the handle because a weak handle to it can be filled in only
    // after it has been constructed.
    explicit Probe(int& destroyed, WeakPtr<Probe>* self = nullptr) : m_destroyed(destroyed), m_self(self) {}
    ~Probe() override {
        ++m_destroyed;
        if (m_self) weakDuringDestruction = m_self->get();
    }
    // Starts as a non-null marker that is never dereferenced, so reading null later proves that
    // the destructor stored it. It is static to outlive the probe.
    static inline Probe* weakDuringDestruction = reinterpret_cast<Probe*>(1);

private:
    // Refers to the test's counter, which therefore has to outlive the probe, including one still
    // waiting in the pool.
    int& m_destroyed;
    WeakPtr<Probe>* m_self;
};

class Derived : public Probe {
public:
    using Probe::Probe;
};

TEST(ObjectTest, HandlesShareAndAdoptReferences) {
    int destroyed = 0;
    RefPtr<Probe> first = make<Probe>(destroyed);
    EXPECT_EQ(first->referenceCount(), 1u);
    {
        RefPtr<Probe> second = first;
        // Building a handle from a raw pointer takes a further reference, so this one counts as
        // the third.
        RefPtr<Probe> third(first.get());
        EXPECT_EQ(first->referenceCount(), 3u);
    }
    EXPECT_EQ(first->referenceCount(), 1u);

    Probe* raw = new Probe(destroyed);
    // adopt takes over the reference that new already gave the object; the count stays at 1
    // instead of rising to 2.
    RefPtr<Probe> adopted = RefPtr<Probe>::adopt(raw);
    EXPECT_EQ(raw->referenceCount(), 1u);
    // The move hands the reference over without changing the count and leaves the source empty,
    // which the next check reads on purpose.
    RefPtr<Object> base = std::move(adopted);
    EXPECT_FALSE(adopted);
    EXPECT_EQ(raw->referenceCount(), 1u);

    first.reset();
    base = nullptr;
    EXPECT_EQ(destroyed, 2);
}

TEST(ObjectTest, DynamicCastGivesNullForOtherTypes) {
    int destroyed = 0;
    RefPtr<Object> derived = make<Derived>(destroyed);
    RefPtr<Object> plain = make<Probe>(destroyed);
    EXPECT_TRUE(dynamicRefCast<Derived>(derived));
    EXPECT_FALSE(dynamicRefCast<Derived>(plain));
    // The handles returned by the casts were temporaries and have released their references by
    // now.
    EXPECT_EQ(derived->referenceCount(), 1u);
}

TEST(ObjectTest, WeakHandleReadsNullOnceTheObjectIsGoneEvenDuringItsDestructor) {
    int destroyed = 0;
    WeakPtr<Probe> weak;
    auto strong = make<Probe>(destroyed, &weak);
    weak = WeakPtr<Probe>(strong);
    WeakPtr<Probe> copy = weak;
    EXPECT_EQ(weak.get(), strong.get());
    // The locked handle lives until the end of this statement and adds one reference meanwhile.
    EXPECT_EQ(weak.lock()->referenceCount(), 2u);
    EXPECT_EQ(strong->referenceCount(), 1u);  // the weak handles and the temporary lock hold nothing now

    strong.reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Probe::weakDuringDestruction, nullptr);
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(copy);
    EXPECT_FALSE(copy.lock());
}

TEST(ObjectTest, ObjectIdsAreUnique) {
    int destroyed = 0;
    auto a = make<Probe>(destroyed);
    auto b = make<Probe>(destroyed);
    EXPECT_NE(a->objectId(), b->objectId());
}

// Autoreleases a successor from its destructor, `generations` deep.
class ChainProbe : public Object {
public:
    ChainProbe(int& destroyed, int generations) : m_destroyed(destroyed), m_generations(generations) {}
    ~ChainProbe() override {
        ++m_destroyed;
        // Counting down ends the chain: a probe with 2 generations leaves one with 1, which leaves
        // none.
        if (m_generations > 1) (new ChainProbe(m_destroyed, m_generations - 1))->autorelease();
    }

private:
    int& m_destroyed;
    int m_generations;
};

TEST(ObjectTest, PoolGivesBackEachReferenceAtTheDrainAndLaterOnesWaitForTheNext) {
    auto& pool = AutoreleasePool::shared();
    // The pool is shared by the whole process; emptying it first makes the pending counts below
    // start from zero.
    pool.drain();
    int destroyed = 0;

    auto kept = make<Probe>(destroyed);
    // This extra reference is the one the pool gives back. Without it the drain would release the
    // reference that the handle relies on.
    kept->retain();
    kept->autorelease();
    (new Probe(destroyed))->autorelease();  // owned by the pool alone
    EXPECT_EQ(pool.pendingCount(), 2u);
    pool.drain();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept->referenceCount(), 1u);

    int chained = 0;
    (new ChainProbe(chained, 2))->autorelease();
    // The drain destroys the first probe, whose destructor adds to the pool while it is being
    // emptied. The new entry stays pending until the next drain.
    pool.drain();
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(pool.pendingCount(), 1u);  // the one made during the drain
    pool.drain();
    EXPECT_EQ(chained, 2);
    EXPECT_EQ(pool.pendingCount(), 0u);
}

}  // namespace
