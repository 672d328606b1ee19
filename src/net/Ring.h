// A fixed ring of records copied by value: the queues between the worker threads and the main thread.
//
// The ring holds at most N records and allocates nothing after construction. It is not locked: its owner guards
// it with one mutex. Records are filled and taken in place (pushWith, popWith), so that large records (a reply
// buffer of 100 KB) are never copied through the stack.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

template <class T, std::size_t N>
class Ring {
public:
    static_assert(N > 0);
    static constexpr std::size_t kCapacity = N;

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    bool full() const { return m_count == N; }

    // Copies the record into the next free slot; false when all N slots are taken.
    bool push(const T& record) {
        return pushWith([&record](T& slot) { slot = record; });
    }
    // Calls fill(slot) on the next free slot, which still holds whatever an earlier record left there.
    template <class Fill>
    bool pushWith(Fill&& fill) {
        if (full()) return false;
        fill(m_slots[(m_read + m_count) % N]);
        ++m_count;
        return true;
    }

    // Moves the oldest record out; false when the ring is empty.
    bool pop(T& out) {
        return popWith([&out](T& slot) { out = std::move(slot); });
    }
    // Calls take(slot) on the oldest record, then frees its slot.
    template <class Take>
    bool popWith(Take&& take) {
        if (empty()) return false;
        take(m_slots[m_read]);
        m_read = (m_read + 1) % N;
        --m_count;
        return true;
    }

    // The pending records, oldest first.
    template <class Visit>
    void forEach(Visit&& visit) const {
        for (std::size_t i = 0; i < m_count; ++i) visit(m_slots[(m_read + i) % N]);
    }

    void clear() {
        m_read = 0;
        m_count = 0;
    }

private:
    std::array<T, N> m_slots{};
    std::size_t m_read = 0;   // slot of the oldest record
    std::size_t m_count = 0;  // records pending
};
