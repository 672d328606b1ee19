// The answers of clothing production: learning a licence, levelling one up with its materials, buying
// materials, free materials, the instant sale of stock and the first hanger. Every answer ends up in the player
// state, the HUD and, when it is open, the licence book or the material shop that asked.
#include <algorithm>
#include <optional>
#include <string>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PivSendData.h"
#include "production/CmtrlItem.h"
#include "production/CmyMtrlInven.h"
#include "production/GameSceneLicenses.h"
#include "production/materials/GameSceneMTRL.h"
#include "quests/QuestManager.h"
#include "replies/HandlerSupport.h"
#include "replies/ReplyValues.h"
#include "shopfloor/GameSceneHanger.h"
#include "shopfloor/mannequin/CPannelMannequin.h"
#include "shopfloor/orders/CPannelSales.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/scripted/PopupXmlOneButton.h"

namespace {

// Turns the server's production answers into changes of the player state and messages to the panel
// that asked. A panel may have closed before its answer arrives, so the lookups give null for it
// and the callbacks still store what the server sent. Money and experience come as new totals that
// replace the held ones, and the labels are refreshed only after they are stored. Two things are
// left by the asking side and used up here: the quest id in WZUserData and the pending action
// points in CPannelSales.
constexpr std::size_t kTodayCount = 3;

void showPopup(unsigned kind) {
    PopupManager::sharedManager()->pushPopupOneButton(kind, nullptr);
}

// The licence book, while the scene has it as its child.
GameSceneLicenses* licenceBook(GameScene* scene) {
    if (!scene) return nullptr;
    GameSceneLicenses* book = scene->getM_isGameLicenses();
    // Holding the pointer is not enough: a book that is not the child under the Licenses tag
    // counts as closed and gives null.
    return book && scene->getChildByTag(int(PopupState::Licenses)) == book ? book : nullptr;
}

GameSceneMTRL* materialShop(GameScene* scene) {
    if (!scene) return nullptr;
    // Null both when no child has the tag and when the child that has it is of another type.
    return dynamic_cast<GameSceneMTRL*>(scene->getChildByTag(int(PopupState::Material)));
}

// The id the asking panel left for the quest check is taken and cleared.
void questHandOver(QUEST_KIND kind) {
    WZUserData* profile = WZUserData::sharedWZUserData();
    const int id = profile->getTempDataWZ();
    // Cleared even when no quest of this kind is live, otherwise the id would be left over for the
    // next answer that calls this.
    profile->setTempDataWZ(0);
    QuestManager* quests = QuestManager::sharedQuestManager();
    if (quests && quests->IsLiveQuestKind(kind)) quests->Change_Quest_Value(kind, id, 1);
}

// The [gold, cash, exp, ...] totals of an answer; each that is no usable number stays as it is.
void setMoney(PivCallBack& callBack, const ReplyList* totals) {
    using ReplyRanges::kCount;
    // Reads indices 0 to 2 only. The level at index 3 is left to the callers, because they
    // announce a level-up in different ways.
    replies::storeTotals({.gold = callBack.getCheckedNumberFromList(totals, 0, kCount),
                          .cash = callBack.getCheckedNumberFromList(totals, 1, kCount),
                          .exp = callBack.getCheckedNumberFromList(totals, 2, kCount)});
}

// Replaces the material codes of the day, stored as decimal strings in the order given. An array
// already in the state is emptied and refilled instead of exchanged, so pointers to it stay valid.
void setTodayCodes(const int (&codes)[kTodayCount]) {
    PivGameData* state = PivGameData::sharedData();
    engine::Array* today = state->getM_todayMtrl();
    if (today) {
        today->removeAllObjects();
    } else {
        engine::log("callBackMaterialPurchase today");
        state->setM_todayMtrl(engine::Array::create().get());
        // Read back from the state, since the temporary reference made in the line above ends with
        // that statement.
        today = state->getM_todayMtrl();
    }
    for (std::size_t i = 0; i < kTodayCount; ++i)
        today->insertObject(engine::String::format("%d", codes[i]), static_cast<unsigned>(i));
}

}  // namespace

// Finishes the learning of a licence. The book knows whether it was free: a free one skips
// experience, level and label refresh, while a paid one takes all three from the answer. With the
// book closed, the answer is handled as a paid one.
void PivCallBack::callBackAddLicense(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    GameSceneLicenses* book = licenceBook(scene);
    if (!replies::isOk(*this, reply)) {
        // Done before the refusals are told apart, so that the book is reset whatever the reason
        // was.
        if (book) book->resetAddLicense();
        const std::string word = getValueStringFromMap(reply, "return");
        if (word == "NOT_ENOUGH_CASH") {
            if (book) book->ShowChargePopup(true);
        } else if (word == "DUPLOGIN") {
            showPopup(OneButton::SignedInElsewhere);
        } else {
            // The server may have charged or not: its notice leads to a new sign-in, which shows its money.
            replies::showServiceUnstable();
        }
        engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
        return;
    }
    // A licence learnt for nothing needs no totals; a paid one cannot be shown without them.
    const bool free = book && book->getM_AddLicenseFree();
    // The paid branch below uses data and totals without a null check, so both have to pass
    // through needed() there. On the free path data may be null and totals always is.
    const auto data =
        free ? getValueMapFromMap(reply, "data") : replies::needed(getValueMapFromMap(reply, "data"), "data");
    const auto totals =
        free ? nullptr : replies::needed(getValueListFromMap(data.get(), "checklevel"), 1, "data.checklevel");
    // An absent or impossible total leaves the one held.
    if (data) {
        replies::storeTotals({.gold = getCheckedNumberFromMap(data.get(), "gold", ReplyRanges::kCount),
                              .cash = getCheckedNumberFromMap(data.get(), "cash", ReplyRanges::kCount)});
    }
    if (free) {
        book->addLicense(0, false);
    } else {
        const int gained =
            static_cast<int>(getCheckedNumberFromMap(data.get(), "getexp", ReplyRanges::kCount).value_or(0));
        // A missing element gives level 0, which the test below cannot take for a level-up from
        // level 1 or higher.
        const int level =
            getElementObjectPointFromList(totals.get(), 3) ? getElementIntergerFromList(totals.get(), 3) : 0;
        // Only the experience total is taken from the list; gold and cash were stored above from
        // their own keys in data.
        replies::storeTotals({.exp = getCheckedNumberFromList(totals.get(), 2, ReplyRanges::kCount)});
        WZUserData* profile = WZUserData::sharedWZUserData();
        // Accepts a rise only, and none beyond kMaxLevel. With level 7 held, an 8 counts as a
        // level-up, while 7, 6 or 0 leave the held level alone.
        const bool levelled = level > profile->getServerLevel() && level <= PivGameData::kMaxLevel;
        if (levelled) {
            engine::log("Level UP:%d -> %d", profile->getServerLevel(), level);
            profile->setServerLevel(level);
        }
        // The book shows the player's level-up when its result popup is confirmed.
        if (book) book->addLicense(gained, levelled);
        replies::refreshMoneyLabels();
    }
    questHandOver(QUEST_KIND_LICENSE_LEARNED);
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// Finishes the levelling of a licence. REACH_TO_MAX is a success like OK and goes through the same
// steps; the book is told of it by a flag. Refusals leave money, hearts and quests untouched.
void PivCallBack::callBackMaterialLevelUp(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    GameSceneLicenses* book = licenceBook(scene);
    const std::string word = getValueStringFromMap(reply, "return");
    const bool reachedMax = word == "REACH_TO_MAX";
    if (word == "OK" || reachedMax) {
        const auto data = getValueMapFromMap(reply, "data");
        const int gained =
            data ? static_cast<int>(getCheckedNumberFromMap(data.get(), "exp", ReplyRanges::kCount).value_or(0)) : 0;
        // Without data the book gets -1 as the granted licence and 0 as the experience gained.
        const int granted = data ? getValueIntegerFromMap(data.get(), "new_license") : -1;
        if (book) book->LicenseLevelUp(gained, granted, reachedMax, false);
        if (const auto totals = data ? getValueListFromMap(data.get(), "checklevel") : nullptr;
            totals && !totals->empty()) {
            const int level =
                getElementObjectPointFromList(totals.get(), 3) ? getElementIntergerFromList(totals.get(), 3) : 0;
            // The totals go in before the level check, and the labels come last so that they are
            // refreshed from the new numbers.
            setMoney(*this, totals.get());
            replies::levelUpCheck(level);
            replies::refreshMoneyLabels();
        }
        auto spendHearts = [&] {
            // An absent or impossible count takes no heart.
            const auto spent = data ? getCheckedNumberFromMap(data.get(), "heart", ReplyRanges::kCount) : std::nullopt;
            if (!spent) return;
            PivGameData* state = PivGameData::sharedData();
            // The answer holds the hearts spent, not the new total, so it is subtracted and
            // stopped at zero: 5 held and 3 spent leave 2, 5 held and 8 spent leave 0.
            state->setSocialHeart(static_cast<int>(std::max<long long>(state->getSocialHeart() - *spent, 0)));
            if (GameSceneUI* hud = replies::shopHud()) hud->LabelTTFWithHeart();
        };
        if (reachedMax) {
            spendHearts();
            questHandOver(QUEST_KIND_LICENSE_LEVEL_UP);
        } else {
            questHandOver(QUEST_KIND_LICENSE_LEVEL_UP);
            spendHearts();
        }
    } else {
        // Whatever the refusal, the book's buttons work again.
        if (book) book->levelUpRefused();
        if (word == "NOT_ENOUGH_HEART") {
            engine::log("error code -> NOT_ENOUGH_HEART");
            if (scene) {
                PivUtility::setGamePopupState(int(PopupState::OneButtonPopup), true, true);
                auto notice = engine::make<PopupXmlOneButton>(POPUP_XML_HEARTS_SHORT, 0);
                scene->addChild(notice.get(), ZOrder::Question, PopupXmlOneButton::kTag);
            }
        } else if (word == "NOT_ENOUGH_GOLD" || word == "NOT_ENOUGH_CASH") {
            engine::log("error code -> %s", word.c_str());
        }
    }
    // Reached after success and refusal alike; an early return added above would skip it.
    if (CmyMtrlInven* inventory = GameScene::get_myMtrlInven()) inventory->killLicense();
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// Tells the result of a purchase to the panel that asked. The material shop counts only while the
// popup state is Material, and the book may be a child of the scene at the same time, so the shop
// is tried first in the shared branches and the book answers only without it.
void PivCallBack::callBackMaterialPurchase(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    const unsigned popupState = scene ? scene->getGamePopupState() : 0;
    GameSceneMTRL* shop = popupState == PopupState::Material ? materialShop(scene) : nullptr;
    GameSceneLicenses* book = licenceBook(scene);
    if (replies::isOk(*this, reply)) {
        if (shop) {
            shop->MtrlBuySuccess();
        } else if (popupState == PopupState::Licenses && book) {
            book->MtrlBuySuccess();
        }
        engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
        return;
    }
    const std::string word = getValueStringFromMap(reply, "return");
    if (shop) shop->removeBuyBucketList();
    if (word == "NOT_ENOUGH_GOLD") {
        if (shop)
            shop->MtrlBuyFailed(false);
        else if (book)
            book->MtrlBuyFailed(false);
    } else if (word == "NOT_ENOUGH_CASH") {
        if (popupState == PopupState::Licenses) {
            // In the Licenses state shop is null, so the removal after the refusal word was
            // skipped and the bucket is emptied here through the static call.
            GameSceneMTRL::removeBuyBucketList();
            if (book) book->ShowChargePopup(true);
        } else if (shop) {
            shop->MtrlBuyFailed(true);
        } else if (book) {
            book->MtrlBuyFailed(true);
        }
    } else if (word == "INVALID_TODAYMTRL") {
        const auto codes = getValueListFromMap(reply, "data");
        PivGameData* state = PivGameData::sharedData();
        // Each code the list holds joins the purchase list, but only the first three become the
        // codes of the day: of five codes, five are added here and three are passed to
        // setTodayCodes().
        for (unsigned i = 0; codes && i < codes->size(); ++i)
            if (engine::String* code = getElementObjectPointFromList(codes.get(), i))
                state->getM_mtrlPurchaseList()->addObject(engine::RefPtr<engine::String>(code));
        const int today[kTodayCount] = {getElementIntergerFromList(codes.get(), 0),
                                        getElementIntergerFromList(codes.get(), 1),
                                        getElementIntergerFromList(codes.get(), 2)};
        // Stored before the shop hears of the change, so that it can read the new codes.
        setTodayCodes(today);
        if (shop) shop->TodayMtrlInvalid();
        // Nothing else will give the book back: it asks nothing over this notice.
        if (book && !shop) book->purchaseRefused();
        showPopup(OneButton::MaterialsChanged);
    } else {
        if (book && !shop) book->purchaseRefused();
        // The server may have charged or not: its notice leads to a new sign-in, which shows its money.
        replies::showServiceUnstable();
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

void PivCallBack::callBackMaterialFreeDaily(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    // During the tutorial the answer is dropped whole: no materials, no popup and no save.
    if (scene && scene->getM_isTutorialMode()) return;
    if (replies::isOk(*this, reply)) {
        // The materials are those already waiting in the inventory's free list. The answer brings
        // none; its OK only releases them.
        if (CmyMtrlInven* inventory = GameScene::get_myMtrlInven(); inventory && inventory->freeMtrls()) {
            for (const auto& entry : *inventory->freeMtrls()) inventory->addMtrl(dynamic_cast<SmyMtrl*>(entry.get()));
        }
        showPopup(OneButton::DailyBonus);
        PivGameData* state = PivGameData::sharedData();
        const engine::String* date = state->getM_sYYMMDD();
        // Joins the bonus count and the date with a slash; a count of 3 without a date gives "3/".
        // It is set ahead of saveEtcFuncs() so that a save reading the state finds the new text.
        state->setM_getFreeItemString(
            engine::String::format("%d/%s", state->getM_nDailyBonusCombo(), date ? date->text().c_str() : "").get());
        PivSendData::saveEtcFuncs();
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

void PivCallBack::callBackMaterialFree(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    if (replies::isOk(*this, reply)) {
        const auto data = getValueMapFromMap(reply, "data");
        replies::storeCleaningCount(*this, data.get());
        const auto given = data ? getValueListFromMap(data.get(), "mtrl") : nullptr;
        CmyMtrlInven* inventory = GameScene::get_myMtrlInven();
        for (unsigned i = 0; given && inventory && i < given->size(); ++i) {
            const auto entry = getElementListFromList(given.get(), i);
            // An element that is not a list is passed over, and the materials after it are still
            // added.
            if (!entry) continue;
            auto material = engine::make<SmyMtrl>(replies::numberOrText(*this, entry.get(), 0),
                                                  replies::numberOrText(*this, entry.get(), 1));
            inventory->addMtrl(material.get());
        }
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// Settles an instant sale in a fixed order: totals and level, action points, the stock record,
// then the panels that show it. The licence and the number of pieces sold are read from the scene,
// not from the answer, so they must still be those of the request.
void PivCallBack::callBackSlicsale(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    if (!replies::isOk(*this, reply)) {
        // A refused sale pays no action points, and the mannequin panel it came from takes touches again.
        CPannelSales::dropPendingAP();
        if (CPannelMannequin* mannequin = scene ? scene->getPannelMannequin() : nullptr;
            mannequin && mannequin->getParent())
            mannequin->setTouchLock(false);
        if (getValueStringFromMap(reply, "return") == "NOT_ENOUGH_CASH" && scene) {
            engine::log("gameScene->getGamePopupState() : %d", int(scene->getGamePopupState()));
            engine::log("gameScene->getGameOldPopupState() : %d", int(scene->getGameOldPopupState()));
        }
        engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
        return;
    }
    const auto data = replies::needed(getValueListFromMap(reply, "data"), 1, "data");
    // Without a scene nothing of the sale is applied, not even the totals, because the licence and
    // count sold are known only there.
    if (!scene) {
        engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
        return;
    }
    setMoney(*this, data.get());
    const int level = getElementIntergerFromList(data.get(), 3);
    // The level-up is run at once here, whereas callBackAddLicense() leaves showing it to the
    // book.
    if (WZUserData* profile = WZUserData::sharedWZUserData();
        level > profile->getServerLevel() && level <= PivGameData::kMaxLevel) {
        profile->setServerLevel(level);
        PivGameData::sharedData()->LevelUp();
    }
    replies::refreshMoneyLabels();
    // Credited before saveAP(), so that the save comes after the points of this sale are counted.
    CPannelSales::creditPendingAP();
    PivSendData::saveAP(false);

    engine::Array* stock = scene->getStackHanger();
    for (std::size_t i = 0; stock && i < stock->count(); ++i) {
        auto* record = stock->at<engine::Dictionary>(i);
        // Looks for the first record of the sold licence; the loop ends after it, so a second
        // record of that licence would stay unchanged.
        if (!record || PivUtility::valueForKeyInt("LicenseNum", record) != scene->getM_instantSaleLicense()) continue;
        const int pieces = PivUtility::valueForKeyInt("EA", record);
        record->removeObjectForKey("EA");
        record->setString(std::to_string(pieces - scene->getM_instantSaleCount()), "EA");
        // A record sold out is removed: 12 pieces less 5 sold stays with 7, 12 less 12 goes.
        // Removal shifts the later indices and may free the record, so neither is used again
        // before the loop is left.
        if (pieces == scene->getM_instantSaleCount()) stock->removeObjectAtIndex(i);
        break;
    }
    // Label and amount notice follow the change of the stock, so that they work from the reduced
    // count.
    if (GameSceneUI* hud = scene->getGameUI()) hud->LabelTTFWithHanger();
    PivGameData::sharedData()->setM_nextAmountNoticeTime(0);
    PivGameData::sharedData()->controlAmountNotice();

    // The panel showing the stock may be the current popup or the one before it, so both states
    // are checked, with the hanger first. They are read before the closing popup is pushed, which
    // could change them.
    const unsigned now = scene->getGamePopupState(), before = scene->getGameOldPopupState();
    if (now == PopupState::Hanger || before == PopupState::Hanger) {
        if (auto* hanger = dynamic_cast<GameSceneHanger*>(scene->getChildByTag(int(PopupState::Hanger))))
            hanger->RefreshDPList();
    } else if (now == PopupState::Mannequin || before == PopupState::Mannequin) {
        if (auto* mannequin = dynamic_cast<CPannelMannequin*>(scene->getChildByTag(int(PopupState::Mannequin)))) {
            // The mannequin's list is built anew from the reduced stock before the redraw, or it
            // could still offer pieces just sold.
            mannequin->setHangerItemList(scene->getCanDPwithMannequin(nullptr).get());
            mannequin->RefreshDPList();
        }
    }
    showPopup(OneButton::SaleDone);
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// Changes nothing itself: an OK asks the server for the hanger stock again, and a refusal is
// passed over.
void PivCallBack::callBackFirstAddHanger(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    if (replies::isOk(*this, reply)) PivSendData::callHangerStackLoad();
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}
