// What the player bought with cash or gold keys: functional items from the currency panels (action-point refills,
// gold packs, wings), the gold keys of the day's gift box and the opening of a mystery box. The server's totals
// replace the player's, then the open panel is told and the matching popup shows.
#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "characters/GCharacterManager.h"
#include "replies/HandlerSupport.h"
#include "replies/ReplyValues.h"
#include "rewards/CPannelAddAP.h"
#include "rewards/CPannelAddAngel.h"
#include "rewards/CPannelAddCashGold.h"
#include "rewards/CPannelMagicBox.h"
#include "rewards/CPannelMagicBoxItem.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"

namespace {

constexpr unsigned kCashShortPopup = 52;
constexpr unsigned kGoldKeyPopup = 82;
constexpr unsigned kBoxErrorPopup = 83;
constexpr unsigned kKeysShortPopup = 84;
constexpr unsigned kBoxPrizePopup = 85;
constexpr unsigned kLicenceOwnedPopup = 86;
constexpr unsigned kAllLicencesPopup = 88;
constexpr int kBoxQuestionZ = 440;
constexpr int kPrizeWithSubType = 2;

struct WingPeriod {
    int code;
    std::int64_t seconds;
};
constexpr WingPeriod kWingPeriods[] = {
    {41, 3'600}, {42, 28'800}, {43, 86'400}, {44, 604'800}, {45, 1'296'000}, {46, 2'592'000},
};

bool isRefill(int code) {
    return code >= 1 && code <= 3;
}
bool isGoldPack(int code) {
    return code >= 6 && code <= 11;
}

template <class Panel>
Panel* panelWithTag(GameScene* scene, unsigned tag) {
    return scene ? dynamic_cast<Panel*>(scene->getChildByTag(int(tag))) : nullptr;
}

}  // namespace

void PivCallBack::callBackPurchaseFunctionalItem(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    const std::string word = getValueStringFromMap(reply, "return");
    if (word == "OK" && scene) {
        const auto data = getValueMapFromMap(reply, "data");
        const int code = std::atoi(getValueStringFromMap(data.get(), "fitem_cd").c_str());
        engine::log(">> fitem_cd = %d", code);
        const long long gold = getValueLongLongFromMap(data.get(), "gold");
        engine::log(">> gold = %lld", gold);
        const int cash = getValueIntegerFromMap(data.get(), "cash");
        engine::log(">> cash = %d", cash);
        PivGameData* state = PivGameData::sharedData();
        state->setGold(gold);
        state->setCash(static_cast<unsigned>(cash));
        // A panel that has closed meanwhile is left out; the player state is settled all the same.
        if (isRefill(code)) {
            state->APCharge(code);
            if (auto* ap = panelWithTag<CPannelAddAP>(scene, PopupState::AddAP)) {
                engine::RefPtr<CPannelAddAP> held(ap);
                ap->ChargeAPComplete();
                ap->APLabelTTF();
            }
        } else if (isGoldPack(code)) {
            if (auto* cashGold = panelWithTag<CPannelAddCashGold>(scene, PopupState::CashGold)) {
                engine::RefPtr<CPannelAddCashGold> held(cashGold);
                cashGold->ChargeGoldComplete();
            }
        } else {
            for (const auto& period : kWingPeriods) {
                if (period.code != code) continue;
                const std::int64_t running = state->getM_remainWing();
                const std::int64_t from = running > 0 ? running : PivUtility::getCurrentTimeSecond();
                state->setM_remainWing(from + period.seconds);
                state->setCapaAndAPlimit();
                auto* wings = panelWithTag<CPannelAddAngel>(scene, PopupState::AddAngel);
                engine::RefPtr<CPannelAddAngel> held(wings);
                if (wings) wings->BuyCompleteWing();
                if (GameSceneUI* hud = scene->getGameUI()) hud->LabelTTFWithCash();
                if (wings) wings->AngelLabelTTF();
                if (state->getM_remainWing() > 0) {
                    if (CPannelAddCashGold::WingClickCount > 1) {
                        engine::log("callBackPurchaseFunctionalItem CPannelAddCashGold::WingClickCount : %d ",
                                    CPannelAddCashGold::WingClickCount);
                    } else if (GCharacterManager* characters = scene->getM_charManager()) {
                        characters->attachWingAnimation();
                    }
                }
                break;
            }
        }
        if (GameSceneUI* hud = scene->getGameUI()) {
            hud->LabelTTFWithCash();
            hud->LabelTTFWithGold();
        }
    } else if (word == "NOT_ENOUGH_CASH") {
        PopupManager::sharedManager()->pushPopupOneButton(kCashShortPopup);
    } else if (word == "FREE_LIMIT") {
        if (auto* wings = panelWithTag<CPannelAddAngel>(scene, PopupState::AddAngel)) wings->BuyFreeFailedWing();
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}
