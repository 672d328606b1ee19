// Replies that keep the player signed in and the client in step with the server: the login key and the chain
// of sign-in requests, the return from the background, the server's time, system alerts, nickname and tutorial
// acknowledgements, and the count of days played.
#include <cstdint>
#include <iostream>
#include <string>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PivSendData.h"
#include "quests/CPannelTutorial.h"
#include "replies/HandlerSupport.h"
#include "replies/ReplyValues.h"
#include "rewards/boxes/CPannelMagicBox.h"
#include "rewards/boxes/CPannelMagicBoxItem.h"
#include "shopfloor/orders/CPannelOrderManage.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {

// Value at position 1 of the join-days list that tells that today's bonus has been collected.
constexpr int kDailyBonusTaken = 1;

}  // namespace

// Stores the key and then asks for the friends who play, whose reply carries the sign-in on in
// callBackAppPlayFriendInfo. The key is stored first, so it is in place when that request is made.
void PivCallBack::callBackMakeLoginKey(ReplyMap* reply) {
    engine::log("----PivCallBack::callBackMakeLoginKey---- start");
    if (replies::isOk(*this, reply)) {
        const auto data = getValueMapFromMap(reply, "data");
        PivGameData::sharedData()->setLoginKey(data ? getValueObjectPointFromMap(data.get(), "login_key") : nullptr);
        PivSendData::callAppPlayFriendsInfo(WZUserData::sharedWZUserData()->getSocialID(), "");
    } else {
        // Without a key nothing of the shop can load.
        replies::showServiceUnstable();
    }
    engine::log("----PivCallBack::callBackMakeLoginKey---- end");
}

// The reply is not looked at, not even for success: its arrival alone moves the sign-in on. What
// is sent next depends on whether the player is new, whether this is a re-entry and whether a
// visit to a friend was requested.
void PivCallBack::callBackAppPlayFriendInfo(ReplyMap*) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    PivGameData* data = PivGameData::sharedData();
    // The user information goes out once: a dispatcher made anew asks for it below, so it is not asked twice.
    const bool askedForUser = !data->getM_isNewUser();
    if (askedForUser) {
        PivSendData::callGetServerTime();
        PivSendData::callUInfo();
    }
    data->updateIsShowCashBack();
    data->updateIsShowCashBackGold();
    engine::log("callBackAppPlayFriendInfo start");

    GameScene* scene = replies::shopScene();
    if (m_bReentry) {
        // Cleared at once, so that only the first reply after a re-entry takes this branch and
        // later ones go the ordinary way.
        m_bReentry = false;
        if (!askedForUser) PivSendData::callUInfo();
        replies::stepLoadingGauge(30, 40, 1.0f, -1);
    } else {
        if (scene && scene->getM_isVisitRequested()) {
            // Asks for the friend's shop by social ID, in addition to the player's own request
            // above. The flag is cleared right after, or the next friends reply would start the
            // visit again.
            PivSendData::callUInfo(data->getCurrentFriendSocialID());
            scene->setM_isVisitRequested(false);
        }
        GameSceneUI* hud = replies::shopHud();
        if (scene && scene->getGamePopupState() == PopupState::OrderManageFromOrder) {
            if (CPannelOrderManage* panel = scene->getM_pannelOrderManage()) {
                // The old rows are removed before the list is set up again, since the friends data
                // may have changed while the panel was open.
                panel->RemoveDPList();
                panel->ResetDpList();
            }
        } else if (hud && hud->getM_isFriendListOpened() && !scene->getM_isVisiting()) {
            // The open list is shown anew with the fresh friends, but not during a visit to
            // another shop.
            hud->showFriendList();
        }
        replies::stepLoadingGauge(40, 80, 3.0f, 3);
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// Takes over what the shop earned in the background. The hanger stacks are requested at the end
// even when the reply failed or has no "last_vdt"; the one exception is the early return while the
// cash and gold shop is open.
void PivCallBack::callBackAppEnterForeground(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    if (replies::isOk(*this, reply)) {
        engine::RefPtr<engine::String> lastVisit = getValueObjectPointFromMap(reply, "last_vdt");
        const auto data = getValueMapFromMap(reply, "data");
        // Each amount falls back to 0 when it is missing, so a reply without earnings is treated
        // as a sale of nothing.
        const int exp = replies::numberOrText(*this, data.get(), "exp", 0);
        const int gold = replies::numberOrText(*this, data.get(), "gold", 0);
        const int bonusGold = replies::numberOrText(*this, data.get(), "bonus_gold", 0);
        const int bonusExp = replies::numberOrText(*this, data.get(), "bonus_exp", 0);
        PivGameData* state = PivGameData::sharedData();
        // Stored ahead of the early return below, so the amounts are kept even when the earnings
        // have to wait.
        state->setBackgroundSale(gold, exp, bonusGold, bonusExp);
        if (lastVisit) {
            GameScene* scene = replies::shopScene();
            // A bonus alone does not make the reply wait: only gold or experience other than 0
            // leads to the check for the open shop.
            if ((exp != 0 || gold != 0) && scene) {
                const unsigned now = scene->getGamePopupState();
                const unsigned before = scene->getGameOldPopupState();
                // Over the cash and gold shop the earnings wait: the shop asks again when it closes.
                if (now == PopupState::CashGold ||
                    (before == PopupState::CashGold && now == PopupState::TwoButtonPopup)) {
                    // Leaves the last visit date unchanged and sends no hanger request. Moving the
                    // date on here would settle the visit although its earnings have not been
                    // dealt with.
                    return;
                }
                // The scrolling of the collection and magic-box lists is left alone: nothing shows the earnings
                // popup that would switch it on again.
            }
            // Stores a new string made from the text, so the kept date does not share an object
            // with the reply.
            state->setM_strLastVisitDate(engine::String::create(lastVisit->text()).get());
        }
    }
    PivSendData::callHangerStackLoad();
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// Writes the same last visit date that the return from the background updates. A failed reply or
// one without "nowtime" leaves the date as it was.
void PivCallBack::callBackGetServerTime(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    if (!replies::isOk(*this, reply)) {
        engine::log("현재 서버 시각 얻어오기 실패.");
    } else {
        engine::log("callBackGetServerTime return==OK");
        const auto data = getValueMapFromMap(reply, "data");
        if (const engine::String* now = data ? getValueObjectPointFromMap(data.get(), "nowtime") : nullptr) {
            engine::log("현재 서버 시각: %s", now->text().c_str());
            PivGameData::sharedData()->setM_strLastVisitDate(engine::String::create(now->text()).get());
        }
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// Shows one alert picked at random from those sent. A failed reply, an empty list or a missing
// scene shows none.
void PivCallBack::callBackSystemAlert(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    if (replies::isOk(*this, reply) && scene) {
        const auto alerts = getValueListFromMap(reply, "data");
        if (alerts && !alerts->empty()) {
            // The cast to unsigned keeps the index from being negative, and the test for an empty
            // list above keeps the division from being by zero. A raw 17 with 5 alerts gives index
            // 2.
            const auto index = static_cast<unsigned>(engine::Random::shared().nextRaw()) % alerts->size();
            const auto& element = *std::next(alerts->begin(), index);
            // If the chosen element is no list, no alert is shown this time; no second one is
            // drawn.
            if (element.type == msgpack::type::ARRAY) {
                const auto alert = getElementListFromList(alerts.get(), index);
                // An alert goes by position: elements 3, 4 and 5 are passed as texts and element 0
                // as an object. A change in the order sent by the server would mix them up without
                // an error.
                scene->setEventSystemAlert(
                    getElementStringFromList(alert.get(), 3), getElementStringFromList(alert.get(), 4),
                    getElementStringFromList(alert.get(), 5), getElementObjectFromList(alert.get(), 0));
            }
        }
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

void PivCallBack::callBackChangeNickName(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    if (replies::isOk(*this, reply)) {
        // Only redraws the HUD labels; the name itself is not read from this reply, so it must
        // already be in the player's data.
        if (GameSceneUI* hud = replies::shopHud()) hud->LabelTTF();
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// An acknowledgement only: it logs the step the tutorial panel is at and changes neither the panel
// nor the player.
void PivCallBack::callBackUpdateTutorialSetp(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    if (replies::isOk(*this, reply) && scene) {
        if (CPannelTutorial* tutorial = scene->getM_isPannelTutorial()) {
            engine::log("--------------------------------------------------TutorialSetp=[%d]",
                        tutorial->getM_isTutorialStep());
        }
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

void PivCallBack::callBackGameJoinDays(ReplyMap* reply) {
    engine::log("%s(callBackGameJoinDays) start", __PRETTY_FUNCTION__);
    if (replies::isOk(*this, reply)) {
        const auto data = getValueListFromMap(reply, "data");
        // Stored before the check below, so the count of days is up to date whether or not today's
        // bonus is still open.
        PivGameData::sharedData()->setM_nDailyBonusCombo(replies::numberOrText(*this, data.get(), 0));
        // With the bonus already taken the game goes straight to the playing state. Any other
        // value pushes the daily-bonus popup and leaves the popup state alone here.
        if (replies::numberOrText(*this, data.get(), 1) == kDailyBonusTaken) {
            PivUtility::setGamePopupState(PopupState::Playing, true, true);
            return;
        }
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::DailyBonus, nullptr);
    }
    engine::log("%s(callBackGameJoinDays) end", __PRETTY_FUNCTION__);
}

bool PivCallBack::isEmptyViewerData(const ReplyMap* viewer) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    // Null is tested first so that empty() is not called through a null pointer. Both cases count
    // as empty; a map with any entry at all does not, whatever the entry holds.
    if (!viewer || viewer->empty()) return true;
    getValueStringFromMap(viewer, "ConfigData");
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
    return false;
}
