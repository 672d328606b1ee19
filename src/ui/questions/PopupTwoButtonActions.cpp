// What the two buttons of each question do. The asking panel is the shop scene's child whose tag is the popup
// state it had when it asked (the previous state); each answer hands the screen back to it, or to whatever the
// answer opens. The popup stays alive until its answer has returned, even when detaching it drops the last
// reference its owner held.
#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "decoration/actions/GameSceneDecoPopup.h"
#include "decoration/actions/GameSceneDecoProcess.h"
#include "decoration/list/GameSceneDecoList.h"
#include "decoration/mode/GameSceneDeco.h"
#include "decoration/popularity/DecoPop.h"
#include "map/CIsometricMap.h"
#include "net/PivSendData.h"
#include "production/GameSceneLicenses.h"
#include "production/collection/CPannelCollection.h"
#include "production/materials/GameSceneMTRL.h"
#include "quests/CPannelTutorial.h"
#include "quests/QuestManager.h"
#include "quests/window/GameSceneQuest.h"
#include "rewards/boxes/CPannelMagicBoxItem.h"
#include "rewards/currency/CPannelAddAP.h"
#include "rewards/currency/CPannelAddAngel.h"
#include "rewards/currency/CPannelAddCashGold.h"
#include "shopfloor/GameSceneHanger.h"
#include "shopfloor/dressing/GameSceneCharac.h"
#include "shopfloor/mannequin/CPannelMannequin.h"
#include "shopfloor/staff/CGameSceneEmployee.h"
#include "shopfloor/staff/CPannelNPCPromotion.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/buttons/cUIButton.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"

namespace {
constexpr int kTutorialStepOfPurchase = 13;
constexpr int kTutorialStepAfterPurchase = 14;
constexpr int kTutorialStepOfLicense = 3;
constexpr int kInteriorOnMap = 1;  // the decoration mode's category location while it runs on the map
constexpr int kPendingExtensionSlot = 6;
constexpr int kQuestStateRead = 20;  // a quest slot whose quest was read
constexpr int kLevelOfDecoShop = 2;  // the decoration shop opens above this level
constexpr const char* kNoticeDateKey = "EventSystemNoticeDate";

void state(unsigned value) {
    PivUtility::setGamePopupState(int(value), true, true);
}
void stateQuietly(unsigned value) {
    PivUtility::setGamePopupState(int(value), false, true);
}
void listOn(cUICustomScroll* list) {
    if (list) list->setEnable(true);
}
template <class Panel>
Panel* as(engine::Node* node) {
    return dynamic_cast<Panel*>(node);
}
}  // namespace

GameScene* PopupTwoButton::shop() const {
    auto* scene = m_shopScene.get();
    return scene ? scene : PivUtility::getGameScene();
}

engine::Node* PopupTwoButton::panel(int tag) const {
    auto* scene = shop();
    return scene ? scene->getChildByTag(tag) : nullptr;
}

void PopupTwoButton::click() {
    if (m_sound) m_sound->PlaySoundEffec(PivSoundManager::kClick);
}

void PopupTwoButton::detach() {
    removeFromParentAndCleanup(true);
}

void PopupTwoButton::loopCheckTouched(float) {
    const int current = PivUtility::getGamePopupState();
    if (current != int(PopupState::TwoButtonPopup) && current != int(PopupState::Employee)) return;
    if (!m_Btn_Ok || !m_Btn_No) return;
    engine::RefPtr<PopupTwoButton> self(this);
    switch (m_kind) {
        case POPUP_TWO_DISMISS_STAFF:
        case POPUP_GAME_END:
            if (m_Btn_No->isSelected()) {
                answer(false);
            } else if (m_Btn_Ok && m_Btn_Ok->isSelected()) {
                answer(true);
            }
            return;
        case POPUP_TWO_SELL_GOLD:
        case POPUP_TWO_SELL_CASH: {
            const bool yes = m_Btn_Ok->isSelected();
            const bool no = m_Btn_No->isSelected();
            if (yes || no) answer(yes);
            return;
        }
        default:
            if (m_Btn_Ok->isSelected()) answer(true);
            if (m_Btn_No && m_Btn_No->isSelected()) answer(false);
            return;
    }
}

void PopupTwoButton::answer(bool yes) {
    switch (m_kind) {
        case POPUP_TWO_CASH_SHORT:
        case POPUP_TWO_GOLD_SHORT: answerMoneyShort(yes); break;
        case POPUP_TWO_AP_SHORT: answerApShort(yes); break;
        case POPUP_TWO_BUY_MATERIAL_CASH:
        case POPUP_TWO_BUY_MATERIAL_GOLD: answerMaterial(yes); break;
        case POPUP_TWO_BUY_ITEM_HEART:
        case POPUP_TWO_BUY_ITEM_CASH:
        case POPUP_TWO_BUY_ITEM_GOLD: answerDecorationItem(yes); break;
        case POPUP_TWO_BUY_ALL_CASH:
        case POPUP_TWO_BUY_ALL_GOLD: answerWholeShop(yes); break;
        case POPUP_TWO_EXTEND_CASH:
        case POPUP_TWO_EXTEND_HEART: answerExtension(yes); break;
        case POPUP_TWO_SELL_GOLD:
        case POPUP_TWO_SELL_CASH: answerSale(yes); break;
        case POPUP_TWO_BUY_CLOTHES_GOLD:
        case POPUP_TWO_BUY_CLOTHES_CASH:
        case POPUP_TWO_BUY_ALL_CLOTHES: answerClothes(yes); break;
        case POPUP_TWO_GOLD_FOR_CASH: answerGoldForCash(yes); break;
        case POPUP_TWO_AP_FOR_CASH:
        case POPUP_TWO_WINGS_FOR_CASH: answerShopCurrency(yes); break;
        case POPUP_TWO_DRESSROOM_SHORT: answerDressRoomShort(yes); break;
        case POPUP_TWO_LIMIT_HANGER:
        case POPUP_TWO_LIMIT_DRESSROOM:
        case POPUP_TWO_LIMIT_MANNEQUIN:
        case POPUP_TWO_LIMIT_SEWING: answerSlotLimit(yes); break;
        case POPUP_TWO_DISMISS_STAFF: answerDismiss(yes); break;
        case POPUP_TWO_LEARN_LICENSE: answerLicense(yes); break;
        case POPUP_TWO_EVENT_NOTICE: answerEventNotice(yes); break;
        case POPUP_GAME_END: answerQuit(yes); break;
        case POPUP_TWO_PREVIEW_LICENSE: answerPreview(yes); break;
        case POPUP_TWO_SCREENSHOT: answerScreenshot(); break;
        case POPUP_TWO_HANGERS_FULL: answerHangersFull(yes); break;
        default: break;  // the owners of the other kinds hit-test the buttons themselves
    }
}

// Kinds 0 and 1: not enough cash or gold; yes opens the shop on the missing currency's page.
void PopupTwoButton::answerMoneyShort(bool yes) {
    auto* scene = shop();
    if (!scene) return;
    const bool cashPage = m_kind == POPUP_TWO_CASH_SHORT;
    const unsigned old = scene->getGameOldPopupState();
    const unsigned current = scene->getGamePopupState();
    auto* hud = scene->getGameUI();
    auto openShop = [&] { scene->onStartAddCashGold(cashPage); };
    auto backToPlaying = [&] {
        scene->setGamePopupState(PopupState::Playing, true, true);
        if (hud) hud->addMainMenuTouchDelegate();
    };
    auto* deco = scene->getM_gameDeco();
    const bool interiorOnMap =
        scene->getM_isInteriorMode() && deco && deco->getM_popupCategoryLocation() == kInteriorOnMap;
    click();
    detach();
    engine::RefPtr<engine::Node> asking(panel(int(old)));
    if (yes) {
        if (old == PopupState::Material) {
            state(old);
            if (auto* materials = as<GameSceneMTRL>(asking.get())) {
                listOn(materials->getScroller());
                materials->setPopupOpen(0);
                materials->BackToGamePlay();
            }
            removePopupWindow();
            openShop();
        } else if (old == PopupState::Licenses) {
            state(old);
            if (auto* book = as<GameSceneLicenses>(asking.get())) {
                book->setM_Popup_State(0);
                book->BackToGamePlay();
            }
            removePopupWindow();
            openShop();
        } else if (old == PopupState::Employee || old == PopupState::NpcPromotion) {
            state(old);
            if (auto* staff = as<CGameSceneEmployee>(asking.get())) staff->setPopupOpen(false);
            if (auto* promotion = as<CPannelNPCPromotion>(asking.get())) promotion->setPopupOpen(false);
            removePopupWindow();
            if (auto* staff = as<CGameSceneEmployee>(asking.get())) staff->RemoveSpritesFromScene();
            if (auto* promotion = as<CPannelNPCPromotion>(asking.get())) promotion->RemoveSpriteUI();
            if (asking) asking->removeFromParentAndCleanup(true);
            // The promotion is opened from the staff screen, which goes with it.
            if (old == PopupState::NpcPromotion) {
                engine::RefPtr<engine::Node> staffNode(panel(int(PopupState::Employee)));
                if (auto* staff = as<CGameSceneEmployee>(staffNode.get())) staff->RemoveSpritesFromScene();
                if (staffNode) staffNode->removeFromParentAndCleanup(true);
            }
            backToPlaying();
            openShop();
        } else if (old == PopupState::DecoList) {
            state(old);
            click();
            detach();
            if (auto* list = as<GameSceneDecoList>(asking.get())) list->BackToGamePlay();
            openShop();
            scene->allUserCreate(false, 0);
            scene->setGameState(GameState::Playing);
        } else if (old == PopupState::Charac) {
            if (asking) asking->removeFromParentAndCleanup(true);
            removePopupWindow();
            openShop();
        } else if (old == PopupState::Hanger || old == PopupState::Mannequin) {
            state(old);
            if (auto* hanger = as<GameSceneHanger>(asking.get())) {
                listOn(hanger->getScroller());
                hanger->setPopupOpen(false);
            }
            if (auto* mannequin = as<CPannelMannequin>(asking.get())) {
                listOn(mannequin->getScroller());
                mannequin->setPopupOpen(false);
            }
            if (auto* layer = as<PivBaseLayer>(asking.get())) layer->BackToGamePlay();
            openShop();
        } else if (old == PopupState::Playing) {
            if (interiorOnMap) {
                deco->exitDecoMode();
                openShop();
            }
        } else if (current == PopupState::Employee) {
            // The city purchase over the collection list asks in state 4.
            removePopupWindow();
            if (auto* collection = as<PivBaseLayer>(panel(int(PopupState::CollectionList)))) {
                engine::RefPtr<PivBaseLayer> held(collection);
                collection->BackToGamePlay();
            }
            openShop();
        } else if (old == PopupState::MagicBoxItem) {
            state(old);
            if (auto* box = as<PivBaseLayer>(asking.get())) box->BackToGamePlay();
            openShop();
        } else if (old == PopupState::Quest) {
            removePopupWindow();
            state(old);
            auto* window = as<GameSceneQuest>(asking.get());
            if (auto* quests = QuestManager::sharedQuestManager(); quests && window)
                quests->set_cur_quest_state(window->getM_nSlot(), kQuestStateRead);
            if (asking) asking->removeFromParentAndCleanup(true);
            state(PopupState::Playing);
            openShop();
        } else {
            removePopupWindow();
            state(old);
        }
        return;
    }
    if (old == PopupState::Material) {
        state(old);
        if (auto* materials = as<GameSceneMTRL>(asking.get())) {
            listOn(materials->getScroller());
            materials->setPopupOpen(0);
        }
        removePopupWindow();
    } else if (old == PopupState::Licenses) {
        state(old);
        if (auto* book = as<GameSceneLicenses>(asking.get())) {
            listOn(book->getM_Scroller());
            book->setM_Popup_State(0);
            book->resetAddLicense();
            book->setPopupOpen(false);
        }
    } else if (old == PopupState::Employee) {
        state(old);
        removePopupWindow();
    } else if (old == PopupState::NpcPromotion) {
        state(old);
        if (auto* promotion = as<CPannelNPCPromotion>(asking.get())) promotion->setPopupOpen(false);
        removePopupWindow();
    } else if (old == PopupState::DecoList) {
        state(old);
        if (auto* list = as<GameSceneDecoList>(asking.get())) listOn(list->getScroller());
        removePopupWindow();
    } else if (old == PopupState::Charac) {
        state(old);
        if (auto* room = as<GameSceneCharac>(asking.get())) listOn(room->getScroller());
        removePopupWindow();
    } else if (old == PopupState::Hanger || old == PopupState::Mannequin) {
        state(old);
        if (auto* hanger = as<GameSceneHanger>(asking.get())) {
            listOn(hanger->getScroller());
            hanger->setPopupOpen(false);
        }
        if (auto* mannequin = as<CPannelMannequin>(asking.get())) {
            listOn(mannequin->getScroller());
            mannequin->setPopupOpen(false);
        }
    } else if (old == PopupState::Playing) {
        if (interiorOnMap) {
            removePopupWindow();
            stateQuietly(PopupState::Playing);
        }
    } else if (current == PopupState::Employee) {
        removePopupWindow();
        state(PopupState::CollectionList);
    } else if (old == PopupState::MagicBoxItem) {
        removePopupWindow();
        state(old);
        if (auto* box = scene->getM_pannelMagicBoxItem()) box->ScrollEnable(true);
    } else {  // the quest window and every other asker
        removePopupWindow();
        state(old);
    }
}

// Kind 2: not enough action points to sew.
void PopupTwoButton::answerApShort(bool yes) {
    auto* scene = shop();
    click();
    removePopupWindow();
    detach();
    if (!scene) return;
    if (yes)
        scene->onStartAddAP();
    else
        state(PopupState::Playing);
    scene->setM_isSewingStarted(false);
}

// Kinds 3 and 4: buying the materials of the basket, asked over the materials panel or the licence book.
void PopupTwoButton::answerMaterial(bool yes) {
    auto* scene = shop();
    if (!scene) return;
    const unsigned old = scene->getGameOldPopupState();
    if (old != PopupState::Material && old != PopupState::Licenses) return;
    engine::RefPtr<engine::Node> materials(panel(int(PopupState::Material)));
    auto* basket = as<GameSceneMTRL>(materials.get());
    if (yes && old == PopupState::Licenses) {
        detach();
    } else {
        click();
        detach();
    }
    state(old);
    if (old == PopupState::Material) {
        if (basket) {
            listOn(basket->getScroller());
            basket->setPopupOpen(0);
        }
    } else if (auto* book = as<GameSceneLicenses>(panel(int(PopupState::Licenses)))) {
        listOn(book->getM_Scroller());
        book->setM_Popup_State(0);
    }
    removePopupWindow();
    // Over the licence book the materials panel is not open: there is no basket to empty.
    if (!basket) return;
    if (yes && old == PopupState::Material)
        basket->sendBuyBucketList();
    else
        basket->removeBuyBucketList();
}

// Back to whoever asked a decoration question: the decoration list with its list on, else the playing shop.
static void backToDecoration(GameScene* scene, bool listToo) {
    if (scene->getGameOldPopupState() == PopupState::DecoList) {
        state(PopupState::DecoList);
        auto* list = dynamic_cast<GameSceneDecoList*>(scene->getChildByTag(int(PopupState::DecoList)));
        if (listToo && list) listOn(list->getScroller());
    } else {
        stateQuietly(PopupState::Playing);
    }
}

static void answerItemWindow(GameScene* scene, int answer) {
    auto* deco = scene->getM_gameDeco();
    if (auto* window = deco ? deco->getM_itemWindow() : nullptr) {
        engine::RefPtr<GameSceneDecoPopup> held(window);
        window->processTouchPopupBuySell(answer);
    }
}

// Kinds 5, 6 and 7: buying one decoration item; the item window acts on the answer.
void PopupTwoButton::answerDecorationItem(bool yes) {
    auto* scene = shop();
    click();
    removePopupWindow();
    detach();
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
void PopupTwoButton::answerWholeShop(bool yes) {
    auto* scene = shop();
    click();
    removePopupWindow();
    detach();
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
void PopupTwoButton::answerExtension(bool yes) {
    auto* scene = shop();
    if (!scene) return;
    auto* deco = scene->getM_gameDeco();
    engine::RefPtr<engine::Node> listNode(panel(int(PopupState::DecoList)));
    auto* list = as<GameSceneDecoList>(listNode.get());
    const unsigned old = scene->getGameOldPopupState();
    if (deco && deco->getM_pendingPopup() == kPendingExtensionSlot) {
        detach();
        state(PopupState::DecoList);
        deco->setM_pendingPopup(0);
        if (yes && list) PivSendData::callSaveFSlot(list->getM_slotCode(), false);
        return;
    }
    if (!yes) {
        click();
        detach();
        if (old == PopupState::DecoList) {
            state(old);
            if (list) listOn(list->getScroller());
        } else {
            state(old);
        }
        if (deco) deco->setM_pendingPopup(0);
        removePopupWindow();
        return;
    }
    const int required = list ? list->getM_extendLevel() : 0;
    if (WZUserData::sharedWZUserData()->getServerLevel() < required || !list) {
        // Below the level the extension needs: closed as the no button closes it.
        click();
        detach();
        removePopupWindow();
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
    click();
    detach();
    removePopupWindow();
    list->BackToGamePlay();
    state(PopupState::Playing);
    scene->setGameState(GameState::Playing);
    scene->allUserCreate(false, 0);
}

// Kinds 12 and 29: selling a decoration item; both buttons are read before either acts.
void PopupTwoButton::answerSale(bool yes) {
    auto* scene = shop();
    click();
    removePopupWindow();
    detach();
    if (!scene) return;
    backToDecoration(scene, true);
    answerItemWindow(scene, yes ? 0 : 1);
}

// Kinds 13, 14 and 15: buying one clothes item, or every worn item, in the dressing room.
void PopupTwoButton::answerClothes(bool yes) {
    auto* scene = shop();
    click();
    state(PopupState::Charac);
    removePopupItemBuy();
    removePopupWindow();
    detach();
    engine::RefPtr<engine::Node> roomNode(scene ? scene->getChildByTag(int(PopupState::Charac)) : nullptr);
    auto* room = as<GameSceneCharac>(roomNode.get());
    if (!room) return;
    if (!yes)
        listOn(room->getScroller());
    else if (m_kind == POPUP_TWO_BUY_ALL_CLOTHES)
        room->initAllBuyChargePopup();
    else
        room->initBuyChargePopup();
}

// Kind 17: gold for cash in the cash and gold shop.
void PopupTwoButton::answerGoldForCash(bool yes) {
    auto* scene = shop();
    click();
    detach();
    removePopupWindow();
    if (!scene) return;
    const unsigned old = scene->getGameOldPopupState();
    state(old);
    if (old != PopupState::CashGold) return;
    if (auto* cashGold = as<CPannelAddCashGold>(panel(int(PopupState::CashGold)))) {
        engine::RefPtr<CPannelAddCashGold> held(cashGold);
        cashGold->chargeCahsGold(yes);
    }
}

// Kinds 19 and 20: action points or wings for cash; the asking panel holds the popup and removes it itself.
void PopupTwoButton::answerShopCurrency(bool yes) {
    auto* scene = shop();
    click();
    detach();
    if (!scene) return;
    const unsigned old = scene->getGameOldPopupState();
    if (old == PopupState::AddAngel) {
        state(old);
        if (auto* wings = as<CPannelAddAngel>(panel(int(old)))) {
            engine::RefPtr<CPannelAddAngel> held(wings);
            wings->buyWing(yes);
            if (!yes) wings->setTouchLock(false);
        }
    } else if (old == PopupState::AddAP) {
        state(old);
        if (auto* ap = as<CPannelAddAP>(panel(int(old)))) {
            engine::RefPtr<CPannelAddAP> held(ap);
            ap->buyAP(yes);
            if (!yes) ap->setTouchLock(false);
        }
    } else {
        state(old);
    }
    removePopupWindow();
}

// Kind 22: not enough cash or gold in the dressing room.
void PopupTwoButton::answerDressRoomShort(bool yes) {
    auto* scene = shop();
    engine::RefPtr<engine::Node> roomNode(scene ? scene->getChildByTag(int(PopupState::Charac)) : nullptr);
    if (yes) {
        if (roomNode) roomNode->removeFromParentAndCleanup(true);
    } else {
        click();
        state(PopupState::Charac);
    }
    removePopupItemBuy();
    removePopupWindow();
    detach();
    if (!scene) return;
    if (yes) {
        scene->onStartAddCashGold(true);
    } else if (auto* room = as<GameSceneCharac>(roomNode.get())) {
        listOn(room->getScroller());
    }
}

// Kinds 23 to 26: a furniture kind at its slot limit; "Beli" (no) goes to the shop-extension board.
void PopupTwoButton::answerSlotLimit(bool yes) {
    auto* scene = shop();
    click();
    removePopupItemBuy();
    removePopupWindow();
    detach();
    auto* deco = scene ? scene->getM_gameDeco() : nullptr;
    if (!deco) return;
    if (yes) {
        if (deco->getM_popupCategoryLocation() != 0) {
            stateQuietly(PopupState::Playing);
        } else {
            state(PopupState::DecoList);
            if (auto* list = as<GameSceneDecoList>(panel(int(PopupState::DecoList)))) listOn(list->getScroller());
        }
        deco->setM_pendingPopup(0);
        return;
    }
    static constexpr int kCategoryOf[] = {3, 4, 2, 1};  // hangers, dressing rooms, mannequins, sewing machines
    deco->setM_pendingPopup(0);
    if (auto* process = deco->getM_decoProcess())
        process->processSelectLimitOverFurniture(kCategoryOf[m_kind - POPUP_TWO_LIMIT_HANGER], true);
}

// Kind 28: dismissing a staff member.
void PopupTwoButton::answerDismiss(bool yes) {
    auto* scene = shop();
    click();
    detach();
    if (scene && scene->getGameOldPopupState() == PopupState::Employee) {
        state(PopupState::Employee);
        if (auto* staff = as<CGameSceneEmployee>(panel(int(PopupState::Employee)))) {
            engine::RefPtr<CGameSceneEmployee> held(staff);
            if (staff->getM_viewState() == CGameSceneEmployee::kClerks) {
                if (auto* clerks = staff->getM_clerkList()) {
                    // Kept: the list shows again and takes touches.
                    if (!yes) clerks->setVisible(true);
                    clerks->setTouchEnabled(true);
                }
                if (yes) staff->setPopupOpen(false);
            }
            if (yes) staff->EmployeeKick();
        }
    }
    removePopupWindow();
}

// Kind 30: learning the licence chosen in the licence book.
void PopupTwoButton::answerLicense(bool yes) {
    auto* scene = shop();
    const bool tutorial = scene && scene->getM_isTutorialMode();
    if (!yes && tutorial) return;
    click();
    removePopupWindow();
    detach();
    state(PopupState::Licenses);
    auto* book = as<GameSceneLicenses>(panel(int(PopupState::Licenses)));
    if (!book) return;
    engine::RefPtr<GameSceneLicenses> held(book);
    if (yes) {
        listOn(book->getM_Scroller());
        PivSendData::callAddLicense(book->getLearnLicenseNum(), book->getLearnLicenseFree());
        book->setPopupOpen(false);
        if (tutorial) PivSendData::callUpdateTutorialSetp(kTutorialStepOfLicense);
    } else {
        book->resetAddLicense();
        listOn(book->getM_Scroller());
        book->setM_Popup_State(0);
        book->setPopupOpen(false);
    }
}

// Kind 31: the event notice; "Tutup" keeps it away for the rest of the day.
void PopupTwoButton::answerEventNotice(bool yes) {
    auto* scene = shop();
    click();
    removePopupWindow();
    detach();
    if (!scene) return;
    const unsigned old = scene->getGameOldPopupState();
    if (old == PopupState::Tutorial)
        stateQuietly(old);
    else if (old == PopupState::OneButtonPopup || old == PopupState::Licenses)
        state(old);
    else
        state(PopupState::Playing);
    if (yes) {
        scene->alertView(0);
    } else {
        auto* today = PivGameData::sharedData()->getTodayDate();
        auto& defaults = engine::UserDefault::shared();
        defaults.setStringForKey(kNoticeDateKey, today ? today->text() : std::string());
        defaults.flush();
    }
    scene->setM_isEventAlert(false);
}

// Kind 32: leaving the game.
void PopupTwoButton::answerQuit(bool yes) {
    click();
    if (yes) {
        engine::Director::shared().end();
        return;
    }
    m_kind = POPUP_TWO_CASH_SHORT;
    removePopupWindow();
    detach();
    auto* scene = shop();
    if (!scene) return;
    stateQuietly(scene->getGameOldPopupState());
    if (auto* cashGold = scene->getM_isAddCashGold()) {
        engine::log("POPUP_GAME_END No -> CashGold touchOn");
        cashGold->setTouchLock(false);
        cashGold->setListEnable(true);
    }
}

// Kind 36: previewing a licence of a collection for cash.
void PopupTwoButton::answerPreview(bool yes) {
    click();
    removePopupWindow();
    detach();
    state(PopupState::CollectionItem);
    auto* collection = as<CPannelCollection>(panel(int(PopupState::CollectionItem)));
    if (!collection) return;
    collection->clearPending();
    if (yes) PivSendData::callAddPressLicCollectNo(collection->getCollectionNumber(), collection->getLicenseCode());
}

// Kind 37: the screenshot was saved; both buttons close.
void PopupTwoButton::answerScreenshot() {
    click();
    removePopupWindow();
    detach();
    if (auto* scene = shop()) state(scene->getGameOldPopupState());
}

// Kind 38: no room on the hangers; yes goes to the decoration shop.
void PopupTwoButton::answerHangersFull(bool yes) {
    auto* scene = shop();
    click();
    removePopupWindow();
    detach();
    state(PopupState::Playing);
    if (!scene) return;
    scene->setM_isSewingStarted(false);
    if (!yes) return;
    if (WZUserData::sharedWZUserData()->getServerLevel() > kLevelOfDecoShop) {
        if (auto* hud = scene->getGameUI()) {
            hud->removeTargetTouchDelegate();
            hud->hideSubUIAction();
        }
        scene->onStartDecoShop();
    } else {
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::DecorationButton, nullptr);
    }
}
