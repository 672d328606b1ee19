// What the player bought with cash or gold keys: functional items from the currency panels (action-point refills,
// gold packs, wings), the gold keys of the day's gift box and the opening of a mystery box. The server's totals
// replace the player's, then the open panel is told and the matching popup shows.
#include <optional>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "characters/GCharacterManager.h"
#include "replies/HandlerSupport.h"
#include "replies/ReplyValues.h"
#include "rewards/boxes/CPannelMagicBox.h"
#include "rewards/boxes/CPannelMagicBoxItem.h"
#include "rewards/currency/CPannelAddAP.h"
#include "rewards/currency/CPannelAddAngel.h"
#include "rewards/currency/CPannelAddCashGold.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"

namespace {

// Prize kind whose "box_info" list must carry a third element, the sub type. callBackAddMagicBox
// reads that element for this kind alone; other kinds keep the sub value already stored.
constexpr int kPrizeWithSubType = 2;

// Pairs the item code of a wing with the time it adds, in seconds, the same unit as
// PivUtility::getCurrentTimeSecond.
struct WingPeriod {
    int code;
    std::int64_t seconds;
};
// The periods run from one hour (3'600) over eight hours, one day, seven days and fifteen days to
// thirty days (2'592'000). Each code must stay unique and outside the refill and gold-pack ranges:
// those are tested first, and the search stops at the first match.
constexpr WingPeriod kWingPeriods[] = {
    {41, 3'600}, {42, 28'800}, {43, 86'400}, {44, 604'800}, {45, 1'296'000}, {46, 2'592'000},
};

// Both ends count, so 1, 2 and 3 are refills. The fallback code -1 fails this test, the gold-pack
// test and the wing table alike.
bool isRefill(int code) {
    return code >= 1 && code <= 3;
}
bool isGoldPack(int code) {
    return code >= 6 && code <= 11;
}

// Null means any of three things: no scene, no child under the tag, or a child of another type,
// which the dynamic_cast turns away. Callers must test the result, since the player may have
// closed the panel while the request was under way.
template <class Panel>
Panel* panelWithTag(GameScene* scene, unsigned tag) {
    return scene ? dynamic_cast<Panel*>(scene->getChildByTag(int(tag))) : nullptr;
}

}  // namespace

// Sorts the reply by its "return" word. Only "OK" changes player state, in one of three ways
// chosen by the item code; the refusals just show a popup or tell the panel that sent the request.
void PivCallBack::callBackPurchaseFunctionalItem(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    const std::string word = getValueStringFromMap(reply, "return");
    if (word == "OK" && scene) {
        const auto data = getValueMapFromMap(reply, "data");
        // A code that is no count names no item: nothing but the totals is applied.
        const int code =
            static_cast<int>(getCheckedNumberFromMap(data.get(), "fitem_cd", ReplyRanges::kCount).value_or(-1));
        engine::log(">> fitem_cd = %d", code);
        // Each total is read as an optional, so a missing or out-of-range number arrives as no
        // value rather than as zero. This comes before the panel and HUD calls, which then work
        // with the new totals.
        replies::storeTotals({.gold = getCheckedNumberFromMap(data.get(), "gold", ReplyRanges::kGold),
                              .cash = getCheckedNumberFromMap(data.get(), "cash", ReplyRanges::kCount)});
        PivGameData* state = PivGameData::sharedData();
        engine::log(">> gold = %lld", static_cast<long long>(state->getM_gold()));
        engine::log(">> cash = %d", static_cast<int>(state->getM_cash()));
        // A panel that has closed meanwhile is left out; the player state is settled all the same.
        if (isRefill(code)) {
            state->APCharge(code);
            if (auto* ap = panelWithTag<CPannelAddAP>(scene, PopupState::AddAP)) {
                // Keeps the panel alive over both calls. If ChargeAPComplete takes it off the
                // scene, APLabelTTF still runs on a living object.
                engine::RefPtr<CPannelAddAP> held(ap);
                ap->ChargeAPComplete();
                ap->APLabelTTF();
            }
        } else if (isGoldPack(code)) {
            // A gold pack needs no change of state here: its gold is already part of the total
            // stored above, and adding it again would count it twice.
            if (auto* cashGold = panelWithTag<CPannelAddCashGold>(scene, PopupState::CashGold)) {
                engine::RefPtr<CPannelAddCashGold> held(cashGold);
                cashGold->ChargeGoldComplete();
            }
        } else {
            for (const auto& period : kWingPeriods) {
                if (period.code != code) continue;
                const std::int64_t running = state->getM_remainWing();
                // getM_remainWing is a point in time, not a length. A wing still set is extended
                // from its own end, so bought time adds up: an end of 1'000'000 with code 41
                // becomes 1'003'600. A value of zero or less starts the period from now instead.
                const std::int64_t from = running > 0 ? running : PivUtility::getCurrentTimeSecond();
                state->setM_remainWing(from + period.seconds);
                // Must follow the new end time, so that anything it reads of the wing is already
                // the extended value.
                state->setCapaAndAPlimit();
                auto* wings = panelWithTag<CPannelAddAngel>(scene, PopupState::AddAngel);
                // May hold null, when the panel has closed; hence the test before each use. When
                // the panel is there, the hold lasts over the HUD refresh between its two calls.
                engine::RefPtr<CPannelAddAngel> held(wings);
                if (wings) wings->BuyCompleteWing();
                if (GameSceneUI* hud = scene->getGameUI()) hud->LabelTTFWithCash();
                if (wings) wings->AngelLabelTTF();
                if (state->getM_remainWing() > 0) {
                    // The animation is attached from here only while the click count is 1 or less.
                    // With a count of 2 the wing time is still extended above, but this step just
                    // logs.
                    if (CPannelAddCashGold::WingClickCount > 1) {
                        engine::log("callBackPurchaseFunctionalItem CPannelAddCashGold::WingClickCount : %d ",
                                    CPannelAddCashGold::WingClickCount);
                    } else if (GCharacterManager* characters = scene->getM_charManager()) {
                        characters->attachWingAnimation();
                    }
                }
                // No two rows share a code, so the search can end here. A code found in no row
                // runs through the table without changing anything.
                break;
            }
        }
        // Runs for every "OK", with an unknown code too, because the totals may have changed even
        // when no item was applied.
        if (GameSceneUI* hud = scene->getGameUI()) {
            hud->LabelTTFWithCash();
            hud->LabelTTFWithGold();
        }
    } else if (word == "NOT_ENOUGH_CASH") {
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::CashShort);
    } else if (word == "FULL_AP") {
        // The points were at their limit: nothing was bought, and the panel takes the next tap.
        if (auto* ap = panelWithTag<CPannelAddAP>(scene, PopupState::AddAP)) ap->setTouchLock(false);
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::ApFull);
    } else if (word == "FREE_LIMIT") {
        // No popup is pushed for this refusal: the wing panel, if still open, handles it by
        // itself.
        if (auto* wings = panelWithTag<CPannelAddAngel>(scene, PopupState::AddAngel)) wings->BuyFreeFailedWing();
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// Stores the new key total and works out how many keys are new. Both the success and the two known
// refusals lead to the magic-box state, but only success pushes the golden-key popup; other words
// change nothing.
void PivCallBack::callBackSaveGoldKey(ReplyMap* reply) {
    GameScene* scene = replies::shopScene();
    const std::string word = getValueStringFromMap(reply, "return");
    PivGameData* state = PivGameData::sharedData();
    if (word == "OK") {
        const auto data = getValueMapFromMap(reply, "data");
        // Without a usable "now_key" both key counts stay as they were, while the popup below is
        // still pushed.
        if (const auto now = getCheckedNumberFromMap(data.get(), "now_key", ReplyRanges::kCount)) {
            state->setM_goldKey(*now);
            // The gain is the new total less the total last noted in keysShown. With 5 noted and 8
            // reported, today's keys are 3. callBackAddMagicBox moves the noted total forward
            // after an opening.
            state->setM_todayKey(int(std::int32_t(state->getM_goldKey() - state->getM_keysShown())));
        }
        PivUtility::setGamePopupState(int(PopupState::MagicBox), true, true);
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::GoldenKey);
    } else if (word == "INVALID_USER" || word == "MAX_GOLDKEY") {
        // No key was saved, so the counts are left alone and the magic box is shown directly,
        // without a popup in between.
        PivUtility::setGamePopupState(int(PopupState::MagicBox), true, true);
        if (CPannelMagicBox* shop = scene ? scene->getM_pannelMagicBox() : nullptr) shop->ShowMagicBox();
    }
}

void PivCallBack::callBackAddMagicBox(ReplyMap* reply) {
    GameScene* scene = replies::shopScene();
    CPannelMagicBoxItem* panel = scene ? scene->getM_pannelMagicBoxItem() : nullptr;
    // Holds the panel until the method returns, since the lambda below uses it after popups have
    // been pushed and states changed.
    engine::RefPtr<CPannelMagicBoxItem> held(panel);
    const std::string word = getValueStringFromMap(reply, "return");
    PivGameData* state = PivGameData::sharedData();
    // Clears the opening flag on the panel. The "OK" branch calls it just before its own return
    // and the refusals reach it at the end, so a new early return must call it too or the panel
    // stays in its opening state.
    auto endOpening = [&] {
        if (!panel) return;
        panel->ScrollEnable(false);
        panel->setOpening(false);
    };
    if (word == "OK") {
        const auto data = getValueMapFromMap(reply, "data");
        // The list goes by position: 0 gold, 1 cash, 2 experience, 3 level. A missing or empty
        // list leaves totals and level untouched.
        if (const auto level = getValueListFromMap(data.get(), "level_info"); level && !level->empty()) {
            using ReplyRanges::kCount;
            replies::storeTotals({.gold = getCheckedNumberFromList(level.get(), 0, kCount),
                                  .cash = getCheckedNumberFromList(level.get(), 1, kCount),
                                  .exp = getCheckedNumberFromList(level.get(), 2, kCount)});
            // The element is looked up before it is read as a number, so a short list gives 0,
            // which cannot pass as a rise over a level of 0 or more.
            const int reached =
                getElementObjectPointFromList(level.get(), 3) ? getElementIntergerFromList(level.get(), 3) : 0;
            WZUserData* user = WZUserData::sharedWZUserData();
            // Only a real rise within the limit is taken. From level 7 a reported 8 is stored and
            // marks a level-up; a repeated 8 afterwards does nothing, so the same level is not
            // announced twice.
            if (reached > user->getServerLevel() && reached <= PivGameData::kMaxLevel) {
                engine::log("Level UP:%d -> %d", user->getServerLevel(), reached);
                user->setServerLevel(reached);
                // Only leaves a mark; no level-up popup is pushed in this method, where the prize
                // popup may be shown next.
                state->setM_isLevelUpPending(true);
            }
        }
        if (const auto prize = getValueListFromMap(data.get(), "box_info"); prize && !prize->empty()) {
            using ReplyRanges::kCount;
            const auto kind = getCheckedNumberFromList(prize.get(), 0, kCount);
            const auto value = getCheckedNumberFromList(prize.get(), 1, kCount);
            // For kind 2 the sub type must be in the list, or the prize is left out. Any other
            // kind takes the stored sub, which always has a value, so only kind and value decide.
            // A missing kind compares unequal to 2 and is caught by the test below.
            const auto sub = kind == kPrizeWithSubType ? getCheckedNumberFromList(prize.get(), 2, kCount)
                                                       : std::optional<long long>(state->getM_boxRewardSub());
            // A prize the game cannot hold is not told: the notice would show the last one.
            if (kind && value && sub) {
                state->setBoxReward(int(*kind), int(*value), int(*sub));
                engine::log("%lld, %lld", *kind, *value);
                PopupManager::sharedManager()->pushPopupOneButton(OneButton::MagicBox);
            } else {
                engine::log("box prize left out: no counts");
            }
        }
        const auto keys = getValueMapFromMap(data.get(), "goldkey_info");
        if (const auto now =
                keys ? getCheckedNumberFromMap(keys.get(), "now_key", ReplyRanges::kCount) : std::nullopt) {
            // Both counts get the same total, so the gain worked out by callBackSaveGoldKey starts
            // afresh: with 4 keys left now and 6 at the next save, today's keys are 2.
            state->setM_goldKey(*now);
            state->setM_keysShown(*now);
        }
        // Refreshed last, after totals, prize and keys are stored, so that labels and key button
        // don't show the counts from before the opening.
        if (panel) {
            panel->LabelTTFWithKey();
            panel->LabelTTFWithCash();
            panel->KeyButtonIcon();
        }
        endOpening();
        return;
    }
    // Every refusal ends the opening, a word of no known meaning too, so that the panel's buttons work again.
    if (word == "NOT_ENOUGH_KEY") {
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::KeysShort);
    } else if (word == "NOT_ENOUGH_CASH") {
        if (panel) panel->ScrollEnable(false);
        // The order matters because the scene keeps a current and a previous popup state: the
        // question's state is set last, directly after that of the box panel it belongs to.
        PivUtility::setGamePopupState(int(PopupState::MagicBoxItem), true, true);
        PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
        // The question is shown by adding it to the scene; without a scene it is never displayed,
        // though the opening still ends below.
        auto question = engine::make<PopupTwoButton>();
        question->initWithButtonText(POPUP_TWO_CASH_SHORT);
        if (scene) scene->addChild(question.get(), ZOrder::Popup, ShopChild::TwoButtonPopup);
    } else if (word == "INVALID_MONEYTYPE" || word == "INVALID_BOXIDX") {
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::PurchaseError);
    } else if (word == "LICENSE_EXIST") {
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::LicenceOwned);
    } else if (word == "ALL_GET") {
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::AllLicences);
    }
    endOpening();
}
