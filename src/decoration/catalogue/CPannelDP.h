// The catalogue model that the shop scene keeps: its own copy of the furniture catalogue, the player's item
// inventory with the net changes still to be saved, and six display lists that the decoration list panel shows
// in its tabs (0 and 1 the shop by category, 2 by theme, 3 the extension tab, 4 the heart shop, 5 the
// inventory). It also answers catalogue questions by object number: money type, sewing ability, hanger
// capacity, the AP that machines add, hanger and dressing-room tests.
//
// Catalogue row keys are those of "ShopItems.plist" ("ObjectNum", "Name", "Kind", "ImgNum", "Tile", "SortNum",
// "Price", "Cash", "heart", "Level", "Block", "new", "Theme", "Capacity", "ActionPoint", "Ability", "DecoPop",
// "Functional", "Award", ...). An inventory record copies a row and adds its count "EA"; an inventory change
// record holds "item_cd" and a signed "qty" (and "act" "IN" or "OUT" in its save form).
#pragma once

#include <string>

#include "engine/Engine.h"

class GameScene;
class GameSceneDecoList;

// The six display lists of the catalogue model.
namespace DecoList {
inline constexpr int Shop = 0;
inline constexpr int ShopCopy = 1;
inline constexpr int Themes = 2;
inline constexpr int Extension = 3;
inline constexpr int Hearts = 4;
inline constexpr int Inventory = 5;
inline constexpr int kCount = 6;
}  // namespace DecoList

// Sort types of the shop lists.
namespace DecoSort {
inline constexpr int All = 0;
inline constexpr int New = 1;
inline constexpr int Cash = 2;
inline constexpr int Gold = 3;
inline constexpr int Hearts = 4;
}  // namespace DecoSort

// The catalogue categories ("Kind" of a row) that the model tells apart.
namespace CatalogueKind {
inline constexpr int SewingMachine = 0;
inline constexpr int Door = 1;
inline constexpr int Window = 2;
inline constexpr int FloorTile = 4;
inline constexpr int Wall = 5;
inline constexpr int Mannequin = 6;
inline constexpr int Hanger = 7;
inline constexpr int DressingRoom = 9;
}  // namespace CatalogueKind

// Money types of a catalogue row (and of the purchase list).
namespace MoneyType {
inline constexpr int Gold = 1;
inline constexpr int Cash = 2;
inline constexpr int Hearts = 3;
}  // namespace MoneyType

class CPannelDP : public engine::Node {
public:
    static constexpr int kCategoryCount = 10;  // catalogue "Kind" 0..9
    static constexpr int kPageSize = 3;
    static constexpr int kNoSelection = 10000;
    // The tutorial's mirror: always first in its shop category.
    static constexpr const char* kTutorialMirror = "Kaca rajutan coklat kayu";

    CPannelDP();
    ~CPannelDP() override;

    // Takes the catalogue into the model and builds the lists; the arguments are start values of the caller
    // that the model does not use.
    bool initWithLevel(int level, int friendCount, const std::string& text, int unused, int level2, int gold,
                       unsigned cash);
    bool init() { return true; }
    void InitVar();

    // --- lists ---
    void sortShopItem();
    void sortMyItem();
    // The items of the current category from `start` to the end (a new array).
    engine::RefPtr<engine::Array> getCurrentFurnitureList(int start);
    unsigned getItemCountOfCategory();
    int getMaxPageOfCategory();
    bool isCurrentPageItemWithIdx(unsigned slot, int page);
    bool isCurrentPageItemWithIdx(unsigned slot, GameSceneDecoList* panel);
    // The "ImgNum" texts of the items of the page, at most 3.
    engine::RefPtr<engine::Array> getCurrentImgNum(int page);
    engine::RefPtr<engine::Array> getCurrentImgNum(GameSceneDecoList* panel);
    // One new selected-item record for the item at m_selectedIdx of the current category.
    engine::RefPtr<engine::Array> IsButtonState_item();
    // The current category: theme m_curTheme of list 2, else category m_curCategory of list m_curTab.
    engine::Array* currentCategory() const;
    engine::Array* list(int index) const;
    // The list mode is the current tab (3: the inventory).
    void setM_listMode(int mode) { m_curTab = mode; }

    // --- catalogue questions ---
    int getMoneyTypeByObjectNum(unsigned objectNum);
    unsigned getAbilityWithNum(unsigned objectNum);
    // The number of clothes that hangers of these item types ("%d" texts) hold; duplicates count each time.
    int getCapacityWithHangers(engine::Array* hangerTypes);
    // The action-point-limit bonus of sewing machines of these item codes ("%d" texts).
    int getAddedAPWithSMs(engine::Array* machineCodes);
    bool isHangerWithObjectType(unsigned objectNum);
    bool isDressRoomWithObjectType(unsigned objectNum);

    // --- inventory ---
    // The "myitemlist" answer: [object number, _, count] entries, appended to what is held.
    void addMyItemsWithList(engine::Array* entries);
    void addMyItemWithObjectNum(unsigned objectNum);
    void delMyItemWithObjectNum(unsigned objectNum, bool selling);
    void countPutInOutWithObjectNum(unsigned objectNum, int count);
    // The change list in its save form (changed in place, records of net 0 removed).
    engine::Array* getInOut();
    void removeItemArrays();
    engine::Array* getM_arrMyItem() const { return m_arrMyItem.get(); }
    engine::Array* getM_arrInOut() const { return m_arrInOut.get(); }
    engine::Array* getM_arrShopItem() const { return m_arrShopItem.get(); }

    int m_curTab = 0;
    int m_curCategory = 0;
    int m_curTheme = 0;
    int m_selectedIdx = kNoSelection;
    int m_sortType = DecoSort::All;

private:
    engine::Dictionary* firstRow(unsigned objectNum) const;
    engine::Dictionary* firstItem(unsigned objectNum) const;
    int sumOverRows(engine::Array* objectNums, const char* key) const;
    engine::RefPtr<engine::Dictionary> newItemRecord(const engine::Dictionary& row, bool fromServer) const;

    GameScene* m_pGameScene = nullptr;
    // Empty until initWithLevel, so that nothing asked earlier finds a missing list.
    engine::RefPtr<engine::Array> m_arrMyItem = engine::Array::create();
    engine::RefPtr<engine::Array> m_arrInOut = engine::Array::create();
    engine::RefPtr<engine::Array> m_arrShopItem = engine::Array::create();
    engine::RefPtr<engine::Array> m_arrList;
};
