// The answers to the friend-order requests: the licences a friend can be ordered, accepting and refusing a
// received order, placing an order, and the confirmations of finished orders. (The two order lists are read with
// the shop's load.)
#include <algorithm>

#include "app/PivGameData.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "map/CIsometricMap.h"
#include "net/PivSendData.h"
#include "production/GameSceneLicenses.h"
#include "quests/CPannelTutorial.h"
#include "quests/QuestManager.h"
#include "replies/HandlerSupport.h"
#include "replies/ReplyValues.h"
#include "shopfloor/orders/CPannelOrder.h"
#include "shopfloor/orders/CPannelOrderCheck.h"
#include "shopfloor/orders/CPannelOrderMessage.h"
#include "shopscene/GameScene.h"
#include "shopscene/effects/EffectManager.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr unsigned kFlushOnly = 99999;  // no licence: the activity stack is only sent
constexpr int kTutorialTopUpAfterStep = 8;
constexpr const char* kCopiedKeys[] = {"Kind", "Type", "Cost", "Price", "Name", "EXP", "lcType", "Level", "buyType"};

// The refusals a confirmation can meet; none of them changes anything here.
constexpr const char* kConfirmRefusals[] = {"INVALID_ORDER_ID", "INVALID_ORDER_STATUS", "ALREADY_CONFIRMED",
                                            "INVALID_JSON_FORMAT"};

void logRefusal(PivCallBack& callBack, ReplyMap* reply) {
    const std::string word = callBack.getValueStringFromMap(reply, "return");
    const bool known =
        std::find(std::begin(kConfirmRefusals), std::end(kConfirmRefusals), word) != std::end(kConfirmRefusals);
    engine::log("confirmcomplete refused: %s%s", word.c_str(), known ? "" : " (unknown)");
}

void flushActivity(int exp = 0) {
    PivSendData::saveActivity(0, unsigned(exp), kFlushOnly, true, 0, 0, 1);
}

// What the order panel shows when it has nothing to offer: an empty list that still slides in, so that the
// panel can be closed.
void showEmptyOrderPanel(GameScene* scene) {
    if (!scene || scene->getGamePopupState() != PopupState::FriendOrder) return;
    CPannelOrder* panel = scene->getM_pannelOrder();
    auto none = engine::Array::create();
    panel->setOrderList(none.get());
    panel->showOrder();
}

// An answer that came back with an error word may still have been taken (the server answers after it stored it):
// the player is told, and the received orders come again, so that the cards show what the server holds. A failed
// answer shows the service notice of its own instead.
void orderAnswerRefused(PivCallBack& callBack, ReplyMap* reply) {
    const std::string word = callBack.getValueStringFromMap(reply, "return");
    if (word != PivCallBack::kFailedAnswerWord)
        PopupManager::sharedManager()->pushPopupOneButton(word == "ACCEPT_LIMIT" ? OneButton::OrderLimit
                                                                                 : OneButton::TryAgainLater);
    PivSendData::callOrderListR(0);
}

// The answer to accepting or refusing an order, in the received-order panel or in the HUD's order popup.
void answerOrder(PivCallBack& callBack, ReplyMap* reply, bool accepted) {
    GameScene* scene = replies::shopScene();
    if (!scene) return;
    const bool ok = replies::isOk(callBack, reply);
    if (scene->getGamePopupState() == PopupState::OrderManage) {
        CPannelOrderCheck* panel = scene->getM_pannelOrderCheck();
        if (ok && accepted) {
            panel->AcceptOrder();
        } else if (ok) {
            panel->RejectOrder();
        } else {
            panel->UnLockOrder();
            orderAnswerRefused(callBack, reply);
        }
    } else if (scene->getGamePopupState() == PopupState::Playing) {
        GameSceneUI* hud = scene->getGameUI();
        if (!hud) return;
        if (ok) {
            hud->resultOrder();
        } else {
            // The player's answer is not applied to an order the server did not take as answered: the notice is
            // drawn again, and the reloaded list shows what the server holds.
            hud->showOrderNotice();
            orderAnswerRefused(callBack, reply);
        }
    }
}

}  // namespace

void PivCallBack::callBackOrderable(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    const auto data = replies::isOk(*this, reply) ? getValueListFromMap(reply, "data") : nullptr;
    if (!data || data->empty()) {
        showEmptyOrderPanel(scene);
        engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
        return;
    }
    engine::Array* catalogue = GameSceneLicenses::getAllLicense();
    auto records = engine::Array::create();
    for (unsigned i = 0; i < data->size(); ++i) {
        const auto row = getElementListFromList(data.get(), i);
        if (!row) continue;
        const int licence = getElementIntergerFromList(row.get(), 0);
        auto* source = (catalogue && licence >= 0) ? catalogue->at<engine::Dictionary>(std::size_t(licence)) : nullptr;
        if (!source) continue;  // not a licence of the table in play
        auto record = engine::Dictionary::create();
        record->setString(std::to_string(licence), "LicenseNum");
        for (const char* key : kCopiedKeys) record->setString(source->valueForKey(key), key);
        const engine::String* user = getElementObjectPointFromList(row.get(), 1);
        record->setString(user ? user->text() : std::string(), "UserID");
        records->addObject(record);
    }
    if (scene) {
        CPannelOrder* panel = scene->getM_pannelOrder();
        panel->setOrderList(records.get());
        panel->showOrder();
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

void PivCallBack::callBackAcceptOrder(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    answerOrder(*this, reply, true);
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

void PivCallBack::callBackRefuseOrder(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    answerOrder(*this, reply, false);
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

void PivCallBack::callBackConfirmCompleteOrder(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    if (!replies::isOk(*this, reply)) {
        logRefusal(*this, reply);
    } else if (scene && !scene->getM_isVisiting()) {
        flushActivity();
        PivSendData::callOrderListO();
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

void PivCallBack::callBackConfirmCompleteReceive(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    if (!replies::isOk(*this, reply) || !scene) {
        if (!replies::isOk(*this, reply)) logRefusal(*this, reply);
        engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
        return;
    }
    const auto data = getValueMapFromMap(reply, "data");
    const int gold = data ? getValueIntegerFromMap(data.get(), "gold") : 0;
    const int exp = data ? getValueIntegerFromMap(data.get(), "exp") : 0;
    GCharacterManager* people = scene->getM_charManager();
    if (!scene->getM_isVisiting()) {
        flushActivity();
        PivGameData* state = PivGameData::sharedData();
        CPannelTutorial* tutorial = scene->getM_isPannelTutorial();
        if (WZUserData::sharedWZUserData()->getServerLevel() == 1 && state->getM_Exp() <= PivGameData::getExpList(1) &&
            tutorial && tutorial->getM_isTutorialStep() > kTutorialTopUpAfterStep) {
            // Just past the first level's threshold, as the tutorial expects.
            flushActivity(PivGameData::getExpList(1) - state->getM_Exp() + 1);
        }
        // The reward flies from the courier's tile; a slot that holds no courier any more gives no starting point.
        auto* courier = people ? people->getM_character()->at<GCharacter>(people->getDeliveryIndex(1)) : nullptr;
        CIsometricMap* map = scene->getM_isometricManager();
        engine::Node* tile = (courier && map) ? map->getShopTilePivSpriteMap(int(courier->getM_currTileX()),
                                                                             int(courier->getM_currTileY()))
                                              : nullptr;
        if (tile) {
            if (EffectManager* effects = EffectManager::sharedMng()) {
                effects->addEffectActionGold(scene, gold, tile->getPosition(), {0, 0});
                effects->addEffectActionExp(scene, exp, tile->getPosition(), {0, 0});
            }
        }
        if (GameSceneUI* hud = scene->getGameUI()) {
            hud->LabelTTFWithGold();
            hud->LabelTTFWithExp();
        }
        PivSendData::callOrderListR(0);
    }
    if (people) people->clearDeliveryIndex(1);
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

void PivCallBack::callBackSaveOrder(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    if (replies::isOk(*this, reply)) {
        auto* quests = QuestManager::sharedQuestManager();
        if (quests && quests->IsLiveQuestKind(QUEST_KIND_ORDER_PLACED))
            quests->Change_Quest_Value(QUEST_KIND_ORDER_PLACED, 0, 1);
        const auto data = getValueMapFromMap(reply, "data");
        const auto reward = data ? getCheckedNumberFromMap(data.get(), "reward", ReplyRanges::kCount) : std::nullopt;
        if (reward && *reward > 0) PivGameData::sharedData()->addSocialHeart(static_cast<int>(*reward));
        if (scene) scene->setGamePopupState(PopupState::FriendShopPlaying, true, true);
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::OrderPlaced);
        engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
        return;
    }
    const std::string word = getValueStringFromMap(reply, "return");
    engine::log("callBackSaveOrder :%s ", word.c_str());
    using Show = void (CPannelOrderMessage::*)();
    struct Refusal {
        const char* word;
        Show show;
    };
    static const Refusal kRefusals[] = {
        {"ACCEPT_LIMIT", &CPannelOrderMessage::showCantFriendOrderMessage},
        {"PERSON_ACCEPT_LIMIT", nullptr},  // names the friend: showCantOrderMessage(-1)
        {"ALREADY_USED", &CPannelOrderMessage::showAlready_usedMessage},
        {"ACTION_LIMIT", &CPannelOrderMessage::showCantMYOrderMessage},
    };
    for (const Refusal& refusal : kRefusals) {
        if (word != refusal.word || !scene) continue;
        scene->setGamePopupState(PopupState::Order, false, false);
        CPannelOrderMessage* message = scene->getM_pannelOrderMessage();
        if (!message->getParent()) scene->addChild(message, ShopZOrder::Panel, int(PopupState::Order));
        if (refusal.show)
            (message->*refusal.show)();
        else
            message->showCantOrderMessage(-1);
        break;
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}
