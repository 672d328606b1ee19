// Which handler a reply reaches: by its mode word, and for the words that several requests share, by the call-type
// slot of the last request, the reply's "Calltype" or the shop on screen.
#include "LoadReplyTestSupport.h"
#include "ReplyTestSupport.h"
#include "app/PivGameData.h"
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
    PivCallBack::sharedCallBack()->processWithRecivedData(&r.map, r.map.at("mode").as<std::string>());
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
    // A word that differs in case or in length from a row's reaches no handler; "getranking" has a row but no
    // handler. None of them is a failed answer: nothing runs and nothing is shown.
    for (const char* word : {"OrderList", "getranking", "saveratingx", "saveratin"}) {
        SCOPED_TRACE(word);
        const std::size_t before = m_log.lines().size();
        dispatch(withMode(word));
        const auto lines = m_log.lines();
        for (std::size_t i = before; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].find(" start]"), std::string::npos) << "a handler ran: " << lines[i];
            EXPECT_EQ(lines[i].find("processFailedAnswer"), std::string::npos) << lines[i];
        }
        EXPECT_EQ(PopupManager::sharedManager()->stackSize(), 0u);
    }
    EXPECT_FALSE(m_log.contains("CallBack OrderList"));
    // A care list that arrives after the shop was left finds no shop and is dropped.
    dispatch(withMode("getcare"));
    EXPECT_FALSE(m_log.contains("CareList"));
}

TEST_F(ReplyDispatch, AReplyThatCouldNotBeReadShowsTheServiceUnstablePopup) {
    PivCallBack::sharedCallBack()->processWithRecivedData(nullptr, "chktime");
    EXPECT_TRUE(m_log.contains(">> PivCallBack::processWithRecivedData -> data: nil !!"));
    EXPECT_EQ(PopupManager::sharedManager()->getLastKind(), 19u);
}

// The reply of a "chktime" request under another word: the other word's handler does not run; the request's
// own handler takes its refusal branch (its log line tells), and the service-unstable notice shows once.
TEST_F(ReplyDispatch, AnAnswerUnderAnotherWordIsAFailedAnswerOfItsRequest) {
    struct Case {
        const char* what;
        const char* word;  // null: the reply has no "mode"
        bool failed;
    };
    for (const Case& c : {Case{"its own word", "chktime", false}, Case{"another procedure's word", "saverating", true},
                          Case{"an unknown word", "nosuchword", true}, Case{"no word", nullptr, true}}) {
        SCOPED_TRACE(c.what);
        replytest::LogLines log;
        PopupManager::sharedManager()->removeAllPopupWindow();
        auto answer = reply([&](auto& p) {
            p.pack_map(c.word ? 2 : 1);
            if (c.word) {
                p.pack("mode");
                p.pack(c.word);
            }
            p.pack("return");
            p.pack("OK");
        });
        PivCallBack::sharedCallBack()->processWithRecivedData(&answer.map, "chktime");
        EXPECT_EQ(log.contains("callBackGetServerTime return==OK"), !c.failed);
        EXPECT_EQ(log.contains("얻어오기 실패"), c.failed) << "the refusal branch";
        EXPECT_FALSE(log.contains("callBackSaveRating"));
        EXPECT_EQ(PopupManager::sharedManager()->stackSize(), c.failed ? 1u : 0u);
    }
    // A second failed answer while the notice is up adds none.
    auto unknown = withMode("nosuchword");
    PivCallBack::sharedCallBack()->processWithRecivedData(&unknown.map, "chktime");
    EXPECT_EQ(PopupManager::sharedManager()->stackSize(), 1u);
    PopupManager::sharedManager()->removeAllPopupWindow();
}

// An "OK" without the part that its success path needs is a failed answer too: nothing of it is stored, the
// request's refusal branch runs and the service notice shows, once. A sound "OK" shows none.
TEST_F(ReplyDispatch, AnOkWithoutThePartItsHandlerNeedsIsAFailedAnswer) {
    using loadtest::List;
    using loadtest::Map;
    const Map licence{{"gold", 4000}, {"cash", 30}, {"getexp", "20"}, {"checklevel", List{4000, 30, 350, 7}}};
    auto licenceWith = [&](const char* key, loadtest::Value value) {
        Map data;
        for (const auto& member : licence)
            if (member.first != key) data.push_back(member);
        if (!std::holds_alternative<std::nullptr_t>(value.v)) data.emplace_back(key, std::move(value));
        return Map{{"mode", "addlicense"}, {"return", "OK"}, {"data", data}};
    };
    struct Case {
        const char* what;
        Map reply;
        bool failed;
    };
    const Case cases[] = {
        {"a licence with all it needs", licenceWith("", nullptr), false},
        {"a licence without data", {{"mode", "addlicense"}, {"return", "OK"}}, true},
        {"a licence whose data is a list", {{"mode", "addlicense"}, {"return", "OK"}, {"data", List{4000}}}, true},
        {"a licence without data.checklevel", licenceWith("checklevel", nullptr), true},
        {"a licence whose checklevel is a text", licenceWith("checklevel", "4000"), true},
        {"a licence whose checklevel is empty", licenceWith("checklevel", List{}), true},
        {"an instant sale without data", {{"mode", "inslicsale"}, {"return", "OK"}}, true},
        {"an instant sale with no totals", {{"mode", "inslicsale"}, {"return", "OK"}, {"data", List{}}}, true},
        {"a new level without its layout", {{"mode", "confirmlevelup"}, {"return", "OK"}}, true},
        {"a friend's shop visit without data", {{"mode", "fvisit"}, {"retCode", "0"}}, true},
        {"an event reward without data", {{"mode", "geteventreward"}, {"retCode", 0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PivGameData::sharedData()->setGold(5000);
        PopupManager::sharedManager()->removeAllPopupWindow();
        loadtest::Reply answer(c.reply);
        loadtest::answer(answer);
        EXPECT_EQ(PopupManager::sharedManager()->stackSize(), c.failed ? 1u : 0u);
        if (c.failed) {
            EXPECT_EQ(PopupManager::sharedManager()->getLastKind(), 19u);
            EXPECT_EQ(PivGameData::sharedData()->getM_gold(), 5000) << "stored from an answer that was not taken";
        } else {
            EXPECT_EQ(PivGameData::sharedData()->getM_gold(), 4000);
        }
    }
    PopupManager::sharedManager()->removeAllPopupWindow();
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
