// The platform transport: the sign-in requests to the publisher's platform server and their text replies. The
// worker posts each request as the form field "req" holding a JSON text; the reply queue splits each reply into a
// result code, a mode word and a data text, and hands the data to the reader of that mode, on the main thread.
//
// A reply is read by position, not as JSON: {"code":C,"mode":"M","data":D}, where D runs up to the first "}".
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>

#include "net/RecordWorker.h"
#include "net/Ring.h"

namespace PMP {

class pivCurl {
public:
    static constexpr std::size_t kRingRecords = 100;
    static constexpr std::size_t kBodyLimit = 512;  // a JSON text of this many bytes or more is posted empty

    static pivCurl* sharedPVCurl();
    pivCurl() = default;
    virtual ~pivCurl();

    void start();
    // Stops the thread; a transfer under way, or a wait for a reply slot, ends early.
    void kill();
    bool isRunning() const { return m_worker.isRunning(); }

    int requestToSeverAsync(int procedureIndex, const std::string& json, const void* requester);
    int requestToSever(int procedureIndex, const std::string& json, const void* requester);
    // One post of "req=<escaped JSON>"; whatever came back, also nothing.
    std::string postDataToUrl(const std::string& url, const std::string& json);

private:
    struct Record {
        int procedureIndex = 0;
        std::string json;
        const void* requester = nullptr;
    };
    RecordWorker<Record, kRingRecords> m_worker{
        [this](const Record& record) { requestToSever(record.procedureIndex, record.json, record.requester); }};
};

class pivSsl {
public:
    static constexpr std::size_t kSlots = 10;

    enum Mode {
        kNone = -1,
        kCheckService = 0,
        kCheckLogin = 1,
        kGetProfile = 2,
        kGetFriends = 3,
        kGetLogin = 4,
        kCheckPlayType = 5,
    };

    static pivSsl* sharedPVSsl();
    virtual ~pivSsl() = default;

    // Makes the engine's frame loop call pooling once a frame, before the scene's own updates; main thread.
    static void registerWithFrameLoop();
    static constexpr int kFramePriority = -100;

    // The worker (mayWait) waits while every slot holds an unread reply; another thread's reply queues behind them.
    int insertMsgQueue(int procedureIndex, std::string_view data, bool mayWait = true);
    // The worker is being stopped: a worker waiting for a free slot gives its reply up.
    void stopWaiting();
    // Takes and handles at most one reply; main thread only (the engine's frame loop calls it).
    virtual void pooling();
    void executeMsg(const std::string& reply);

    static const char* getProcedureName(int procedureIndex);
    // The mode of a word, compared by prefix in table order; kNone for any other.
    static int getMode(std::string_view word);
    // Drops every "\" that stands before "\" or "/".
    static std::string getUnEscapeChar(std::string_view text);
    // Replaces each "\uXXXX" by the UTF-8 bytes of that code unit.
    static std::string changeUtf(std::string_view text);
    // One 16-bit code unit (high byte, low byte) as UTF-8 into destination (room for 3); the bytes written.
    static std::size_t unicodeOneToUtf(const unsigned char pair[2], char* destination);
    // Two hexadecimal digits as a byte; one digit as 0 to 15, any other character 0.
    static unsigned char changeStrToByte(std::string_view digits);
    static int changeChrToByte(char c);

    void recvCheckService(const std::string& data, int code);
    void recvCheckLogin(const std::string& data, int code);
    void recvGetProfile(const std::string& data, int code);
    void recvGetFriends(const std::string& data, int code);
    void recvGetLogin(const std::string& data, int code) {}
    void recvCheckPlayType(const std::string& data, int code) {}

private:
    struct Reply {
        std::string data;
    };
    std::mutex m_lock;
    std::condition_variable m_slotFreed;
    Ring<Reply, kSlots> m_ring;
    std::deque<Reply> m_overflow;  // behind a full ring, newer than its replies
    bool m_stopping = false;       // guarded by m_lock
};

}  // namespace PMP
