// Reference-counted engine objects, the strong and weak handles that hold them, and the end-of-frame pool.
//
// An object starts with one reference owned by whoever made it. `RefPtr` adopts or shares references;
// `autorelease()` hands a reference to the pool, which gives it back at the end of the frame. `WeakPtr`
// observes an object without keeping it: it reads null once the object is gone.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Object;

namespace detail {
// Shared by an object and its weak handles; outlives the object while any weak handle exists.
struct WeakControl {
    std::atomic<Object*> object{nullptr};
};
}  // namespace detail

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain();
    void release();
    // Gives one reference to the current frame's pool; returns this for chaining.
    Object* autorelease();
    unsigned referenceCount() const { return m_references.load(std::memory_order_relaxed); }

    // A process-unique number, handy as a key and in logs.
    std::uint64_t objectId() const { return m_id; }

    std::shared_ptr<detail::WeakControl> weakControl();

private:
    std::atomic<unsigned> m_references{1};
    std::uint64_t m_id;
    std::shared_ptr<detail::WeakControl> m_weak;
};

// Strong handle. `RefPtr<T>(raw)` shares a reference (retains); `RefPtr<T>::adopt(raw)` takes over one.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* raw) : m_ptr(raw) {
        if (m_ptr) m_ptr->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_ptr) {}
    RefPtr(RefPtr&& other) noexcept : m_ptr(std::exchange(other.m_ptr, nullptr)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(static_cast<T*>(other.get())) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> RefPtr(RefPtr<U>&& other)
    noexcept : m_ptr(other.detach()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(m_ptr, other.m_ptr);
        return *this;
    }

    static RefPtr adopt(T* raw) {
        RefPtr p;
        p.m_ptr = raw;
        return p;
    }
    void reset() {
        if (auto* p = std::exchange(m_ptr, nullptr)) p->release();
    }
    // Gives up the reference without releasing it.
    T* detach() { return std::exchange(m_ptr, nullptr); }

    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    operator T*() const { return m_ptr; }

private:
    T* m_ptr = nullptr;
};

// Makes a new object held by a RefPtr (reference count 1, owned by the handle).
template <class T, class... Args>
RefPtr<T> make(Args&&... args) {
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

// Casts a handle; null when the object is not a T.
template <class T, class U>
RefPtr<T> dynamicRefCast(const RefPtr<U>& p) {
    return RefPtr<T>(dynamic_cast<T*>(p.get()));
}

// Weak handle: never keeps the object alive; `lock()` gives a strong handle or null.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* raw) {
        if (raw) m_control = static_cast<Object*>(raw)->weakControl();
        m_raw = raw;
    }
    WeakPtr(const RefPtr<T>& p) : WeakPtr(p.get()) {}

    // The object, or null once it has been destroyed. Valid on the main thread until the object's last release.
    T* get() const { return (m_control && m_control->object.load()) ? m_raw : nullptr; }
    RefPtr<T> lock() const { return RefPtr<T>(get()); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return get() == nullptr; }
    void reset() {
        m_control.reset();
        m_raw = nullptr;
    }

private:
    std::shared_ptr<detail::WeakControl> m_control;
    T* m_raw = nullptr;
};

// The pool that gives back autoreleased references at the end of each frame.
class AutoreleasePool {
public:
    static AutoreleasePool& shared();
    void add(Object* object);
    // Releases everything added so far; objects autoreleased during the drain wait for the next one.
    void drain();
    std::size_t pendingCount() const { return m_objects.size(); }

private:
    std::vector<Object*> m_objects;
};

}  // namespace engine
