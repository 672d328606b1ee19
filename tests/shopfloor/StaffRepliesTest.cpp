// The staff and clothes answers when the screen they are meant for is no longer open: each one leaves the shop as
// it is instead of reaching a panel that has gone.
#include "../replies/LoadReplyTestSupport.h"
#include "../support/TableFixture.h"
#include "shopfloor/dressing/GameSceneCharac.h"
#include "shopfloor/staff/CGameSceneEmployee.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"

namespace {

using loadtest::List;
using loadtest::Map;
using loadtest::Reply;

// Hands a table of server answers straight to their reply handlers while the shop's popup state
// names a screen that was not added to it, then checks that no child carries either panel's tag.
// The fixture makes one shop scene for the test, and its teardown drains the autorelease pool
// before the base class takes its own things down.
class StaffReplies : public tabletest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        scene = addShopScene();
    }
    void TearDown() override {
        engine::AutoreleasePool::shared().drain();
        TableTest::TearDown();
    }
    static PivCallBack& callBack() { return loadtest::callBack(); }
    GameScene* scene = nullptr;
};

TEST_F(StaffReplies, AnswersForAClosedDressingRoomOrStaffScreenChangeNothing) {
    struct Case {
        const char* mode;
        unsigned popupState;
        void (PivCallBack::*handler)(ReplyMap*);
        Map reply;
    };
    const Case cases[] = {
        {"myclotheslist", PopupState::Charac, &PivCallBack::callBackMyClothesList,
         Map{{"return", "OK"}, {"data", List{List{9, 2, 0, 1}, List{10, 22, 0, 2}}}}},
        {"batchclothesset", PopupState::Charac, &PivCallBack::callBackBatchClothesSet, Map{{"return", "OK"}}},
        {"hirestaff", PopupState::Employee, &PivCallBack::callBackHireStaff, Map{{"return", "INVALID_DATE"}}},
        {"hirestaff", PopupState::Employee, &PivCallBack::callBackHireStaff, Map{{"return", "NOT_ENOUGH_CASH"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The state claims that the dressing room or the staff screen is up although no such child
        // was added, so a handler that went by the state alone would look for a panel that is not
        // there.
        scene->setGamePopupState(c.popupState, false, false);
        Map members = c.reply;
        // The cases are const, so the mode is added to a copy of the case's map, and the reply is
        // built from the completed copy.
        members.insert(members.begin(), {"mode", c.mode});
        Reply reply(members);
        (callBack().*c.handler)(reply.get());
        EXPECT_EQ(scene->getChildByTag(int(PopupState::Charac)), nullptr);
        EXPECT_EQ(scene->getChildByTag(int(PopupState::Employee)), nullptr);
    }
}

}  // namespace
