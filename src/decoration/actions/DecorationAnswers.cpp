// The decoration mode's answers to its questions: buying or selling an item of the item window, one floor or
// wall for the whole shop, extending the shop, a furniture kind at its slot limit, and "not enough cash or gold"
// over the decoration list or the interior on the map; OK on a furniture kind's slots being full, and the notices
// of a decoration score or hearts too low over the list.
#include "app/PivGameData.h"
#include "app/WZUserData.h"
#include "decoration/actions/GameSceneDecoPopup.h"
#include "decoration/actions/GameSceneDecoProcess.h"
#include "decoration/list/GameSceneDecoList.h"
#include "decoration/mode/GameSceneDeco.h"
#include "decoration/popularity/DecoPop.h"
#include "map/CIsometricMap.h"
#include "net/PivSendData.h"
#include "quests/CPannelTutorial.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/popups/OneButtonAnswers.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/questions/TwoButtonAnswers.h"
#include "ui/scripted/PopupXmlOneButton.h"
#include "ui/scripted/XmlOneButtonAnswers.h"

namespace {
using ui::answer::listOn;
using ui::answer::state;
using ui::answer::stateQuietly;

constexpr int kTutorialStepOfPurchase = 13;
constexpr int kTutorialStepAfterPurchase = 14;
constexpr int kInteriorOnMap = 1;  // the decoration mode's category location while it runs on the map
constexpr int kPendingExtensionSlot = 6;

// Back to whoever asked a decoration question: the decoration list with its list on, else the playing shop.
void backToDecoration(GameScene* scene, bool listToo) {
    if (scene->getGameOldPopupState() == PopupState::DecoList) {
        state(PopupState::DecoList);
        auto* list = dynamic_cast<GameSceneDecoList*>(scene->getChildByTag(int(PopupState::DecoList)));
        if (listToo && list) listOn(list->getScroller());
    } else {
        stateQuietly(PopupState::Playing);
    }
}

void answerItemWindow(GameScene* scene, int answer) {
    auto* deco = scene->getM_gameDeco();
    if (auto* window = deco ? deco->getM_itemWindow() : nullptr) {
        engine::RefPtr<GameSceneDecoPopup> held(window);
        window->processTouchPopupBuySell(answer);
    }
}

// Kinds 5, 6 and 7: buying one decoration item; the item window acts on the answer.
void answerDecorationItem(const TwoButtonAnswer& answer) {
    auto& popup = answer.popup;
    const bool yes = answer.yes;
    auto* scene = popup.shop();
    popup.clickAndClose();
    if (!scene) return;
    if (yes && scene->getM_isTutorialMode()) {
        auto* popularity = scene->getM_decoPop();
        if (auto* points = popularity ? popularity->getM_decoPopPoint() : nullptr) points->hideUI();
        auto* tutorial = scene->getM_isPannelTutorial();
        if (tutorial && tutorial->getM_isTutorialStep() == kTutorialStepOfPurchase) {
            engine::RefPtr<CPannelTutorial> held(tutorial);
            if (auto* deco = scene->getM_gameDeco()) tutorial->setM_isFurnitureType(deco->getM_selectedFurnitureType());
            if (auto* map = scene->getM_isometricManager()) map->setSelectedFurnitureOpacity(255);
            tutorial->RemoveSpritesFromMain();
            tutorial->setM_isTutorialStep(kTutorialStepAfterPurchase);
            tutorial->TutorialSprites();
        }
    } else {
        backToDecoration(scene, true);
    }
    answerItemWindow(scene, yes ? 0 : 1);
}

// Kinds 8 and 9: one floor or wall for the whole shop, applied when the balance covers the price.
void answerWholeShop(const TwoButtonAnswer& answer) {
    auto& popup = answer.popup;
    const bool yes = answer.yes;
    auto* scene = popup.shop();
    popup.clickAndClose();
    if (!scene) return;
    backToDecoration(scene, false);
    if (yes) {
        auto* deco = scene->getM_gameDeco();
        auto* map = scene->getM_isometricManager();
        // Laid exactly when the purchase will be paid: the same checks as the charge, in every currency.
        auto* process = deco ? deco->getM_decoProcess() : nullptr;
        const bool covered = process && process->isAffordable();
        if (covered && deco && map) {
            const int code = deco->getM_selectedItemCode();
            if (deco->getM_selectedCategory() == 0) {
                map->setTileAll(unsigned(code));
            } else if (deco->getM_selectedCategory() == 2) {
                map->setWallAll(unsigned(code));
                scene->reorderObjectInShop(true);
            }
        }
    }
    answerItemWindow(scene, yes ? 0 : 1);
}

// Kinds 10 and 11: extending the shop, or a slot bought on the shop-extension board.
void answerExtension(const TwoButtonAnswer& answer) {
    auto& popup = answer.popup;
    const bool yes = answer.yes;
    auto* scene = popup.shop();
    if (!scene) return;
    auto* deco = scene->getM_gameDeco();
    engine::RefPtr<engine::Node> listNode(popup.panel(int(PopupState::DecoList)));
    auto* list = dynamic_cast<GameSceneDecoList*>(listNode.get());
    const unsigned old = scene->getGameOldPopupState();
    if (deco && deco->getM_pendingPopup() == kPendingExtensionSlot) {
        popup.detach();
        state(PopupState::DecoList);
        deco->setM_pendingPopup(0);
        if (yes && list) PivSendData::callSaveFSlot(list->getM_slotCode(), false);
        return;
    }
    if (!yes) {
        popup.click();
        popup.detach();
        if (old == PopupState::DecoList) {
            state(old);
            if (list) listOn(list->getScroller());
        } else {
            state(old);
        }
        if (deco) deco->setM_pendingPopup(0);
        popup.removePopupWindow();
        return;
    }
    const int required = list ? list->getM_extendLevel() : 0;
    if (WZUserData::sharedWZUserData()->getServerLevel() < required || !list) {
        // Below the level the extension needs: closed as the no button closes it.
        popup.click();
        popup.detach();
        popup.removePopupWindow();
        state(old);
        if (old == PopupState::DecoList && list) listOn(list->getScroller());
        if (deco) deco->setM_pendingPopup(0);
        return;
    }
    auto* data = PivGameData::sharedData();
    data->shopLevelExtend(data->getM_shopExtendedLevel() + 1);
    auto tiles = engine::Array::create();
    auto furniture = engine::Array::create();
    if (auto* map = scene->getM_isometricManager()) {
        map->SerchAllShopTile(tiles.get());
        map->SearchAllShopFurniture(furniture.get());
    }
    PivSendData::callShopExtendMap(list->getM_extendSizeValue(), furniture.get(), tiles.get());
    popup.click();
    popup.detach();
    popup.removePopupWindow();
    list->BackToGamePlay();
    state(PopupState::Playing);
    scene->setGameState(GameState::Playing);
    scene->allUserCreate(false, 0);
}

// Kinds 12 and 29: selling a decoration item; both buttons are read before either acts.
void answerSale(const TwoButtonAnswer& answer) {
    auto& popup = answer.popup;
    const bool yes = answer.yes;
    auto* scene = popup.shop();
    popup.clickAndClose();
    if (!scene) return;
    backToDecoration(scene, true);
    answerItemWindow(scene, yes ? 0 : 1);
}

// Kinds 23 to 26: a furniture kind at its slot limit; "Beli" (no) goes to the shop-extension board.
void answerSlotLimit(const TwoButtonAnswer& answer) {
    auto& popup = answer.popup;
    const bool yes = answer.yes;
    auto* scene = popup.shop();
    popup.click();
    popup.removePopupItemBuy();
    popup.removePopupWindow();
    popup.detach();
    auto* deco = scene ? scene->getM_gameDeco() : nullptr;
    if (!deco) return;
    if (yes) {
        if (deco->getM_popupCategoryLocation() != 0) {
            stateQuietly(PopupState::Playing);
        } else {
            state(PopupState::DecoList);
            if (auto* list = dynamic_cast<GameSceneDecoList*>(popup.panel(int(PopupState::DecoList))))
                listOn(list->getScroller());
        }
        deco->setM_pendingPopup(0);
        return;
    }
    static constexpr int kCategoryOf[] = {3, 4, 2, 1};  // hangers, dressing rooms, mannequins, sewing machines
    deco->setM_pendingPopup(0);
    if (auto* process = deco->getM_decoProcess())
        process->processSelectLimitOverFurniture(kCategoryOf[popup.getKind() - POPUP_TWO_LIMIT_HANGER], true);
}

// "Not enough cash or gold" over the decoration list: yes leaves the list for the shop and the game plays on.
void moneyShortOverList(const MoneyShortAnswer& answer) {
    auto& popup = answer.popup;
    auto* list = dynamic_cast<GameSceneDecoList*>(answer.asker);
    state(answer.askedIn);
    if (!answer.yes) {
        if (list) listOn(list->getScroller());
        popup.removePopupWindow();
        return;
    }
    popup.click();
    popup.detach();
    if (list) list->BackToGamePlay();
    answer.openShop();
    answer.scene.allUserCreate(false, 0);
    answer.scene.setGameState(GameState::Playing);
}

// The same over the playing shop: only the interior on the map answers it.
void moneyShortOverMap(const MoneyShortAnswer& answer) {
    auto* deco = answer.scene.getM_gameDeco();
    const bool interiorOnMap =
        answer.scene.getM_isInteriorMode() && deco && deco->getM_popupCategoryLocation() == kInteriorOnMap;
    if (!interiorOnMap) return;
    if (answer.yes) {
        deco->exitDecoMode();
        answer.openShop();
    } else {
        answer.popup.removePopupWindow();
        stateQuietly(PopupState::Playing);
    }
}

// A furniture kind's slots are full: over the playing shop the decoration mode goes back to its first mode.
void answerSlotsFull(const OneButtonAnswer& answer) {
    if (answer.previous == int(PopupState::Playing)) {
        if (auto* deco = answer.scene ? answer.scene->getM_gameDeco() : nullptr) deco->setM_mode(0);
    }
}

// The score or the hearts are too low: the list takes touches again.
void backToList(const XmlOneButtonAnswer& answer) {
    answer.popup.giveBack(PopupState::DecoList);
    auto* shopLayer = answer.shopLayer;
    if (auto* list = shopLayer ? dynamic_cast<GameSceneDecoList*>(shopLayer->getChildByTag(int(PopupState::DecoList)))
                               : nullptr) {
        if (auto* scroller = list->getScroller()) scroller->setEnable(true);
    }
}

const XmlOneButtonAnswers::Entry kNotices[] = {{POPUP_XML_DECO_SCORE_SHORT, backToList}};
const HeartsShortRows::Entry kHeartsShortRows[] = {{PopupState::DecoList, backToList}};
const OneButtonAnswers::Entry kMessages[] = {
    {OneButtonStage::Second, OneButton::HangerSlotsFull, answerSlotsFull},
    {OneButtonStage::Second, OneButton::DressRoomSlotsFull, answerSlotsFull},
    {OneButtonStage::Second, OneButton::MannequinSlotsFull, answerSlotsFull},
    {OneButtonStage::Second, OneButton::SewingSlotsFull, answerSlotsFull},
};
const TwoButtonAnswers::Entry kAnswers[] = {
    {POPUP_TWO_BUY_ITEM_HEART, answerDecorationItem},
    {POPUP_TWO_BUY_ITEM_CASH, answerDecorationItem},
    {POPUP_TWO_BUY_ITEM_GOLD, answerDecorationItem},
    {POPUP_TWO_BUY_ALL_CASH, answerWholeShop},
    {POPUP_TWO_BUY_ALL_GOLD, answerWholeShop},
    {POPUP_TWO_EXTEND_CASH, answerExtension},
    {POPUP_TWO_EXTEND_HEART, answerExtension},
    {POPUP_TWO_SELL_GOLD, answerSale},
    {POPUP_TWO_SELL_CASH, answerSale},
    {POPUP_TWO_LIMIT_HANGER, answerSlotLimit},
    {POPUP_TWO_LIMIT_DRESSROOM, answerSlotLimit},
    {POPUP_TWO_LIMIT_MANNEQUIN, answerSlotLimit},
    {POPUP_TWO_LIMIT_SEWING, answerSlotLimit},
};
const MoneyShortAnswers::Entry kMoneyShortRows[] = {
    {PopupState::DecoList, moneyShortOverList},
    {PopupState::Playing, moneyShortOverMap},
};
}  // namespace
