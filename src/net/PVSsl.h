// The reply queue: carries game-server replies from the HTTP worker's thread to the main thread. The worker
// inserts each reply; the title scene and the shop scene call pooling once a frame, which takes at most one reply,
// reads it as MessagePack and hands the map to the reply dispatch.
//
// Each reply carries the word of its request. An empty, truncated or unreadable reply raises the player state's
// network-error flag and is a failed answer of that request (see PivCallBack::processFailedAnswer); while the
// flag is up every reply is dropped. A reply is read within limits that fit kReplyLimit bytes, so that a header
// that promises more than the reply can hold is refused before anything is allocated for it. A connection that
// the worker could not make is only recorded here; the next poll on the main thread reports it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>

#include "net/Ring.h"

// One reply on its way to the main thread: the procedure index and the word of its request, its bytes and the
// requester's tag.
struct PVSSLMSG {
    int procedureIndex = 0;
    std::string data;
    const void* requester = nullptr;
    std::string askedWord;
};

class PVSsl {
public:
    static constexpr std::size_t kSlots = 15;
    static constexpr std::size_t kReplyLimit = 102'400;
    static constexpr int kTitleDisconnectState = 22;

    using Reply = PVSSLMSG;

    static PVSsl* sharedPVSsl();

    PVSsl();
    virtual ~PVSsl() = default;

    // Copies the reply into the next slot (at most kReplyLimit bytes). The worker (mayWait) waits while all slots
    // hold unread replies; another thread's reply then queues behind them. 0 when the worker is being stopped.
    int insertMsgQueue(int procedureIndex, std::string_view data, const void* requester, std::string_view askedWord,
                       bool mayWait = true);
    // The worker is being stopped: a worker waiting for a free slot gives its reply up.
    void stopWaiting();
    // Takes and handles at most one reply; main thread only.
    void pooling();
    // Checks, reads and dispatches one reply; main thread only.
    void executeMsg(const Reply& reply);

    // The worker could make no connection for its last attempt.
    void reportConnectionLost() { m_connectionLost.store(true); }

    // The page name of a procedure index, or null.
    static const char* getProcedureName(int procedureIndex);
    // 0, 1, ..., 99997, then 0 again.
    std::uint32_t getPacketCount();

    // Pending replies (tests and the worker's back-pressure).
    std::size_t pending();

private:
    // Takes the oldest reply into `out`; the caller holds the lock.
    bool extractMsgQueue(PVSSLMSG& out);
    void reportBrokenReply(const Reply& reply);

    std::mutex m_lock;
    std::condition_variable m_slotFreed;
    Ring<Reply, kSlots> m_ring;
    std::deque<Reply> m_overflow;  // replies behind a full ring that could not wait; newer than the ring's
    Reply m_handling;              // the reply the main thread is handling
    std::atomic<bool> m_connectionLost{false};
    bool m_stopping = false;  // guarded by m_lock
    std::uint32_t m_packetCount = 0;
};
