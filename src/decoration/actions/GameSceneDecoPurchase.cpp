// The yes of the buy or sell question: checks and charges the price, records the new object or the purchase,
// and sends the buying save at once.
#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "decoration/actions/GameSceneDecoPopup.h"
#include "decoration/actions/GameSceneDecoProcess.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/mode/CursorPrevObject.h"
#include "decoration/mode/GameSceneDeco.h"
#include "decoration/popularity/DecoPop.h"
#include "decoration/popularity/DecoPopPoint.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/CMannequin.h"
#include "map/Furniture.h"
#include "quests/QuestKind.h"
#include "quests/QuestManager.h"
#include "shopscene/GameScene.h"
#include "shopscene/effects/EffectManager.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/scripted/PopupXmlOneButton.h"

namespace {

// Runs the yes answer of the buy or sell question. processPopupSelectYes picks the path by the
// popup action. processPurchase checks all three balances before it changes any of them, charges
// one currency, stores a record of what was bought, completes the purchase and then runs the
// effects and the quest count. processSale takes either an inventory item from the list popup or
// the piece selected on the map. Both paths read the selection from the deco scene and the map, so
// the selection has to stay intact until their last steps.
constexpr const char* kCashSound = "Sound/cash.mp3";

// Null when the scene, its DecoPop or the point object is missing, so callers need just one test
// before they update popularity.
DecoPopPoint* popPoint(GameScene* scene) {
    DecoPop* pop = scene ? scene->getM_decoPop() : nullptr;
    return pop ? pop->getM_decoPopPoint() : nullptr;
}

// Takes a snapshot as decimal texts: moving the piece later does not change the record. The caller
// picks the key for the object id, "MQID" for mannequins and "ID" for machines. The piece needs
// its final id and tile before this is called.
engine::RefPtr<engine::Dictionary> boughtRecord(const char* idKey, const Furniture& piece) {
    auto record = engine::Dictionary::create();
    record->setString(std::to_string(piece.getM_objectID()), idKey);
    record->setString(std::to_string(piece.getM_tileX()), "x");
    record->setString(std::to_string(piece.getM_tileY()), "y");
    record->setString(std::to_string(piece.getType()), "item_cd");
    record->setString("1", "newBuyForBuying");
    record->setString("1", "newBuyForInven");
    return record;
}

}  // namespace

void GameSceneDecoProcess::processPopupSelectYes() {
    // Holds a reference for the whole answer, so the deco scene outlives the steps below even if
    // one of them drops the last other reference to it.
    engine::RefPtr<GameSceneDeco> keep(m_pGameDeco);
    switch (m_pGameDeco->getM_popupAction()) {
        // A sale returns here because processSale plays the cash sound itself, and only when the
        // sale was not refused. Leaving the return out would play the sound twice.
        case DecoAction::Sell: processSale(); return;
        case DecoAction::Buy:
        case DecoAction::BuyWholeShop: processPurchase(); break;
        default: break;
    }
    PivSoundManager::sharedData()->PlaySoundEffec(kCashSound);
}

// Answers without changing anything. Each unit price is multiplied by the quantity, and a price of
// 0 passes whatever the balance is. For example, a price of 200 gold with quantity 12 needs 2400:
// holding 2400 gives true, holding 2399 gives false.
bool GameSceneDecoProcess::isAffordable() {
    GameSceneDeco* deco = m_pGameDeco;
    engine::RefPtr<engine::Dictionary> row(deco->getInfoSelectedFurniture());
    PivGameData* data = PivGameData::sharedData();
    const unsigned q = quantityOf(deco->getM_popupAction(), PivUtility::valueForKeyInt("Kind", row.get()),
                                  data->getM_shopSizeX(), data->getM_shopSizeY());
    // The product is unsigned, so it has to stay within the unsigned range. Gold is then compared
    // as a 64-bit value because the balance may be larger than that range.
    const unsigned gold = unsigned(deco->getGoldSelectedFurniture()) * q;
    const unsigned cash = unsigned(deco->getCashSelectedFurniture()) * q;
    const unsigned hearts = unsigned(deco->getHeartSelectedFurniture()) * q;
    return !(gold != 0 && data->getM_gold() < std::int64_t(gold)) && !(cash != 0 && data->getM_cash() < cash) &&
           !(hearts != 0 && hearts > unsigned(data->getSocialHeart()));
}

void GameSceneDecoProcess::processPurchase() {
    GameSceneDeco* deco = m_pGameDeco;
    CIsometricMap* map = deco->getM_isometricMap();
    GameScene* scene = m_pGameScene;
    // Nothing has been touched yet at this point, so a call without an item waiting to be bought,
    // a map or a scene has no effect.
    if (!deco->isBeforeBuyItem() || !map || !scene) return;
    engine::RefPtr<engine::Dictionary> row(deco->getInfoSelectedFurniture());
    const int kind = PivUtility::valueForKeyInt("Kind", row.get());
    PivGameData* data = PivGameData::sharedData();
    // The same quantity goes into the prices, the experience, the purchase record and the quest
    // count, so these agree with each other.
    const unsigned q = quantityOf(deco->getM_popupAction(), kind, data->getM_shopSizeX(), data->getM_shopSizeY());
    map->setSelectedFurnitureOpacity(255);
    const unsigned gold = unsigned(deco->getGoldSelectedFurniture()) * q;
    const unsigned cash = unsigned(deco->getCashSelectedFurniture()) * q;
    const unsigned hearts = unsigned(deco->getHeartSelectedFurniture()) * q;
    const unsigned exp = unsigned(deco->getEXPSelectedFurniture()) * q;

    // The three balance checks come before the first charge. A shortage therefore ends in a popup
    // with all balances and records as they were; only the opacity of the selected piece has been
    // set back to full.
    if (gold != 0 && data->getM_gold() < std::int64_t(gold)) {
        auto popup = engine::make<PopupTwoButton>();
        popup->initWithButtonText(POPUP_TWO_GOLD_SHORT);
        deco->setM_popupTwoButton(popup.get());
        // The popup state is set under the same tag that the popup is added with. The two have to
        // match in each of the shortage cases.
        PivUtility::setGamePopupState(GameSceneDeco::kTwoButtonTag, true, true);
        scene->addChild(popup.get(), ZOrder::Top, GameSceneDeco::kTwoButtonTag);
        return;
    }
    if (cash != 0 && data->getM_cash() < cash) {
        auto popup = engine::make<PopupTwoButton>();
        popup->initWithButtonText(POPUP_TWO_CASH_SHORT);
        deco->setM_popupTwoButton(popup.get());
        PivUtility::setGamePopupState(GameSceneDeco::kTwoButtonTag, true, true);
        scene->addChild(popup.get(), ZOrder::Top, GameSceneDeco::kTwoButtonTag);
        return;
    }
    if (hearts != 0 && hearts > unsigned(data->getSocialHeart())) {
        auto popup = engine::make<PopupXmlOneButton>(POPUP_XML_HEARTS_SHORT, 0, 0, 0, 0);
        PivUtility::setGamePopupState(GameSceneDeco::kOneButtonTag, true, true);
        scene->addChild(popup.get(), ZOrder::Top, GameSceneDeco::kOneButtonTag);
        return;
    }
    deco->resetIdxBuyingItem();
    GameSceneUI* hud = scene->getGameUI();
    bool charged = true;
    // Exactly one currency is charged, looked for in the order gold, cash, hearts.
    // getMoneyTypeByObjectNum tests a catalogue row in the same order, which keeps the recorded
    // money type in step with the charge. Change both together.
    if (gold != 0) {
        data->reduceGold(gold);
        if (hud) hud->LabelTTFWithGold();
    } else if (cash != 0) {
        data->reduceCash(cash);
        if (hud) hud->LabelTTFWithCash();
    } else if (hearts != 0) {
        data->setSocialHeart(data->getSocialHeart() - int(hearts));
        if (hud) hud->LabelTTFWithHeart();
    } else {
        charged = false;
    }
    // Experience is stored only when something was paid; an item with no price in any currency
    // adds none.
    if (charged) data->setM_decoExp(data->getM_decoExp() + int(exp));

    // A floor tile is told by its row first: the selected id is whatever the last tap left.
    const int selected = map->getM_selectedFurnitureID();
    CPannelDP* catalogue = scene->getM_pannelDP();
    // Mind the negations: a false answer from isMannequinTargeted leads into the mannequin branch,
    // and a false one from isSewingTargeted into the machine branch. What is left, floor tiles
    // included, goes through the purchase list.
    if (kind != CatalogueKind::FloorTile && !deco->isMannequinTargeted(unsigned(selected))) {
        if (CMannequin* mannequin = map->getMannequin(unsigned(selected)))
            if (engine::Array* records = scene->getM_dpInfoList()) records->addObject(boughtRecord("MQID", *mannequin));
        if (DecoPopPoint* points = popPoint(scene)) points->updatePoint(deco->getSelectedFurnitureSprite(), false);
    } else if (kind != CatalogueKind::FloorTile && !deco->isSewingTargeted(unsigned(selected))) {
        if (CSewingMachine* machine = map->getSewingMachine(unsigned(selected))) {
            auto record = boughtRecord("ID", *machine);
            if (engine::Array* records = scene->getM_machineDB()) records->addObject(record);
            // The same record object goes into both lists, so a change made through one of them
            // shows in the other.
            if (engine::Array* forAP = data->getM_arrMachineForAP()) forAP->addObject(record);
        }
    } else {
        unsigned objectNum = deco->getM_itemObjectNum();
        // Done after the id was read into a local above, so that the steps below do not take a
        // tile purchase for one of the last tapped piece.
        if (kind == CatalogueKind::FloorTile) map->setM_selectedFurnitureID(0);
        // Without a catalogue the money type falls back to 1, which is gold, the same fallback as
        // in processSale.
        const unsigned moneyType = catalogue ? unsigned(catalogue->getMoneyTypeByObjectNum(objectNum)) : 1;
        deco->setPurchaseItem(objectNum, TradeType::Buy, moneyType, int(q));
        if (DecoPopPoint* points = popPoint(scene)) points->updatePoint(deco->getSelectedFurnitureSprite(), false);
    }
    // Has to follow the three branches: called earlier, it would run before the new record is in
    // its list.
    deco->touchEndedButtonCompleteBuyingItem();

    // A floor tile has no furniture bitmap, so the effect starts from the tile sprite at the last
    // pointer tile. For other kinds the selected id is read from the map again. The casts give
    // both sides of the choice one common type.
    engine::Node* from =
        kind == CatalogueKind::FloorTile
            ? static_cast<engine::Node*>(map->getShopTilePivSpriteMap(map->getPreMouseX(), map->getPreMouseY()))
            : static_cast<engine::Node*>(
                  CFurnitureMng::sharedMng()->getFurnitureBitmap(map->getM_selectedFurnitureID()));
    if (from) EffectManager::sharedMng()->addEffectActionExp(scene, int(exp), from->getPosition(), {0, 0});
    QuestManager* quests = QuestManager::sharedQuestManager();
    // The quest value is the category plus one, so category 0 is reported as 1 and a floor tile,
    // category 4, as 5. The amount is the quantity, not 1 for each purchase.
    if (quests->IsLiveQuestKind(QUEST_KIND_DECORATION_BOUGHT))
        quests->Change_Quest_Value(QUEST_KIND_DECORATION_BOUGHT, kind + 1, int(q));
    if (CursorPrevObject* preview = deco->getM_prevObjectCursor(); preview && !preview->getM_isShown())
        preview->showCursorPrevObject();
    // Stays at the end because the record, popularity and effect steps above still ask for the
    // selected sprite, id and item number.
    deco->resetSelectedFurnitureComplete();
    deco->removeCircleCursor();
}

void GameSceneDecoProcess::processSale() {
    GameSceneDeco* deco = m_pGameDeco;
    CIsometricMap* map = deco->getM_isometricMap();
    GameScene* scene = m_pGameScene;
    if (!map || !scene) return;
    CPannelDP* catalogue = scene->getM_pannelDP();
    auto moneyTypeOf = [catalogue](unsigned objectNum) {
        return catalogue ? unsigned(catalogue->getMoneyTypeByObjectNum(objectNum)) : 1u;
    };
    // The question can come from two places. From the list, the item is known only by the record
    // of the popup and leaves the inventory. Otherwise it is a placed piece, identified by the
    // selected id of the map.
    if (deco->getM_popupCategoryLocation() == int(DecoLocation::List)) {
        GameSceneDecoPopup* popup = deco->getM_itemWindow();
        const unsigned objectNum =
            unsigned(PivUtility::valueForKeyInt("ObjectNum", popup ? popup->getM_itemInfo() : nullptr));
        deco->setPurchaseItem(objectNum, TradeType::Sell, moneyTypeOf(objectNum), 1);
        // Takes one unit from the held count and notes the change for the layout save. This
        // matches the quantity 1 in the purchase list.
        if (catalogue) catalogue->delMyItemWithObjectNum(objectNum, true);
        deco->touchEndedButtonCompleteBuyingItem();
    } else {
        const int selected = map->getM_selectedFurnitureID();
        Furniture* piece = CFurnitureMng::sharedMng()->getFurniture(selected);
        // Refusal comes before the sale is recorded, so a refused piece stays where it is, with no
        // purchase entry and no sound.
        if (piece && refuseLastOfKind(piece->getKind())) return;
        const unsigned objectNum = unsigned(map->getFurnitureType(unsigned(selected)));
        // The object number is read and the sale recorded while the piece is still on the map,
        // before processItemSale runs.
        deco->setPurchaseItem(objectNum, TradeType::Sell, moneyTypeOf(objectNum), 1);
        DecoPopPoint* points = popPoint(scene);
        if (points) points->updatePoint(deco->getSelectedFurnitureSprite(), false);
        processItemSale();
        deco->removeCircleCursor();
        if (points) points->updatePoint(deco->getSelectedFurnitureSprite(), false);
        deco->touchEndedButtonCompleteBuyingItem();
    }
    PivSoundManager::sharedData()->PlaySoundEffec(kCashSound);
}
