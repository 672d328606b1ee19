#include "net/PVSsl.h"

#include <msgpack.hpp>

#include <array>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/title/MenuScene.h"
#include "replies/PivCallBack.h"
#include "replies/ReplyValues.h"
#include "shopscene/GameScene.h"

namespace {

constexpr std::array<const char*, 4> kProcedurePages = {"qx_call", "platform", "platformh", "enctest"};
constexpr std::uint32_t kPacketCountLimit = 99'998;
// The request words are short; a slot keeps room for any of them, so that taking turns allocates nothing.
constexpr std::size_t kWordRoom = 32;

// What a reply of at most kReplyLimit bytes can hold: every element, pair member and byte takes at least one byte
// of it. Nesting is limited far below that; no reply of the protocol goes deeper than a few levels.
constexpr std::size_t kReplyDepthLimit = 64;
const msgpack::unpack_limit kReplyLimits(PVSsl::kReplyLimit, PVSsl::kReplyLimit / 2, PVSsl::kReplyLimit,
                                         PVSsl::kReplyLimit, PVSsl::kReplyLimit, kReplyDepthLimit);

MenuScene* titleScene() {
    return dynamic_cast<MenuScene*>(PivUtility::getMenuScene());
}

}  // namespace

PVSsl* PVSsl::sharedPVSsl() {
    static PVSsl queue;
    return &queue;
}

PVSsl::PVSsl() {
    // Every slot keeps its buffer, so that taking turns allocates nothing once the queue runs.
    for (std::size_t i = 0; i < kSlots; ++i) {
        m_ring.pushWith([](Reply& slot) {
            slot.data.reserve(kReplyLimit);
            slot.askedWord.reserve(kWordRoom);
        });
    }
    m_ring.clear();
    m_handling.data.reserve(kReplyLimit);
    m_handling.askedWord.reserve(kWordRoom);
}

int PVSsl::insertMsgQueue(int procedureIndex, std::string_view data, const void* requester, std::string_view askedWord,
                          bool mayWait) {
    if (data.size() > kReplyLimit) data = data.substr(0, kReplyLimit);
    std::unique_lock lock(m_lock);
    if (m_overflow.empty()) {
        // No reply may be handled on the worker's thread: it waits for the main thread to take one.
        if (mayWait) m_slotFreed.wait(lock, [this] { return !m_ring.full() || m_stopping; });
        if (!m_ring.full()) {
            m_ring.pushWith([&](Reply& slot) {
                slot.procedureIndex = procedureIndex;
                slot.data.assign(data);
                slot.requester = requester;
                slot.askedWord.assign(askedWord);
            });
            return 1;
        }
        if (m_stopping) return 0;
    }
    // The main thread posting a record of a full request ring itself must not wait for itself. Its reply, and
    // every later one until the main thread has caught up, queue behind the ring, so that the order stays.
    m_overflow.push_back(Reply{procedureIndex, std::string(data), requester, std::string(askedWord)});
    return 1;
}

void PVSsl::stopWaiting() {
    {
        std::lock_guard lock(m_lock);
        m_stopping = true;
    }
    m_slotFreed.notify_all();
}

std::size_t PVSsl::pending() {
    std::lock_guard lock(m_lock);
    return m_ring.size() + m_overflow.size();
}

void PVSsl::pooling() {
    if (m_connectionLost.exchange(false)) {
        if (GameScene* scene = PivUtility::getGameScenePtr()) {
            scene->setM_isNetworkOK(false);
        } else if (MenuScene* title = titleScene()) {
            title->showUiforRSP(kTitleDisconnectState);
        }
    }
    bool taken = false;
    {
        std::lock_guard lock(m_lock);
        taken = extractMsgQueue(m_handling);
    }
    if (!taken) return;
    m_slotFreed.notify_one();
    executeMsg(m_handling);
}

bool PVSsl::extractMsgQueue(PVSSLMSG& out) {
    // Copied into the receiving buffer, which keeps its room: taking a reply from the ring allocates nothing.
    const bool fromRing = m_ring.popWith([&out](PVSSLMSG& slot) {
        out.procedureIndex = slot.procedureIndex;
        out.data.assign(slot.data);
        out.requester = slot.requester;
        out.askedWord.assign(slot.askedWord);
    });
    if (fromRing || m_overflow.empty()) return fromRing;
    const PVSSLMSG& next = m_overflow.front();
    out.procedureIndex = next.procedureIndex;
    out.data.assign(next.data);
    out.requester = next.requester;
    out.askedWord.assign(next.askedWord);
    m_overflow.pop_front();
    return true;
}

void PVSsl::reportBrokenReply(const Reply& reply) {
    PivGameData* data = PivGameData::sharedData();
    if (data->getM_isNetworkError()) return;
    data->setM_isNetworkError(true);
    PivCallBack::sharedCallBack()->processFailedAnswer(reply.askedWord);
}

void PVSsl::executeMsg(const Reply& reply) {
    if (PivGameData::sharedData()->getM_isNetworkError()) return;
    if (reply.data.empty()) {
        reportBrokenReply(reply);
        return;
    }
    if (!reply.requester) return;

    // Replies can carry the player's keys: only their length goes to the log.
    msgpack::object_handle handle;
    try {
        std::size_t offset = 0;
        // Bytes behind the first object are ignored.
        handle = msgpack::unpack(reply.data.data(), reply.data.size(), offset, nullptr, nullptr, kReplyLimits);
    } catch (const msgpack::insufficient_bytes&) {
        engine::log(">> void unpack() -> insufficient bytes");
        reportBrokenReply(reply);
        return;
    } catch (const std::exception&) {
        // Malformed, or a header beyond the limits (an array of 4 294 967 295 elements in five bytes).
        engine::log(">> void unpack() -> malformed reply of %zu bytes", reply.data.size());
        reportBrokenReply(reply);
        return;
    }
    if (handle.get().type != msgpack::type::MAP) {
        // An error page or anything else that is no reply map: as broken as a cut one.
        engine::log(">> void unpack() -> reply of %zu bytes is no map", reply.data.size());
        reportBrokenReply(reply);
        return;
    }
    ReplyMap map(handle.get());
    PivCallBack::sharedCallBack()->processWithRecivedData(&map, reply.askedWord);
}

const char* PVSsl::getProcedureName(int procedureIndex) {
    const auto index = static_cast<unsigned>(procedureIndex);
    return index < kProcedurePages.size() ? kProcedurePages[index] : nullptr;
}

std::uint32_t PVSsl::getPacketCount() {
    const std::uint32_t count = m_packetCount;
    if (count + 1 > kPacketCountLimit) {
        m_packetCount = 1;
        return 0;
    }
    m_packetCount = count + 1;
    return count;
}
