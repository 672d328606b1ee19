// The server's answers to decoration mode and to the shop's growth: the two layout saves, the functional slots,
// the shop extension, the popularity bonus and the layout that a level-up brings.
#include <cstdlib>
#include <string>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/list/GameSceneDecoList.h"
#include "decoration/list/ShopDeocExtend.h"
#include "decoration/mode/GameSceneDeco.h"
#include "map/CIsometricMap.h"
#include "map/CMannequin.h"
#include "map/Furniture.h"
#include "net/PivSendData.h"
#include "quests/QuestKind.h"
#include "quests/QuestManager.h"
#include "replies/HandlerSupport.h"
#include "replies/PivCallBack.h"
#include "replies/ReplyValues.h"
#include "replies/cMsgFurnitureData.h"
#include "replies/cMsgTileMap.h"
#include "rewards/inbox/CPannelInbox.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/cleaning/CPannelAllClean.h"
#include "shopscene/cleaning/CleaningController.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"

namespace {

constexpr int kExtensionTab = 3;
constexpr int kNoLicence = 99999;

// A null text, one that is no number and one outside the int range all become 0, so a caller
// cannot tell these from a real 0. The text "12" gives 12.
int textNumber(const engine::String* text) {
    return text ? static_cast<int>(checkedNumberOfText(text->text(), ReplyRanges::kInt, "reply text").value_or(0)) : 0;
}

// Entries that are not dictionaries are passed over and a null list is an empty one. The list is
// walked in place, so f may change a record but must not add to the list or remove from it.
template <class F>
void eachRecord(engine::Array* list, F&& f) {
    if (!list) return;
    for (engine::Object* object : *list)
        if (auto* record = dynamic_cast<engine::Dictionary*>(object)) f(*record);
}

// The four slot counts of a "getfslot" or "savefslot" answer; a missing or impossible count keeps the stored one.
void storeSlots(PivCallBack& callBack, const ReplyMap* data) {
    PivGameData* state = PivGameData::sharedData();
    // The stored count is the fallback of each read: with 4 hangers stored and no "hanger" in the
    // answer, 4 is written back. setSlots takes all four counts at once, which is why every one
    // needs a value.
    auto read = [&](const char* key, int kept) {
        return static_cast<int>(callBack.getCheckedNumberFromMap(data, key, ReplyRanges::kCount).value_or(kept));
    };
    state->setSlots(read("sewing", state->getM_slotSewing()), read("hanger", state->getM_slotHanger()),
                    read("dressroom", state->getM_slotDressRoom()), read("mannequin", state->getM_slotMannequin()));
}

}  // namespace

// Takes the answer to a whole layout save: ends decoration mode and gives the client's records the
// ids the server now uses. An entry and a record belong together when item code, x and y all
// agree, since the old id cannot link them.
void PivCallBack::callBackBatchShopDPSet(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    if (replies::isOk(*this, reply) && scene) {
        // The answer ends decoration mode even when the mode is about to be reopened.
        if (scene->getM_isInteriorMode()) scene->releaseDeco();
        if (const auto data = getValueMapFromMap(reply, "data")) {
            if (const auto info = getValueListFromMap(data.get(), "info")) {
                for (unsigned i = 0; i < info->size(); ++i) {
                    const auto entry = getElementMapFromList(info.get(), i);
                    if (!entry) continue;
                    engine::RefPtr<engine::String> id(getValueObjectPointFromMap(entry.get(), "id"));
                    const int code = textNumber(getValueObjectPointFromMap(entry.get(), "item_cd"));
                    const int x = textNumber(getValueObjectPointFromMap(entry.get(), "x"));
                    const int y = textNumber(getValueObjectPointFromMap(entry.get(), "y"));
                    // An entry without an id is dropped, so the records at its tile keep the id
                    // they had.
                    if (!id) continue;
                    // An id already present is replaced, unlike in
                    // callBackBatchShopDPSetBuyingItem. An entry with id 812, code 40, x 3 and y 7
                    // changes each record of code 40 at (3, 7) to "812" and leaves one of code 40
                    // at (3, 8) alone.
                    auto adopt = [&](engine::Dictionary& record) {
                        if (PivUtility::valueForKeyInt("item_cd", &record) != code ||
                            PivUtility::valueForKeyInt("x", &record) != x ||
                            PivUtility::valueForKeyInt("y", &record) != y)
                            return;
                        record.removeObjectForKey("id");
                        record.setString(std::to_string(textNumber(id.get())), "id");
                    };
                    // The entry does not say which list its object is in, so both are searched.
                    eachRecord(scene->getM_dpInfoList(), adopt);
                    eachRecord(scene->getM_machineDB(), adopt);
                }
            }
        }
        if (GameSceneUI* hud = scene->getGameUI()) hud->setPopularityHeart();
    } else if (scene && scene->getM_isInteriorMode()) {
        // A refused save has already left decoration mode on the client; the controller must go, or the next
        // opening would find interior mode still on and open dead.
        scene->releaseDeco();
    }
    // This test stands outside both branches and so follows a refused save as well. One count of
    // zero is enough: two sewing machines and no hanger still bring the notice.
    if (CIsometricMap* map = scene ? scene->getM_isometricManager() : nullptr)
        if (map->getSewingCount() == 0 || map->getHangerCount() == 0)
            PopupManager::sharedManager()->pushPopupOneButton(OneButton::NeedMachineAndHanger);
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// Takes the answer to the save that follows a purchase in decoration mode. The money is stored
// first, then the records that have no id yet get theirs, and the objects on the map learn the
// same id. The mode stays open, except where the tutorial step below completes it.
void PivCallBack::callBackBatchShopDPSetBuyingItem(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    if (replies::isOk(*this, reply) && scene) {
        const auto data = getValueMapFromMap(reply, "data");
        // The list may be missing while "data" is there: the money is then still stored, and adopt
        // leaves every record untouched.
        const auto info = data ? getValueListFromMap(data.get(), "info") : nullptr;
        if (data) {
            using namespace ReplyRanges;
            replies::storeTotals({.gold = getCheckedNumberFromMap(data.get(), "gold", kGold),
                                  .cash = getCheckedNumberFromMap(data.get(), "cash", kCount),
                                  .hearts = getCheckedNumberFromMap(data.get(), "heart", kCount)});
        }
        CIsometricMap* map = scene->getM_isometricManager();
        // Each new object takes the id of the answer's entry at its own tile.
        auto adopt = [&](engine::Array* records, bool machines) {
            eachRecord(records, [&](engine::Dictionary& record) {
                // A record that has an id is already known to the server, so only the newly placed
                // ones are matched.
                if (!info || record.objectForKey("id")) return;
                // A missing coordinate becomes an empty text, because a std::string must not be
                // built from a null pointer.
                const std::string x =
                    PivUtility::valueForKey("x", &record) ? PivUtility::valueForKey("x", &record) : "";
                const std::string y =
                    PivUtility::valueForKey("y", &record) ? PivUtility::valueForKey("y", &record) : "";
                for (unsigned i = 0; i < info->size(); ++i) {
                    const auto entry = getElementMapFromList(info.get(), i);
                    if (!entry) continue;
                    const engine::String* ex = getValueObjectPointFromMap(entry.get(), "x");
                    const engine::String* ey = getValueObjectPointFromMap(entry.get(), "y");
                    // Coordinates are compared as texts, not as numbers, so both sides must be
                    // written alike: "7" matches "7" but not "07".
                    if (!ex || !ey || ex->text() != x || ey->text() != y) continue;
                    engine::RefPtr<engine::String> id(getValueObjectPointFromMap(entry.get(), "id"));
                    // The first entry at the tile decides. If it has no id the search ends and the
                    // record stays without one, so a later answer can still fill it.
                    if (!id) break;
                    record.removeObjectForKey("id");
                    record.setObject(id, "id");
                    const int serverId = replies::numberOrText(*this, entry.get(), "id");
                    // The object on the map has to carry the server's id too. A display record
                    // leads to its mannequin through "MQID", a machine record to its sewing
                    // machine through "ID"; when the map has no such object only the record is
                    // updated.
                    if (!machines) {
                        if (CMannequin* mannequin =
                                map ? map->getMannequin(unsigned(PivUtility::valueForKeyInt("MQID", &record)))
                                    : nullptr)
                            mannequin->setM_displayID(serverId);
                    } else if (CSewingMachine* machine =
                                   map ? map->getSewingMachine(unsigned(PivUtility::valueForKeyInt("ID", &record)))
                                       : nullptr) {
                        CPannelDP* catalogue = scene->getM_pannelDP();
                        // The ability is looked up in the catalogue by item code and is 0 when
                        // there is no catalogue. It is written to both the machine and its record
                        // so that the two agree.
                        const int ability =
                            catalogue
                                ? int(catalogue->getAbilityWithNum(PivUtility::valueForKeyUInt("item_cd", &record)))
                                : 0;
                        machine->setM_ability(ability);
                        record.setString(std::to_string(ability), "Ability");
                        machine->setM_serverID(serverId);
                    }
                    break;
                }
            });
        };
        adopt(scene->getM_dpInfoList(), false);
        adopt(scene->getM_machineDB(), true);
        PivSendData::saveActivity(0, 0, kNoLicence, true, 0, 0, 1);
        if (scene->getM_isTutorialMode())
            if (GameSceneDeco* deco = scene->getM_gameDeco()) {
                // The extra reference keeps the decoration controller alive until its own method
                // returns, even if completing the mode makes the scene let go of it.
                engine::RefPtr<GameSceneDeco> keep(deco);
                deco->touchEndedButtonCompleteDP();
            }
        // The state and the controller are asked for afresh, because the tutorial step above may
        // have ended decoration mode.
        if (scene->getGameState() == GameState::Decoration) {
            if (GameSceneDeco* deco = scene->getM_gameDeco()) deco->initBottomLabelTTF();
            // While a piece is being relocated the list's labels are left alone; the bottom labels
            // are refreshed either way.
            if (!scene->getM_isRelocateMode())
                if (GameSceneDecoList* list = scene->getM_gameDecoList()) list->initLabelTTF();
        }
    } else if (scene) {
        // The piece on the floor and the money taken for it are the client's alone: the notice leads to a new
        // sign-in, which brings the server's layout and money back, and the mode is never closed over it.
        replies::showServiceUnstable();
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

void PivCallBack::callBackShopExtend(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    if (replies::isOk(*this, reply)) {
        if (const auto data = getValueMapFromMap(reply, "data")) {
            if (const engine::String* size = getValueObjectPointFromMap(data.get(), "hsize")) {
                const std::string text = size->text();
                // Only the part before '^' counts: "12^12" gives 12. Without a '^' find returns
                // npos, substr keeps the whole text and that is read instead. A text that is no
                // valid count gives 0.
                const int side = static_cast<int>(
                    checkedNumberOfText(text.substr(0, text.find('^')), ReplyRanges::kCount, "hsize").value_or(0));
                QuestManager* quests = QuestManager::sharedQuestManager();
                // The quest is told the new side length as its value, with a step of 1, so
                // progress depends on the size reached.
                if (quests->IsLiveQuestKind(QUEST_KIND_SHOP_EXTENDED))
                    quests->Change_Quest_Value(QUEST_KIND_SHOP_EXTENDED, side, 1);
            }
            using namespace ReplyRanges;
            replies::storeTotals({.gold = getCheckedNumberFromMap(data.get(), "gold", kGold),
                                  .cash = getCheckedNumberFromMap(data.get(), "cash", kCount),
                                  .hearts = getCheckedNumberFromMap(data.get(), "heart", kCount)});
            // The labels take no amounts, so they are refreshed only after storeTotals has run.
            if (GameSceneUI* hud = replies::shopHud()) {
                hud->LabelTTFWithGold();
                hud->LabelTTFWithCash();
                hud->LabelTTFWithHeart();
            }
            GameScene* scene = replies::shopScene();
            // Outside decoration mode the list's labels are not touched, even if the scene still
            // has a list.
            if (scene && scene->getGameState() == GameState::Decoration)
                if (GameSceneDecoList* list = scene->getM_gameDecoList()) list->initLabelTTF();
        }
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// This answer is what opens decoration mode. The slot counts are stored first so that the mode
// starts with the current limits; an accepted answer without "data" opens it with the counts
// already held, and a refused one opens nothing.
void PivCallBack::callBackGetFSlot(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    if (replies::isOk(*this, reply) && scene) {
        if (const auto data = getValueMapFromMap(reply, "data")) storeSlots(*this, data.get());
        if (scene->getM_isOpenDecoForMap()) {
            scene->onStartDecoShopForMap();
            if (GameSceneDecoList* list = scene->getM_gameDecoList()) list->setM_isSlideNext(true);
            // The flag serves one opening. Left set, it would send the next slot answer down this
            // branch instead of the ordinary one.
            scene->setM_isOpenDecoForMap(false);
        } else {
            scene->onStartDecoShopSub();
            // Relocation is switched off before initDeco and openInteriorMode run, so neither of
            // them starts with the flag of an earlier relocation.
            scene->setM_isRelocateMode(false);
            scene->initDeco();
            scene->openInteriorMode();
        }
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// Tells callBackSaveFSlot whether the slot extension is on display and its labels may be
// refreshed. A missing list or catalogue does not count against it; only one that exists can say
// no. That is why the caller tests the list itself before using it.
bool PivCallBack::isUpdateFSlot() {
    engine::log("--------[%s start]---------", "bool PivCallBack::isUpdateFSlot()");
    GameScene* scene = replies::shopScene();
    if (!scene || (!scene->getM_isRelocateMode() && !scene->getM_isInteriorMode())) return false;
    GameSceneDecoList* list = scene->getM_gameDecoList();
    if (list && !list->getM_pSlotExtend()) return false;
    CPannelDP* catalogue = scene->getM_pannelDP();
    // Tab 3 with category 0 or 2 passes, tab 3 with category 1 does not, and neither does another
    // tab, whatever its category.
    if (catalogue && (catalogue->m_curTab != kExtensionTab || catalogue->m_curCategory == 1)) return false;
    engine::log("--------[%s end]---------", "bool PivCallBack::isUpdateFSlot()");
    return true;
}

void PivCallBack::callBackSaveFSlot(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    const std::string result = getValueStringFromMap(reply, "return");
    GameScene* scene = replies::shopScene();
    if (result == "OK") {
        if (const auto data = getValueMapFromMap(reply, "data")) {
            replies::storeTotals({.cash = getCheckedNumberFromMap(data.get(), "cash", ReplyRanges::kCount)});
            if (GameSceneUI* hud = replies::shopHud()) hud->LabelTTFWithCash();
            // The counts have to be in the shared state before the box and the list redraw below,
            // since neither call is handed the new numbers.
            storeSlots(*this, data.get());
        }
        GameSceneDecoList* list = scene ? scene->getM_gameDecoList() : nullptr;
        // The purchase is already stored at this point; if the player has moved on to another tab
        // only the redraw is left out.
        if (list && isUpdateFSlot()) {
            if (ShopDeocExtend* box = list->getM_pSlotExtend()) box->updateLabelPreName(box->getM_slotKind());
            list->initLabelTTF();
        }
    } else if (result == "NOT_ENOUGH_CASH" && scene) {
        auto popup = engine::make<PopupTwoButton>();
        popup->initWithButtonText(POPUP_TWO_CASH_SHORT);
        if (GameSceneDeco* deco = scene->getM_gameDeco()) deco->setM_pendingPopup(int(DecoPopup::CashShort));
        // The same tag names the popup state and the child added next. callBackConfirmLevelUp
        // relies on this pairing when it finds the state and removes the question by the tag.
        PivUtility::setGamePopupState(GameSceneDeco::kTwoButtonTag, false, true);
        scene->addChild(popup.get(), ZOrder::Popup, GameSceneDeco::kTwoButtonTag);
    } else if (result == "MAX_FSLOT") {
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::FurnitureLimit);
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

void PivCallBack::callBackAddPopDeco(ReplyMap*) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// Replaces the shop's layout records with those of the new level, closes whatever popup is open
// and leaves the scene in its plain playing state, at home or in a friend's shop. A refused answer
// and one without "data" both give a null data and change nothing here.
void PivCallBack::callBackConfirmLevelUp(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    // The new level's layout is the answer: an "OK" without it cannot be played on.
    const auto data =
        replies::isOk(*this, reply) ? replies::needed(getValueMapFromMap(reply, "data"), "data") : nullptr;
    if (data && scene) {
        // Tiles and furniture are replaced independently, and a missing list leaves its records as
        // they were. Both come before notDrawCharacterAndMap, so that call already finds the new
        // layout.
        if (const auto tiles = getValueListFromMap(data.get(), "user_tmap"))
            if (cMsgTileMap* records = scene->getM_tileMapMsg()) records->setTileMap(tiles.get());
        if (const auto furniture = getValueListFromMap(data.get(), "user_fmap"))
            if (cMsgFurnitureData* records = scene->getM_furnitureData()) records->setFurnitureData(furniture.get());
        scene->notDrawCharacterAndMap(true, true);
        // Both states are read before the switch, because closing popups and setting states below
        // would change them.
        const unsigned state = scene->getGamePopupState();
        const unsigned previous = scene->getGameOldPopupState();
        // The friend-shop bar (tagged 31) holds the only way home: it is never taken away here.
        auto removeTagged = [scene](unsigned tag) {
            if (tag != PopupState::FriendShopPlaying) scene->removeChildByTag(int(tag), true);
        };
        switch (state) {
            case PopupState::Playing: break;
            case GameSceneDeco::kOneButtonTag:
                // A notice can lie over a panel, and then both must go. With previous state 12,
                // for example, removeTagged takes the child tagged 12 and popPopup takes the
                // notice. Over plain play there is nothing beneath to remove.
                if (previous != PopupState::Playing) removeTagged(previous);
                PopupManager::sharedManager()->popPopup();
                PivUtility::setGamePopupState(PopupState::Playing, true, true);
                break;
            case GameSceneDeco::kTwoButtonTag:
                // The question itself goes too: left on screen it would no longer answer.
                scene->removeChildByTag(GameSceneDeco::kTwoButtonTag, true);
                if (previous != PopupState::Playing) {
                    removeTagged(previous);
                    PivUtility::setGamePopupState(PopupState::Playing, true, true);
                }
                break;
            case PopupState::AllClean:
                if (CleaningController* cleaning = scene->getM_cleaningController()) {
                    // The panel clears its sprites first and the controller forgets it afterwards;
                    // the other way round, the pointer needed for the clearing would be gone.
                    if (CPannelAllClean* panel = cleaning->getAllCleanPanel()) panel->RemoveSpritesFromScene();
                    cleaning->forgetAllCleanPanel();
                }
                PivUtility::setGamePopupState(PopupState::Playing, true, true);
                break;
            case PopupState::Inbox:
                // The inbox is closed through its own method instead of by its tag.
                if (CPannelInbox* inbox = scene->getM_pannelInbox()) inbox->BackToGamePlay();
                break;
            default:
                removeTagged(state);
                PivUtility::setGamePopupState(PopupState::Playing, true, true);
                break;
        }
        // The final state is set here for every case above, including those that set none. On a
        // visit it is the friend shop's state and the level-up notice is left out.
        if (scene->getM_isVisiting()) {
            scene->setGamePopupState(PopupState::FriendShopPlaying, true, true);
        } else {
            scene->setGamePopupState(PopupState::Playing, true, true);
            // The main menu gives up its touches before the notice goes up, so a tap meant for the
            // notice does not also reach the menu.
            if (GameSceneUI* hud = scene->getGameUI()) hud->removeMainMenuTouchDelegate();
            PopupManager::sharedManager()->pushPopupOneButton(OneButton::LevelUp);
        }
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}
