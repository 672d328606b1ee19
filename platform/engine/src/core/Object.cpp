// Reference counting, weak handles and the end-of-frame pool.
#include "engine/Object.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> g_nextObjectId{1};
}

Object::Object() : m_id(g_nextObjectId.fetch_add(1, std::memory_order_relaxed)) {}

Object::~Object() {
    if (m_weak) m_weak->object.store(nullptr);
}

void Object::retain() {
    m_references.fetch_add(1, std::memory_order_relaxed);
}

void Object::release() {
    if (m_references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        // Weak handles read null from here on, also while the derived destructors run.
        if (m_weak) m_weak->object.store(nullptr);
        delete this;
    }
}

Object* Object::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

std::shared_ptr<detail::WeakControl> Object::weakControl() {
    // Made on first use: most objects never get a weak handle.
    if (!m_weak) {
        m_weak = std::make_shared<detail::WeakControl>();
        m_weak->object.store(this);
    }
    return m_weak;
}

AutoreleasePool& AutoreleasePool::shared() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Object* object) {
    if (object) m_objects.push_back(object);
}

void AutoreleasePool::drain() {
    std::vector<Object*> objects;
    objects.swap(m_objects);
    for (Object* object : objects) object->release();
}

}  // namespace engine
