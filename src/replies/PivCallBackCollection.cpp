// The answers of the licence collections and of buying a city. The collection state and the claimed rewards
// are only appended to: the panels read them from the start and the last entry of a set wins.
#include <string>

#include "app/PivGameData.h"
#include "app/WZUserData.h"
#include "net/PivSendData.h"
#include "production/collection/CPannelCollection.h"
#include "production/collection/CPannelCollectionList.h"
#include "production/collection/CPannelLicCollection.h"
#include "quests/QuestManager.h"
#include "replies/HandlerSupport.h"
#include "replies/ReplyValues.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"

namespace {

constexpr unsigned kCityQuestionState = 4;

void showPopup(unsigned kind) {
    PopupManager::sharedManager()->pushPopupOneButton(kind, nullptr);
}

// The detail panel is found by its tag among the scene's children. No scene, no such child or a
// child of another type all give null, so callers need one test for "not open".
CPannelCollection* setDetail(GameScene* scene) {
    return scene ? dynamic_cast<CPannelCollection*>(scene->getChildByTag(int(PopupState::CollectionItem))) : nullptr;
}

void redraw(CPannelCollection& detail) {
    // The local reference keeps the list alive while RemoveSpriteUI clears the panel, since
    // showCollect is handed the same list right after. Index and list come from the panel itself,
    // so the player stays on the set being looked at.
    engine::RefPtr<engine::Array> sets(detail.getShownList());
    detail.RemoveSpriteUI();
    detail.showCollect(detail.getShownIndex(), sets.get(), false);
}

}  // namespace

// Turns each set of the answer into a dictionary of its licence codes and its number, appends it
// to the shared state and then refreshes whichever collection panel is open. A set numbered 5 with
// codes 12 and 30 becomes a record with "collectno" 5 and a two-element "license_cd" array.
void PivCallBack::callBackGetPressLic(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    if (replies::isOk(*this, reply)) {
        const auto sets = getValueListFromMap(reply, "data");
        engine::Array* state = PivGameData::sharedData()->getM_collectionPreview();
        // A missing list or a missing state skips the loop only; the panel refresh below still
        // runs.
        for (unsigned i = 0; sets && state && i < sets->size(); ++i) {
            const auto set = getElementMapFromList(sets.get(), i);
            if (!set) continue;
            auto record = engine::Dictionary::create();
            const auto codes = getValueListFromMap(set.get(), "license_cd");
            if (codes && !codes->empty()) {
                auto list = engine::Array::create();
                for (unsigned k = 0; k < codes->size(); ++k)
                    if (engine::String* code = getElementObjectPointFromList(codes.get(), k))
                        list->addObject(engine::RefPtr<engine::String>(code));
                record->setObject(list, "license_cd");
            } else {
                // A set without codes carries the text "NULL" under the key that otherwise holds
                // an array, so a reader of the state has to tell the two types apart.
                record->setString("NULL", "license_cd");
            }
            if (engine::String* number = getValueObjectPointFromMap(set.get(), "collectno"))
                record->setObject(engine::RefPtr<engine::String>(number), "collectno");
            state->addObject(record);
        }
        GameScene* scene = replies::shopScene();
        const unsigned popupState = scene ? scene->getGamePopupState() : 0;
        // The two-button state is accepted as well, because the detail panel can still be in the
        // scene beneath a question; setDetail then settles whether it really is there.
        if (popupState == PopupState::CollectionItem || popupState == PopupState::TwoButtonPopup) {
            if (CPannelCollection* detail = setDetail(scene)) {
                // The redraw comes before the notice, so the set beneath the notice already shows
                // the records just appended.
                redraw(*detail);
                showPopup(OneButton::CollectionLicence);
            }
        } else if (popupState == PopupState::CollectionDetail) {
            // The scene is used here without a test: no scene leaves popupState at 0, so this
            // relies on CollectionDetail not being 0.
            if (CPannelCollectionList* list = scene->getM_pannelCollectionList()) list->SetCollectionList();
        }
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

void PivCallBack::callBackAddPressLicCollectNo(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    if (replies::isOk(*this, reply)) {
        const auto data = getValueMapFromMap(reply, "data");
        if (data) replies::storeTotals({.cash = getCheckedNumberFromMap(data.get(), "cash", ReplyRanges::kCount)});
        // The labels are given no amount, so the new total has to be stored before either of them
        // is refreshed.
        if (CPannelCollection* detail = setDetail(replies::shopScene())) detail->LabelTTFWithCash();
        if (GameSceneUI* hud = replies::shopHud()) hud->LabelTTFWithCash();
        // The purchase itself adds nothing to the collection state. This request fetches the sets
        // again, and its answer, handled in callBackGetPressLic, does the redraw and shows the
        // licence notice.
        PivSendData::callGetPressLic();
    } else if (getValueStringFromMap(reply, "return") == "NOT_ENOUGH_CASH") {
        showPopup(OneButton::CashShort);
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

void PivCallBack::callBackPreseeLicRewardCollectNo(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    // The word is read directly instead of through isOk, because the two refusals lead to
    // different notices. Any other word changes nothing.
    const std::string word = getValueStringFromMap(reply, "return");
    if (word == "OK") {
        WZUserData* profile = WZUserData::sharedWZUserData();
        // The id waits in the profile's temporary slot until the claim is answered. It is taken
        // and zeroed at once, whether or not a quest is live, so a later answer cannot count it
        // again.
        const int id = profile->getTempDataWZ();
        profile->setTempDataWZ(0);
        QuestManager* quests = QuestManager::sharedQuestManager();
        if (quests && quests->IsLiveQuestKind(QUEST_KIND_COLLECTION_REWARD))
            quests->Change_Quest_Value(QUEST_KIND_COLLECTION_REWARD, id, 1);
        // The flag is set before the request goes out. It lets callBackGetPressLicReward tell a
        // list that follows a claim from an ordinary refresh, so that only the former brings the
        // notice.
        if (CPannelCollection* detail = setDetail(replies::shopScene())) detail->setM_rewardPending(true);
        PivSendData::callGetPressLicReward();
    } else if (word == "ALREADY_REWARD") {
        showPopup(OneButton::CollectionRewardReceived);
    } else if (word == "INVALID_USER") {
        showPopup(OneButton::CollectionIncomplete);
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

void PivCallBack::callBackGetPressLicReward(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    if (replies::isOk(*this, reply)) {
        const auto data = getValueMapFromMap(reply, "data");
        // The claimed numbers lie one level deeper than in the other answers: "data" is a map and
        // the list is its "collectno".
        const auto taken = data ? getValueListFromMap(data.get(), "collectno") : nullptr;
        engine::Array* rewarded = PivGameData::sharedData()->getM_collectionRewarded();
        // Nothing checks for numbers already held, so one that is sent again is appended again;
        // readers must tolerate duplicates.
        for (unsigned i = 0; taken && rewarded && i < taken->size(); ++i)
            if (engine::String* number = getElementObjectPointFromList(taken.get(), i))
                rewarded->addObject(engine::RefPtr<engine::String>(number));
        GameScene* scene = replies::shopScene();
        // Only the item state counts here. In another state the numbers are still stored, but the
        // panel is not redrawn and a pending flag stays set.
        if (scene && scene->getGamePopupState() == PopupState::CollectionItem) {
            if (CPannelCollection* detail = setDetail(scene)) {
                redraw(*detail);
                if (detail->getM_rewardPending()) {
                    // Cleared together with showing the notice, so one claim brings it once.
                    detail->setM_rewardPending(false);
                    showPopup(OneButton::CollectionRewardTaken);
                }
            }
        }
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

void PivCallBack::callBackPurchaseCity(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    PivGameData* state = PivGameData::sharedData();
    const std::string word = getValueStringFromMap(reply, "return");
    if (word == "OK") {
        const auto data = getValueMapFromMap(reply, "data");
        if (data) {
            // A city is one of the four malls; any other number leaves the city as it is.
            if (const auto city =
                    getCheckedNumberFromMap(data.get(), "cityno", {CityType::Multiplex, CityType::NewYork}))
                state->setM_cityNo(static_cast<int>(*city));
            replies::storeTotals({.gold = getCheckedNumberFromMap(data.get(), "gold", ReplyRanges::kGold)});
        }
        CPannelLicCollection* map = scene ? scene->getM_pannelLicCollection() : nullptr;
        // The map panel counts only while it is attached to a parent; a detached one is treated as
        // absent, and only the HUD's gold label is refreshed.
        if (map && !map->getParent()) map = nullptr;
        if (map) map->LabelTTFWithGold();
        if (GameSceneUI* hud = replies::shopHud()) hud->LabelTTFWithGold();
        // loadingCity gets no argument, so the new city number must already be in the shared state
        // when it is called, as it is above.
        if (map) map->loadingCity();
    } else if (word == "NOT_ENOUGH_CASH") {
        // The city is paid in gold: this is the word for too little of it.
        if (scene) {
            auto question = engine::make<PopupTwoButton>();
            question->initWithButtonText(POPUP_TWO_GOLD_SHORT);
            scene->setGamePopupState(kCityQuestionState, true, true);
            scene->addChild(question.get(), ZOrder::Popup, ShopChild::TwoButtonPopup);
        }
    } else if (word == "INVALID_CITYNO") {
        // The notice depends on the city the player has now, not on the one asked for: from city 0
        // it is NeedLuxuryMall, from city 1 NeedMilano, and from a later city there is none.
        if (state->getM_cityNo() == 0)
            showPopup(OneButton::NeedLuxuryMall);
        else if (state->getM_cityNo() == 1)
            showPopup(OneButton::NeedMilano);
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}
