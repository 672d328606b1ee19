// Which handler a reply reaches: by its mode word, and for the words that several requests share, by the call-type
// slot of the last request, the reply's "Calltype" or the shop on screen.
#include "ReplyTestSupport.h"
#include "net/PivSendData.h"
#include "replies/PivCallBack.h"
#include "ui/popups/PopupManager.h"

namespace {

using replytest::reply;
using ReplyDispatch = replytest::ReplyTest;

replytest::Reply withMode(const char* mode, const char* callType = nullptr) {
    return reply([&](auto& p) {
        p.pack_map(callType ? 3 : 2);
        p.pack("mode");
        p.pack(mode);
        p.pack("return");
        p.pack("OK");
        if (callType) {
            p.pack("Calltype");
            p.pack(callType);
        }
    });
}

void dispatch(replytest::Reply r) {
    PivCallBack::sharedCallBack()->processWithRecivedData(&r.map);
}

// Each handler is reached once in this program, so that its first log line tells which one ran.
TEST_F(ReplyDispatch, SharedWordsFollowTheLastRequestOrTheReply) {
    PivSendData::setCallType(CallTypeSlot::Staff, CallTypeSlot::StaffForSetting);
    dispatch(withMode("stafflist"));
    EXPECT_TRUE(m_log.contains("callBackStaffListForSetting"));
    EXPECT_FALSE(m_log.contains("callBackStaffListForPopup"));
    PivSendData::setCallType(CallTypeSlot::Staff, CallTypeSlot::StaffForPopup);
    dispatch(withMode("stafflist"));
    EXPECT_TRUE(m_log.contains("callBackStaffListForPopup"));

    PivSendData::setCallType(CallTypeSlot::ConfirmComplete, CallTypeSlot::ConfirmOrder);
    dispatch(withMode("confirmcomplete"));
    EXPECT_TRUE(m_log.contains("callBackConfirmCompleteOrder"));
    EXPECT_FALSE(m_log.contains("callBackConfirmCompleteReceive"));

    // "orderlist" goes by the reply's own "Calltype"; without one, to the received orders.
    dispatch(withMode("orderlist"));
    EXPECT_TRUE(m_log.contains("CallBack OrderList CallType -> []"));
    EXPECT_TRUE(m_log.contains("callBackOrderListR"));
    EXPECT_FALSE(m_log.contains("callBackOrderListO"));
    dispatch(withMode("orderlist", "order"));
    EXPECT_TRUE(m_log.contains("callBackOrderListO"));
}

TEST_F(ReplyDispatch, WordsAreComparedWholeAndCaseSensitively) {
    dispatch(withMode("saverating"));
    EXPECT_TRUE(m_log.contains("callBackSaveRating(") && m_log.contains(" start]"));
    dispatch(withMode("OrderList"));
    dispatch(withMode("getranking"));
    dispatch(withMode("saveratingx"));
    EXPECT_FALSE(m_log.contains("CallBack OrderList"));
    // A care list that arrives after the shop was left finds no shop and is dropped.
    dispatch(withMode("getcare"));
    EXPECT_FALSE(m_log.contains("CareList"));
}

TEST_F(ReplyDispatch, AReplyThatCouldNotBeReadShowsTheServiceUnstablePopup) {
    PivCallBack::sharedCallBack()->processWithRecivedData(nullptr);
    EXPECT_TRUE(m_log.contains(">> PivCallBack::processWithRecivedData -> data: nil !!"));
    EXPECT_EQ(PopupManager::sharedManager()->getLastKind(), 19u);
}

TEST_F(ReplyDispatch, ADispatcherMadeAgainRemembersItIsAReentry) {
    PivCallBackSocial* social = PivCallBackSocial::sharedCallBack();
    PivCallBack::removeShardData();
    PivCallBack* fresh = PivCallBack::sharedCallBack();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->m_bReentry);
    EXPECT_EQ(PivCallBack::sharedCallBack(), fresh);
    EXPECT_EQ(PivCallBackSocial::sharedCallBack(), social);
}

}  // namespace
