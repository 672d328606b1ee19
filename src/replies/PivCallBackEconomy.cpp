// The server's totals after play: saved activity, sales at a piece of furniture, cash rewards, the daily reward
// and the letters of the inbox. The server is the authority on money, experience and level: the client's own
// counting between replies is replaced, and the level only rises through the level-up check.
#include <algorithm>
#include <string>

#include "app/PivGameData.h"
#include "app/WZUserData.h"
#include "decoration/mode/GameSceneDeco.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "quests/QuestManager.h"
#include "replies/HandlerSupport.h"
#include "replies/ReplyValues.h"
#include "rewards/boxes/CPannelMBox.h"
#include "rewards/minigame/CmainProccess.h"
#include "shopscene/GameScene.h"
#include "shopscene/cleaning/CleaningController.h"
#include "shopscene/effects/EffectManager.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/cFriendManager.h"
#include "social/tFriendInfo.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr auto kQuestSalesCollected = static_cast<QUEST_KIND>(39);
// callBackMyDailyBonus knows these two reward kinds; a reply with another kind changes nothing.
constexpr int kRewardGold = 1;
constexpr int kRewardCash = 4;
constexpr float kInboxNoticeInterval = 30.0f;   // seconds
constexpr float kBonusGoldOffset = 10.0f;       // points to the right of the furniture
// Compared with "greater than": at level 4 there is no box, at level 5 there is.
constexpr int kGiftBoxLevel = 4;                // the gift box shows from the level above this
constexpr std::size_t kLastVisitLength = 1151;  // characters kept of the last-visit text

void signedInElsewhere() {
    PopupManager::sharedManager()->pushPopupOneButton(OneButton::SignedInElsewhere, nullptr);
}

}  // namespace

// The list holds gold, cash, experience, level and hearts, in that order. For [500, 20, 130, 7, 3]
// the totals become 500 gold, 20 cash, 130 experience and 3 hearts, and 7 goes to the level-up
// check.
void PivCallBack::callBackSaveActivity(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    if (!replies::isOk(*this, reply)) {
        // Of the refusals only a second sign-in is told to the player here; other words pass in
        // silence. The refusal built by processFailedAnswer needs no popup, since that method
        // shows its own notice.
        if (getValueStringFromMap(reply, "return") == "DUPLOGIN") signedInElsewhere();
    } else if (const auto data = getValueListFromMap(reply, "data"); data && !data->empty()) {
        using ReplyRanges::kCount;
        // The object getter serves as a test for presence: it is null for a missing element and
        // for nil, boolean, array or map. A level sent as digits passes that test but still reads
        // 0, because the integer getter takes integers only.
        const int level = getElementObjectPointFromList(data.get(), 3) ? getElementIntergerFromList(data.get(), 3) : 0;
        // Each total is checked by itself. One that is missing, unreadable or out of range arrives
        // as an empty optional, so a bad cash value does not keep the gold from being stored.
        // Hearts are element 4, after the level.
        replies::storeTotals({.gold = getCheckedNumberFromList(data.get(), 0, kCount),
                              .cash = getCheckedNumberFromList(data.get(), 1, kCount),
                              .exp = getCheckedNumberFromList(data.get(), 2, kCount),
                              .hearts = getCheckedNumberFromList(data.get(), 4, kCount)});
        // The level is not stored with the totals but handed to the check, which comes after them
        // so that the new experience is already in place.
        replies::levelUpCheck(level);
        replies::refreshMoneyLabels();
        if (GameSceneUI* hud = replies::shopHud()) hud->LabelTTFWithHeart();
        GameScene* scene = replies::shopScene();
        // Decoration mode has its own labels at the bottom, which the shop's money labels do not
        // cover, so they are set up again while that mode is open.
        if (scene && scene->getGameState() == GameState::Decoration) {
            if (GameSceneDeco* deco = scene->getM_gameDeco()) deco->initBottomLabelTTF();
        }
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// A shorter list than callBackSaveActivity reads: gold, then experience. Element 1 is therefore
// experience here and cash there; [500, 130] stores 500 gold and 130 experience. No level comes
// with it, so there is no level-up check.
void PivCallBack::callBackSaveActivityNotLevelUp(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    if (replies::isOk(*this, reply)) {
        const auto data = getValueListFromMap(reply, "data");
        if (data && !data->empty()) {
            replies::storeTotals({.gold = getCheckedNumberFromList(data.get(), 0, ReplyRanges::kCount),
                                  .exp = getCheckedNumberFromList(data.get(), 1, ReplyRanges::kCount)});
            if (GameSceneUI* hud = replies::shopHud()) {
                hud->LabelTTFWithExp();
                hud->LabelTTFWithGold();
            }
        }
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// The list holds reward gold, reward experience, total gold, total cash, total experience, level
// and bonus gold. All seven are read before anything is stored, so a field that makes a getter
// throw leaves the totals as they were. The log lines in between show how far the reading came.
void PivCallBack::callBackUpdateSimul(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    if (!replies::isOk(*this, reply)) {
        // The three refusals differ in their log line; only the second sign-in also opens a popup.
        const std::string word = getValueStringFromMap(reply, "return");
        if (word == "DUPLOGIN") {
            engine::log("error code -> DUPLOGIN");
            signedInElsewhere();
        } else if (word == "INVALID_JSON_FORMAT") {
            engine::log("error code -> INVALID_JSON_FORMAT");
        } else {
            engine::log("error code -> etc..");
        }
        engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
        return;
    }
    engine::log(">> PivCallBack::callBackUpdateSimul() return OK");
    const auto data = getValueListFromMap(reply, "data");
    engine::log(">> >> PivCallBack::callBackUpdateSimul -> data: %s", "");
    if (!data || data->empty()) {
        engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
        return;
    }
    const int rewardGold = replies::numberOrText(*this, data.get(), 0);
    engine::log(">> PivCallBack::callBackUpdateSimul() reward gold OK");
    const int rewardExp = replies::numberOrText(*this, data.get(), 1);
    engine::log(">> PivCallBack::callBackUpdateSimul() reward exp OK");
    const auto gold = getCheckedNumberFromList(data.get(), 2, ReplyRanges::kGold);
    engine::log(">> PivCallBack::callBackUpdateSimul() gold OK");
    const auto cash = getCheckedNumberFromList(data.get(), 3, ReplyRanges::kCount);
    engine::log(">> PivCallBack::callBackUpdateSimul() cash OK");
    const auto exp = getCheckedNumberFromList(data.get(), 4, ReplyRanges::kCount);
    engine::log(">> PivCallBack::callBackUpdateSimul() exp OK");
    const int level = replies::numberOrText(*this, data.get(), 5);
    engine::log(">> PivCallBack::callBackUpdateSimul() level OK");
    const int bonusGold = replies::numberOrText(*this, data.get(), 6);
    engine::log(">> PivCallBack::callBackUpdateSimul() bonus gold OK");

    // The totals replace the player's values. The reward and bonus amounts are not added to them;
    // they serve only the rising numbers below.
    replies::storeTotals({.gold = gold, .cash = cash, .exp = exp});
    engine::log(">> PivCallBack::callBackUpdateSimul() setting OK");
    replies::levelUpCheck(level);

    // Every step may be null when the shop is not open. The totals and the level are already dealt
    // with by then, so only the effects are lost.
    GameScene* scene = replies::shopScene();
    CIsometricMap* map = scene ? scene->getM_isometricManager() : nullptr;
    CFurnitureMng* furniture = map ? map->getM_furnitureMng() : nullptr;
    // The piece the reward rises from; a reply that names none shows no rise.
    const auto furnitureId = getCheckedNumberFromMap(reply, "Calltype", ReplyRanges::kCount);
    // The condition covers both the furniture manager and the number, so either one missing gives
    // no sprite. A sprite found also means that the scene is there, since the manager was reached
    // through it; the effect calls below rely on that.
    if (engine::Sprite* sprite =
            furniture && furnitureId ? furniture->getFurnitureBitmap(static_cast<int>(*furnitureId)) : nullptr) {
        EffectManager* effects = EffectManager::sharedMng();
        const engine::Point from = sprite->getPosition();
        // An amount of zero shows no number at all instead of a rising 0.
        if (rewardGold != 0) effects->addEffectActionGold(scene, rewardGold, from, engine::Point{});
        if (rewardExp != 0) effects->addEffectActionExp(scene, rewardExp, from, engine::Point{});
        if (bonusGold != 0) {
            // The bonus starts beside the ordinary gold: for a piece at (100, 40) the gold rises
            // from (100, 40) and the bonus from (110, 40).
            effects->addEffectActionBonusGold(scene, bonusGold, {from.x + kBonusGoldOffset, from.y}, engine::Point{});
        }
    }
    replies::refreshMoneyLabels();
    QuestManager* quests = QuestManager::sharedQuestManager();
    // Counted for every accepted reply with data, also when the piece was not found and no number
    // rose.
    if (quests && quests->IsLiveQuestKind(kQuestSalesCollected)) quests->Change_Quest_Value(kQuestSalesCollected, 0, 1);
    engine::log(">> PivCallBack::callBackUpdateSimul() UI OK");
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// The cash after a store review or a promotion check: the server's value replaces the player's.
void PivCallBack::callBackEventReward(ReplyMap* reply) {
    if (!replies::isOk(*this, reply)) return;
    // A missing or malformed "data" gives a null map. The checked getter accepts that and returns
    // no number, so no test is needed before the next line.
    const auto data = getValueMapFromMap(reply, "data");
    replies::storeTotals({.cash = getCheckedNumberFromMap(data.get(), "cash", ReplyRanges::kCount)});
    if (GameSceneUI* hud = replies::shopHud()) hud->LabelTTFWithCash();
}

// A promotion reply has the same form, with the new cash total under "cash", so both words share
// one handler.
void PivCallBack::callBackPromotion(ReplyMap* reply) {
    callBackEventReward(reply);
}

// Unlike the handlers above, this reply carries an amount and not a total, so it is added to what
// the player has. [1, 300] adds 300 gold and [4, 5] adds 5 cash. Handling the same reply twice
// would therefore pay twice.
void PivCallBack::callBackMyDailyBonus(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    if (replies::isOk(*this, reply)) {
        const auto data = getValueListFromMap(reply, "data");
        const int kind = replies::numberOrText(*this, data.get(), 0);
        // An amount that is missing or out of range counts as 0, so the reward then adds nothing.
        const int amount = static_cast<int>(getCheckedNumberFromList(data.get(), 1, ReplyRanges::kCount).value_or(0));
        GameSceneUI* hud = replies::shopHud();
        if (kind == kRewardGold) {
            PivGameData::sharedData()->addGold(amount);
            if (hud) hud->LabelTTFWithGold();
        } else if (kind == kRewardCash) {
            PivGameData::sharedData()->addCash(static_cast<unsigned>(amount));
            if (hud) hud->LabelTTFWithCash();
        }
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// The letters not read yet; the list is rebuilt, never appended to.
void PivCallBack::callBackInbox(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    if (replies::isOk(*this, reply)) {
        const auto data = getValueMapFromMap(reply, "data");
        const auto letters = data ? getValueListFromMap(data.get(), "li") : nullptr;
        engine::Array* inbox = PivGameData::sharedData()->getM_inboxList();
        // Emptied before the new letters are looked at, so an accepted reply with no letters, or
        // without "li", leaves an empty inbox and not the old one. The array object itself is
        // kept.
        if (inbox) inbox->removeAllObjects();
        if (letters && !letters->empty() && inbox) {
            for (unsigned i = 0; i < letters->size(); ++i) {
                // getElementMapFromList throws on an element that is not a map, which would end
                // the whole list; such an element is skipped instead.
                if (std::next(letters->begin(), i)->type != msgpack::type::MAP) continue;
                const auto letter = getElementMapFromList(letters.get(), i);
                // Only an "r" that reads 0 is kept. A letter with "r" 1 is left out, and so is one
                // without the key, because a missing integer reads -1.
                if (getValueIntegerFromMap(letter.get(), "r") == 0)
                    inbox->addObject(getElementDictFromList(letters.get(), i));
            }
            // The main display and the notice timer are started when the reply listed letters,
            // even if all of them were already read and the inbox stayed empty.
            if (GameScene* scene = replies::shopScene()) {
                if (GameSceneUI* hud = scene->getGameUI()) hud->showMainUI();
                scene->schedule(&GameScene::TimerTickInboxNoticeUpdate, kInboxNoticeInterval);
            }
        }
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// Nothing in the game changes when a letter was sent. The table row leads here so that the reply
// is logged; the network lock is released by processWithRecivedData afterwards.
void PivCallBack::callBackLetterSend(ReplyMap*) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

void PivCallBack::callBackLetterRemove(ReplyMap*) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

void PivCallBack::callBackUpdateDpGame(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    if (replies::isOk(*this, reply)) {
        const auto data = getValueMapFromMap(reply, "data");
        PivGameData* state = PivGameData::sharedData();
        const int level = state->getm_nDPGameLevel();
        // A missing "dp_level" reads -1, which the maximum below turns into the level already
        // held.
        const int reached = getValueIntegerFromMap(data.get(), "dp_level");
        // Stored before the popup, which tells the level reached.
        state->setDPGame(std::max(level, reached), getValueIntegerFromMap(data.get(), "dp_exp"));
        if (reached > level) PopupManager::sharedManager()->pushPopupOneButton(OneButton::CoordinationLevel, nullptr);
        if (GameScene* scene = replies::shopScene()) {
            if (CmainProccess* game = scene->getM_mainProccess()) game->UpdateDPGameExp();
        }
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// The time since the last visit decides how much dirt lies in the shop. The dirt is laid out with the game's
// one random source, which a replay seeds, rather than with one seeded from the clock.
void PivCallBack::callBackVisitTerm(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    // Without a shop scene the whole reply is dropped, the last-visit date included.
    if (replies::isOk(*this, reply) && scene) {
        const auto data = getValueMapFromMap(reply, "data");
        // Takes an integer or a real, cutting the fraction: 3.7 reads 3.
        const int term = covertIntFromNumber(data.get(), "visit_term");
        engine::log(">> visit_term = %d", term);
        const std::string visited = getValueStringFromMap(data.get(), "dt");
        engine::log(">> strDt = %s", visited.c_str());
        PivGameData* state = PivGameData::sharedData();
        // Both branches lay the dirt in the same way, but a visit does so only once the friend is
        // known. Cleaning is started before the controller is asked for; keep that order.
        auto layDirt = [&] {
            scene->startCleaning();
            if (CleaningController* cleaning = scene->getM_cleaningController()) cleaning->MakeAllTrashWithTime(term);
        };
        if (scene->getM_isVisiting()) {
            cFriendManager* friends = cFriendManager::sharedFriendManager();
            // A member number that is not in the friend list gives null: then no dirt is laid, and
            // only the date at the end is stored.
            if (tFriendInfo* friendInfo =
                    friends ? friends->GetFriendInfoByMemberNo(state->getCurrentFriendSocialID()) : nullptr) {
                layDirt();
                friendInfo->m_isCleanTime = false;
                friendInfo->m_lastVisitTime = visited;
            }
        } else {
            layDirt();
            // The gift box belongs to the player's own shop, so this test stands in the branch for
            // not visiting. It needs both today's key and a high enough level.
            if (state->getM_isTodayKeyAvailable() && WZUserData::sharedWZUserData()->getServerLevel() > kGiftBoxLevel) {
                if (CPannelMBox* box = scene->getM_pannelMBox()) box->generateSprites();
            }
        }
        // Stored for a visit and for the own shop alike. A shorter text is kept whole, and a
        // missing "dt" gives an empty one, which substr accepts.
        state->setM_strLastVisitDate(engine::String::create(visited.substr(0, kLastVisitLength)).get());
    }
    engine::log("PivCallBack::callBackVisitTerm() end");
}
