// The dressing room's data side: the lists by kind, the wardrobe, trying on, paying, the clothes batch and its
// answer, and the popularity that the clothes give.
#include <algorithm>

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "characters/avatar/CpivCharacter.h"
#include "characters/avatar/CtextureManager.h"
#include "decoration/popularity/DecoPop.h"
#include "net/PivSendData.h"
#include "quests/QuestManager.h"
#include "shopfloor/dressing/GameSceneCharac.h"
#include "shopfloor/dressing/cCharacDP.h"
#include "shopscene/GameScene.h"
#include "ui/Layering.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/questions/PopupTwoButton.h"

using namespace dressing;

namespace {

constexpr int kStaffCharacterIndex = 5;  // element of a staff record: the character's slot in the manager
// How long the try-on animation runs: setAnimationWithIndex schedules ResetAnimation with this
// delay, and that puts the preview back to animation 0.
constexpr float kTryOnSeconds = 1.0f;
// The former piece of type 1 in the bottom slot stands for "nothing" and never returns to the wardrobe.
constexpr int kNoBottomType = 1;

// A null list gives a null record, so callers can pass an array that may be absent and test just
// the result.
engine::Dictionary* recordAt(engine::Array* list, std::size_t i) {
    return list ? list->at<engine::Dictionary>(i) : nullptr;
}

// A list row: the catalogue row's keys in the given order, "Price" or "Cash" where the order says "money".
engine::RefPtr<engine::Dictionary> copyKeys(const engine::Dictionary& row, std::initializer_list<const char*> keys) {
    // The list row is a new dictionary, so cells work on their own copy of the values and not on
    // the catalogue's row. A listed key that the source row lacks stays absent in the copy.
    auto copy = engine::Dictionary::create();
    for (const char* key : keys) {
        // "money" is a placeholder, not a real key. It becomes exactly one of the two currencies,
        // and the cell relies on that: it shows the gold coin when "Price" is present and the cash
        // coin otherwise.
        if (std::string_view(key) == "money") {
            const char* money = isGoldItem(&row) ? "Price" : "Cash";
            copy->setString(row.valueForKey(money), money);
        } else if (row.objectForKey(key)) {
            copy->setString(row.valueForKey(key), key);
        }
    }
    return copy;
}

// A row with SEX 2 fits both sexes. For a member of sex 0, rows with 0 or 2 pass and a row with 1
// is dropped.
bool sexMatches(const engine::Dictionary& row, int sex) {
    const int rowSex = intOf(&row, "SEX");
    return rowSex == sex || rowSex == 2;
}

}  // namespace

// --- slots and kinds ---

bool GameSceneCharac::isOnepiece(int slot, int type) {
    // While a preview avatar exists it decides. Without one the answer comes from the texture
    // records through ReverseNumWithKind_2, which must not call back into isOnepiece, or the two
    // would recurse without end.
    if (m_previewAvatar) return m_previewAvatar->isOnepiece(CpivCharacter::kindOfSlot(slot), type);
    return ReverseNumWithKind_2(slot, type) == Kind::OnePiece;
}

// Turns a body slot and a type back into a catalogue kind. The top slot is the one place where the
// type matters, because a plain top and a one-piece both sit there; for other slots the lookup is
// skipped.
int GameSceneCharac::ReverseNumWithKind(int slot, int type) {
    return kindOfSlot(slot, slot == Slot::Top && isOnepiece(slot, type));
}

// Does the same job as ReverseNumWithKind but from the texture records alone, without asking the
// preview avatar. That makes it usable for clothes worn by other characters, as in
// UpdatePopularPoint.
int GameSceneCharac::ReverseNumWithKind_2(int slot, int type) {
    bool onePiece = false;
    if (slot == Slot::Top) {
        const CtextureManager* textures = CtextureManager::sharedCtextureManager();
        const _TEXTUREINFO* record =
            textures ? textures->getTextureInfoByKindType(CpivCharacter::kindOfSlot(slot), type) : nullptr;
        // A piece counts as a one-piece if its own record has that kind or if one of its sub-parts
        // does. A type without a record is treated as an ordinary piece.
        if (record) {
            onePiece = record->kind == kOnePieceKind;
            for (int index : record->subParts) {
                const _TEXTUREINFO* sub = textures->getTextureInfoByIndex(index);
                if (sub && sub->kind == kOnePieceKind) onePiece = true;
            }
        }
    }
    return kindOfSlot(slot, onePiece);
}

std::string GameSceneCharac::GetCharClothByDBformWithIdx(const int* slots) {
    return outfitText(slots);
}

// --- staff members ---

engine::Array* GameSceneCharac::staffRecord(int index) const {
    // Gives null for a missing scene, a missing staff list or a negative index, so each caller has
    // to test the record before reading its elements.
    engine::Array* staff = m_scene ? m_scene->getM_staffList() : nullptr;
    return staff && index >= 0 ? staff->at<engine::Array>(std::size_t(index)) : nullptr;
}

int GameSceneCharac::staffCount() const {
    engine::Array* staff = m_scene ? m_scene->getM_staffList() : nullptr;
    return staff ? int(staff->count()) : 0;
}

GCharacter* GameSceneCharac::liveCharacter(int index) const {
    GCharacterManager* manager = m_scene ? m_scene->getM_charManager() : nullptr;
    engine::Array* live = manager ? manager->getM_charInstance() : nullptr;
    return live && index >= 0 ? live->at<GCharacter>(std::size_t(index)) : nullptr;
}

int GameSceneCharac::GetCurCharacSex() {
    GCharacter* character = liveCharacter(m_curCharIndex);
    return character ? int(character->getM_sex()) : 0;
}

// In create mode the sex comes from m_createSex and the live characters are not consulted.
// Otherwise it is read from the current member's live character, and a missing character counts as
// 0.
int GameSceneCharac::memberSex() const {
    if (m_isCreateMode) return m_createSex;
    GCharacter* character = liveCharacter(m_curCharIndex);
    return character ? int(character->getM_sex()) : 0;
}

// The outfit as the preview wears it now, one type per slot. Without a preview every slot is 0,
// which the popularity count treats as empty.
std::array<int, kPopularSlots> GameSceneCharac::previewSlots() const {
    std::array<int, kPopularSlots> slots{};
    if (!m_previewAvatar) return slots;
    for (int slot = 0; slot < kPopularSlots; ++slot) slots[std::size_t(slot)] = m_previewAvatar->getClothAt(slot);
    return slots;
}

// --- lists ---

engine::Array* GameSceneCharac::getM_itemList(int mode, int kind) const {
    // The first index is the list mode, 0 or 1, and the second the clothes kind. Anything out of
    // range gives null instead of reading past the arrays.
    if (mode < 0 || mode > 1 || kind < 0 || kind >= kKindCount) return nullptr;
    return m_itemList[std::size_t(mode)][std::size_t(kind)].get();
}

// Rebuilds both sets of lists from scratch for the current member's sex: the shop lists from the
// catalogue, the wardrobe lists from the owned items. It has to run again whenever the wardrobe or
// the member changes, since the lists hold copies of the rows.
void GameSceneCharac::sortItem() {
    for (auto& lists : m_itemList)
        for (auto& list : lists) list->removeAllObjects();
    const int sex = memberSex();
    engine::Array* rows = m_clothesTable ? m_clothesTable->rows() : nullptr;
    for (std::size_t i = 0; rows && i < rows->count(); ++i) {
        engine::Dictionary* row = recordAt(rows, i);
        if (!row) break;
        if (PivUtility::valueForKeyBool("Block", row) || !sexMatches(*row, sex)) continue;
        // A new character may choose just among the pieces marked as default.
        if (m_isCreateMode && !PivUtility::valueForKeyBool("isDefault", row)) continue;
        const int kind = intOf(row, "Kind");
        // The kind is used as an array index below, so a row with a kind outside the table is
        // skipped.
        if (kind < 0 || kind >= kKindCount) continue;
        m_itemList[kShopList][std::size_t(kind)]->addObject(
            copyKeys(*row, {"Kind", "Type", "SubType", "ItemName", "money", "Level", "Popularity_Point"}));
    }
    engine::Array* owned = m_myItems->entries();
    for (std::size_t i = 0; i < owned->count(); ++i) {
        engine::Dictionary* entry = recordAt(owned, i);
        if (!entry || !sexMatches(*entry, sex)) continue;
        // An owned piece with a gold price below 1 is left out of the wardrobe list. A piece
        // priced in cash has no "Price" key and so passes: Price 0 is hidden, Cash 5 is shown.
        if (entry->objectForKey("Price") && intOf(entry, "Price") < 1) continue;
        const int kind = intOf(entry, "Kind");
        if (kind < 0 || kind >= kKindCount) continue;
        // Shop rows are appended in catalogue order, but each owned piece goes in at the front, so
        // the last entry of the wardrobe comes first in its list.
        m_itemList[kWardrobeList][std::size_t(kind)]->insertObject(
            copyKeys(*entry, {"Kind", "Type", "SubType", "money", "Level", "ItemName", "EA", "Popularity_Point"}), 0);
    }
}

// Caches what each staff member really wears, as text numbers by slot. This is the outfit that
// giveBackFormer and dressPreviewFromReal go back to, so it must describe the real characters and
// not the preview.
void GameSceneCharac::GetAllclothes() {
    m_allClothes->removeAllObjects();
    // An empty array is made for every member first, so that the index of a member stays right
    // even when a character below is skipped for having no avatar or not being staff.
    for (int i = 0; i < staffCount(); ++i) m_allClothes->addObject(engine::Array::create());
    GCharacterManager* manager = m_scene ? m_scene->getM_charManager() : nullptr;
    engine::Array* live = manager ? manager->getM_charInstance() : nullptr;
    for (std::size_t i = 0; live && i < live->count() && i < m_allClothes->count(); ++i) {
        auto* character = live->at<GCharacter>(i);
        CpivCharacter* avatar = character ? character->getM_pivCharacter() : nullptr;
        if (!avatar || character->getM_peopleType() != PeopleType::Staff) continue;
        auto* slots = m_allClothes->at<engine::Array>(i);
        for (int slot = 0; slot < kRealSlots; ++slot) slots->addObject(MakeCCString("%d", avatar->getClothAt(slot)));
        if (i == 1) engine::log(">> clothes -> %d", int(i));
    }
}

// --- the wardrobe ---

void GameSceneCharac::addMyItemWithKind(int kind, int type) {
    m_myItems->add(kind, type);
}

void GameSceneCharac::delMyItemWithKind(int kind, int type) {
    m_myItems->remove(kind, type);
}

bool GameSceneCharac::IsMyItem(int kind, int type) {
    return m_myItems->has(kind, type);
}

// Replaces the whole wardrobe with the given list. Quantity is expressed by repeated adds: a row
// with Qty 3 calls addMyItemWithKind three times, and one with Qty 0 adds nothing. A null list
// leaves the wardrobe empty.
void GameSceneCharac::addMyItemsWithList(engine::Array* items) {
    m_myItems->clear();
    for (std::size_t i = 0; items && i < items->count(); ++i) {
        engine::Dictionary* item = recordAt(items, i);
        if (!item) continue;
        const int quantity = intOf(item, "Qty");
        engine::log("%d", quantity);
        for (int n = 0; n < quantity; ++n) addMyItemWithKind(intOf(item, "Kind"), intOf(item, "Type"));
    }
    sortItem();
}

// Keeps the batch's change list and the local wardrobe in step. The change is recorded first, and
// if recordChange answers false the wardrobe is not touched. A positive delta adds one piece and
// any other removes one, whatever its size.
void GameSceneCharac::InvenItemChangeWithKind(int slot, int type, int delta) {
    if (!recordChange(m_invenChangeList.get(), slot, type, delta)) return;
    if (delta > 0)
        addMyItemWithKind(ReverseNumWithKind(slot, type), type);
    else
        delMyItemWithKind(ReverseNumWithKind(slot, type), type);
}

// The type the member really wears in this slot, from the cache of GetAllclothes, not from the
// preview. A missing array or element reads as 0, meaning no piece.
int GameSceneCharac::formerPiece(int slot) const {
    auto* slots = m_allClothes->at<engine::Array>(std::size_t(std::max(0, m_curCharIndex)));
    auto* piece = slots ? slots->at<engine::String>(std::size_t(slot)) : nullptr;
    return piece ? piece->intValue() : 0;
}

// Returns the piece that the new one replaces to the wardrobe. Nothing happens if the member has
// no cached outfit, if the slot was empty, or if the bottom slot held the type that stands for
// nothing.
void GameSceneCharac::giveBackFormer(int slot) {
    auto* slots = m_allClothes->at<engine::Array>(std::size_t(std::max(0, m_curCharIndex)));
    if (!slots || slots->empty()) return;
    const int piece = formerPiece(slot);
    if (piece == 0 || (slot == Slot::Bottom && piece == kNoBottomType)) return;
    InvenItemChangeWithKind(slot, piece, +1);
}

// Turns the try-on into wardrobe changes, using the worn, removed and purchase lists, so those
// must be filled before it runs. For example, when an owned bottom of type 7 replaces a former
// bottom of type 4, type 7 leaves the wardrobe (-1) and type 4 comes back (+1).
void GameSceneCharac::UpdateInven() {
    if (m_listMode == kWardrobeList) {
        for (std::size_t i = 0; i < m_wornClothList->count(); ++i) {
            engine::Dictionary* worn = recordAt(m_wornClothList.get(), i);
            const int kind = intOf(worn, "Kind"), type = intOf(worn, "Type"), slot = slotOfKind(kind);
            if (IsMyItem(kind, type)) {
                engine::log("MyItem check");
                InvenItemChangeWithKind(slot, type, -1);
            }
            for (std::size_t r = 0; r < m_removedList->count(); ++r) {
                const int removed = intOf(recordAt(m_removedList.get(), r), "Kind");
                // A one-piece takes the place of two pieces, so both the former top and the former
                // bottom may return. For any other kind just the piece of the same slot does.
                if (m_curKind == Kind::OnePiece && (removed == Slot::Top || removed == Slot::Bottom)) {
                    giveBackFormer(removed);
                } else if (m_curKind != Kind::OnePiece && removed == slot) {
                    engine::log("onpice check");
                    giveBackFormer(slot);
                }
            }
        }
    }
    // A bought piece goes straight onto the body and is not taken out of the wardrobe, so here
    // there is just the former piece to give back. "Kind" in a purchase entry holds the slot,
    // because purchaseEntry is given slotOfKind of the kind.
    for (std::size_t p = 0; p < m_purchaseList->count(); ++p) {
        const int slot = intOf(recordAt(m_purchaseList.get(), p), "Kind");
        for (std::size_t r = 0; r < m_removedList->count(); ++r)
            if (intOf(recordAt(m_removedList.get(), r), "Kind") == slot) giveBackFormer(slot);
    }
}

// --- trying on ---

void GameSceneCharac::AddOriginalCloth(int kind, int type) {
    // The worn list keeps one entry per slot, the latest. Comparing slots and not kinds lets
    // pieces of different kinds that share a slot replace each other.
    const int slot = slotOfKind(kind);
    // Runs from the end so that removing an entry does not shift those still to be visited.
    for (std::size_t i = m_wornClothList->count(); i-- > 0;)
        if (slotOfKind(intOf(recordAt(m_wornClothList.get(), i), "Kind")) == slot)
            m_wornClothList->removeObjectAtIndex(i);
    // A piece that the catalogue does not know is not recorded, and its slot is then left without
    // an entry.
    if (engine::Dictionary* row = m_clothesTable->find(kind, type)) m_wornClothList->addObject(row);
}

// Takes the piece off the preview and notes what was taken. A type without a texture record ends
// the method early, so the slot then stays as it is.
void GameSceneCharac::ItemRemoveWithKind(int slot) {
    if (!m_previewAvatar) return;
    const int type = m_previewAvatar->getClothAt(slot);
    const CtextureManager* textures = CtextureManager::sharedCtextureManager();
    const _TEXTUREINFO* record =
        textures ? textures->getTextureInfoByKindType(CpivCharacter::kindOfSlot(slot), type) : nullptr;
    if (!record) return;
    // The removal is noted for UpdateInven just while the room itself is the front popup. In any
    // other state the preview still changes but the removed list does not.
    if (PivUtility::getGamePopupState() == int(PopupState::Charac)) {
        // An earlier note for the same slot is dropped first, so that trying on several pieces in
        // a row does not pile up entries for one slot.
        for (std::size_t i = m_removedList->count(); i-- > 0;)
            if (intOf(recordAt(m_removedList.get(), i), "Kind") == slot) m_removedList->removeObjectAtIndex(i);
        auto removed = engine::Dictionary::create();
        removed->setString(std::to_string(record->kind), "Kind");
        removed->setString(std::to_string(type), "Type");
        m_removedList->addObject(removed);
    }
    // The item goes, and so do its sub-parts with their mirrored slots.
    m_previewAvatar->removeClothesWithKind(slot);
    if (const int mirror = CpivCharacter::mirrorOfSlot(slot); mirror >= 0)
        m_previewAvatar->removeClothesWithKind(mirror);
    for (int index : record->subParts) {
        const _TEXTUREINFO* sub = textures->getTextureInfoByIndex(index);
        // A sub-part's kind is used directly as a slot number, hence the range check before it is
        // passed to the avatar.
        if (!sub || sub->kind < 0 || sub->kind >= CpivCharacter::kClothParts) continue;
        m_previewAvatar->removeClothesWithKind(sub->kind);
        if (const int mirror = CpivCharacter::mirrorOfSlot(sub->kind); mirror >= 0)
            m_previewAvatar->removeClothesWithKind(mirror);
    }
}

void GameSceneCharac::changeClothesWithClothKind(unsigned slot, unsigned type) {
    if (m_previewAvatar) m_previewAvatar->setClothesWithSubParts(int(slot), int(type));
}

// One one-piece follows another here, so clearing the slot is enough: no default top or bottom has
// to fill a gap. The caller puts the new piece on.
void GameSceneCharac::changeClothesForOnepieceWithClothKind(int slot, int) {
    ItemRemoveWithKind(slot);
}

// Makes room for a piece but does not put it on; the caller does that next with
// changeClothesWithClothKind. The order matters, because the removal takes off whatever the slot
// holds at that moment and would otherwise strip the new piece.
void GameSceneCharac::changeClothesBigWithClothKind(int slot, int type) {
    if (!m_previewAvatar) return;
    const int sex = memberSex() != 0 ? 1 : 0;
    const int top = m_previewAvatar->getClothAt(Slot::Top);
    // Type 0 is an empty slot, so it never counts as a one-piece being worn.
    if (isOnepiece(Slot::Top, top) && top != 0) {
        if (slot == Slot::Top) {
            if (type == top) return;
            ItemRemoveWithKind(Slot::Top);
            // Without the one-piece the lower body would be bare, so the default bottom for the
            // sex is put on. The opposite case below fills the top in the same way when a bottom
            // is chosen.
            changeClothesWithClothKind(Slot::Bottom, unsigned(kDefaultBottom[std::size_t(sex)]));
        } else if (slot == Slot::Bottom) {
            if (type == m_previewAvatar->getClothAt(Slot::Bottom)) return;
            ItemRemoveWithKind(Slot::Top);
            changeClothesWithClothKind(Slot::Top, unsigned(kDefaultTop[std::size_t(sex)]));
        } else {
            ItemRemoveWithKind(slot);
        }
        return;
    }
    // A one-piece chosen over separate clothes covers both slots, so the top and the bottom both
    // come off.
    if (slot == Slot::Top && isOnepiece(Slot::Top, type)) {
        ItemRemoveWithKind(Slot::Top);
        ItemRemoveWithKind(Slot::Bottom);
    } else {
        ItemRemoveWithKind(slot);
    }
}

void GameSceneCharac::emptyAccessorySlot() {
    if (!m_previewAvatar) return;
    const int* clothes = m_previewAvatar->getClothesInfo();
    // The values are copied before the removal, since clothes is just a pointer to the avatar's
    // data. The third element is the accessory, the same place that dressPreviewFromReal sets to
    // 0.
    const int set[6] = {clothes[0], clothes[1], 0, clothes[9], clothes[10], clothes[6]};
    m_previewAvatar->removeClothesWithKind(Slot::Accessory);
    m_previewAvatar->setSetClothes(set);
}

// Puts nothing on: it starts the try-on animation that belongs to the kind now open in the room.
void GameSceneCharac::ApplyChangedClothes() {
    setAnimationWithIndex(m_curKind);
}

void GameSceneCharac::setAnimationWithIndex(int kind) {
    if (m_previewAvatar && kind >= 0 && kind < kKindCount) m_previewAvatar->setAnimation(tryOnAnimationOfKind(kind));
    // The old timer is cancelled before a new one starts. A second pick half a second after the
    // first therefore gets its full second of animation and is not cut short by the first one's
    // reset.
    unschedule(&GameSceneCharac::ResetAnimation);
    scheduleOnce(&GameSceneCharac::ResetAnimation, kTryOnSeconds);
}

void GameSceneCharac::ResetAnimation(float) {
    if (m_previewAvatar) m_previewAvatar->setAnimation(0);
    unschedule(&GameSceneCharac::ResetAnimation);
}

// Notes the choice in the worn list and leaves the avatar alone. It has to run before the old
// clothes come off, because it looks at the preview to see whether a one-piece is being worn.
void GameSceneCharac::wearSelected(const engine::Dictionary& row, int kind) {
    const int type = intOf(&row, "Type");
    const int slot = slotOfKind(kind);
    const int sex = memberSex() != 0 ? 1 : 0;
    const bool wearsOnePiece = m_previewAvatar && isOnepiece(Slot::Top, m_previewAvatar->getClothAt(Slot::Top)) &&
                               m_previewAvatar->getClothAt(Slot::Top) != 0;
    if (wearsOnePiece && kind == Kind::Top) {
        AddOriginalCloth(Kind::Top, type);
        const int bottom = kDefaultBottom[std::size_t(sex)];
        // Choosing a top over a one-piece also notes the default bottom that
        // changeClothesBigWithClothKind will put on, so the list matches the preview: two entries,
        // the chosen top and the default bottom.
        AddOriginalCloth(ReverseNumWithKind(Slot::Bottom, bottom), bottom);
    } else if (wearsOnePiece && kind == Kind::Bottom) {
        AddOriginalCloth(Kind::Bottom, type);
        const int top = kDefaultTop[std::size_t(sex)];
        AddOriginalCloth(ReverseNumWithKind(Slot::Top, top), top);
    } else {
        AddOriginalCloth(kind, type);
    }
    (void)slot;
}

// Handles a tap on a cell. In the wardrobe list the change is sent at once; in the shop list the
// piece is just previewed and its price added to the pending totals until the player pays.
void GameSceneCharac::onSelectDPBox(cCharacDP* cell) {
    if (!cell || !cell->getRow()) return;
    // Holds its own reference, so the row stays alive for the whole method even if the cell or the
    // lists let go of it.
    engine::RefPtr<engine::Dictionary> row(cell->getRow());
    const int kind = cell->getItemKind(), type = cell->getItemType(), slot = slotOfKind(kind);
    // Pieces above the player's level cannot be tried on, the same comparison by which the shop
    // cell draws its lock. Create mode is exempt.
    if (!m_isCreateMode && intOf(row.get(), "Level") > WZUserData::sharedWZUserData()->getServerLevel()) return;

    clearCellHighlights();
    cell->initBuySprite();
    // A second tap on the selected piece refreshes the highlight and the buy button but neither
    // dresses the preview nor sends anything again.
    if (m_selectedItem == row) return;
    m_selectedItem = row;
    wearSelected(*row, kind);

    const auto takeOff = [&] {
        const int top = m_previewAvatar ? m_previewAvatar->getClothAt(Slot::Top) : 0;
        if (top != 0 && isOnepiece(Slot::Top, top) && kind == Kind::OnePiece)
            changeClothesForOnepieceWithClothKind(slot, type);
        else
            changeClothesBigWithClothKind(slot, type);
    };
    const bool emptyAccessory = kind == Kind::Accessory && row->valueForKey("ItemName") == kEmptyAccessory;

    if (m_listMode == kWardrobeList) {
        if (m_scene && m_scene->getNetworkLock()) return;
        takeOff();
        ApplyChangedClothes();
        // Must follow takeOff, which fills the removed list that is read here.
        UpdateInven();
        if (emptyAccessory) emptyAccessorySlot();
        changeClothesWithClothKind(unsigned(slot), unsigned(type));
        // Sent after the new piece is on, because the batch takes the outfit text from the
        // preview's slots as they are at this moment.
        ClothSetBatchSaveWithPurchaseList(m_purchaseList.get(), m_invenChangeList.get());
        m_isClothesChanged = true;
    } else {
        if (!m_isCreateMode) {
            m_pending.choose(kind, intOf(row.get(), "Price"), intOf(row.get(), "Cash"),
                             intOf(row.get(), "Popularity_Point"), memberSex() == 0);
            showTotals();
        }
        playClick();
        takeOff();
        ApplyChangedClothes();
        if (kind == Kind::Accessory && cell->getIndex() == 0) {
            // Remembered until payment: initBuyChargePopup then clears the accessory of the real
            // character as well.
            m_isSlot2Cleared = true;
            emptyAccessorySlot();
        }
        changeClothesWithClothKind(unsigned(slot), unsigned(type));
    }
    if (!m_isCreateMode) UpdatePopularPointChar();
}

// Puts the cached real outfit back on the preview, dropping everything that was tried on. Slots
// missing from the cache become 0. With clearAccessory the third piece of the set is left out.
void GameSceneCharac::dressPreviewFromReal(bool clearAccessory) {
    if (!m_previewAvatar) return;
    auto* slots = m_allClothes->at<engine::Array>(std::size_t(std::max(0, m_curCharIndex)));
    auto pieceAt = [slots](int slot) {
        auto* piece = slots ? slots->at<engine::String>(std::size_t(slot)) : nullptr;
        return piece ? piece->intValue() : 0;
    };
    int set[6];
    for (std::size_t i = 0; i < kMainSlots.size(); ++i) set[i] = pieceAt(kMainSlots[i]);
    if (clearAccessory) {
        set[2] = 0;
        m_previewAvatar->removeClothesWithKind(Slot::Accessory);
    }
    m_previewAvatar->setSetClothes(set);
}

void GameSceneCharac::resetSelectedGoldCash() {
    m_pending.clear();
}

void GameSceneCharac::resetPrice() {
    resetSelectedGoldCash();
    showTotals();
}

void GameSceneCharac::ResetCharacterClothInfo() {
    showAssistant(m_curCharIndex);
    resetSelectedGoldCash();
    showTotals();
    m_wornClothList->removeAllObjects();
    m_removedList->removeAllObjects();
}

// Undoes all choices in the shop list, and does nothing in the wardrobe list. The batch's lists
// are emptied along with the prices, so that a later batch does not carry abandoned choices.
void GameSceneCharac::onBtnPrevious() {
    if (m_listMode != kShopList) return;
    if (m_pending.totalGold > 0 || m_pending.totalCash > 0) showAssistant(m_curCharIndex);
    resetPrice();
    clearCellHighlights();
    m_selectedItem = nullptr;
    UpdatePopularPointChar();
    m_invenChangeList->removeAllObjects();
    m_purchaseList->removeAllObjects();
    m_wornClothList->removeAllObjects();
    playClick();
}

// --- paying ---

PopupTwoButton* GameSceneCharac::getM_chargePop() {
    m_chargePop = engine::make<PopupTwoButton>();
    return m_chargePop.get();
}

// The pending gold price of the kind now open, or 0 if the kind is out of range. The buy button
// looks at this first and asks for the cash price if it is below 1.
int GameSceneCharac::getM_selectGold() const {
    return m_curKind >= 0 && m_curKind < kKindCount ? m_pending.gold[std::size_t(m_curKind)] : 0;
}

int GameSceneCharac::getM_selectCash() const {
    return m_curKind >= 0 && m_curKind < kKindCount ? m_pending.cash[std::size_t(m_curKind)] : 0;
}

namespace {

void showShortage(GameScene* scene, PopupTwoButton* popup, POPUP_TWO_TYPE kind) {
    PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
    popup->initWithButtonText(kind);
    if (scene) scene->addChild(popup, ZOrder::Popup, ShopChild::TwoButtonPopup);
}

}  // namespace

// Pays for the piece of the open kind alone. Other pieces being tried on come off the preview,
// since just the paid one may end up in the outfit that is sent.
void GameSceneCharac::initBuyChargePopup() {
    if (!m_chargePop) m_chargePop = engine::make<PopupTwoButton>();
    PivGameData* player = PivGameData::sharedData();
    const int gold = getM_selectGold(), cash = getM_selectCash();
    // Both currencies are checked before either is reduced, so a failed purchase takes nothing.
    // With 500 gold, a price of 300 gold and 0 cash passes and leaves 200.
    if (player->getM_gold() < gold || player->getM_cash() < unsigned(cash)) {
        m_chargePop = engine::make<PopupTwoButton>();
        showShortage(m_scene, m_chargePop.get(),
                     player->getM_gold() < gold ? POPUP_TWO_GOLD_SHORT : POPUP_TWO_CASH_SHORT);
        if (m_scroll) m_scroll->setEnable(false);
        m_isSlot2Cleared = false;
        return;
    }
    player->reduceGold(gold);
    player->reduceCash(unsigned(cash));
    // The price was copied into locals above, so the pending entry can go now and the totals show
    // what is left to pay.
    m_pending.drop(m_curKind);
    showTotals();
    initLabelGold();
    initLabelCash();

    if (m_selectedItem) {
        const int kind = intOf(m_selectedItem.get(), "Kind"), type = intOf(m_selectedItem.get(), "Type");
        // The purchase entry is built from the catalogue row in the worn list. The loop stops at
        // the first match, so the piece is bought once.
        for (std::size_t i = 0; i < m_wornClothList->count(); ++i) {
            engine::Dictionary* worn = recordAt(m_wornClothList.get(), i);
            if (intOf(worn, "Kind") != kind || intOf(worn, "Type") != type) continue;
            m_purchaseList->addObject(purchaseEntry(slotOfKind(kind), type, worn));
            break;
        }
        // Only the paid piece stays on: the preview goes back to the real outfit and takes it again.
        dressPreviewFromReal(m_isSlot2Cleared);
        if (m_isSlot2Cleared) {
            GCharacter* real = nullptr;
            if (engine::Array* record = staffRecord(m_curCharIndex))
                if (auto* index = record->at<engine::String>(kStaffCharacterIndex))
                    if (GCharacterManager* manager = m_scene ? m_scene->getM_charManager() : nullptr)
                        real = manager->characterAt(index->uintValue());
            if (real && real->getM_pivCharacter()) real->getM_pivCharacter()->removeClothesWithKind(Slot::Accessory);
        }
        const int slot = slotOfKind(kind);
        // Runs after the preview is back in the real outfit, so whether a one-piece is being
        // replaced is judged against the real clothes and not against the other pieces tried on.
        wearSelected(*m_selectedItem, kind);
        const int top = m_previewAvatar ? m_previewAvatar->getClothAt(Slot::Top) : 0;
        if (top != 0 && isOnepiece(Slot::Top, top) && kind == Kind::OnePiece)
            changeClothesForOnepieceWithClothKind(slot, type);
        else
            changeClothesBigWithClothKind(slot, type);
        changeClothesWithClothKind(unsigned(slot), unsigned(type));
        ApplyChangedClothes();
        UpdateInven();
        ClothSetBatchSaveWithPurchaseList(m_purchaseList.get(), m_invenChangeList.get());
    }
    m_isClothesChanged = true;
    if (m_scroll) m_scroll->setEnable(true);
    m_isSlot2Cleared = false;
}

// Pays for everything being tried on, or for nothing. With pending totals of 900 gold and a
// balance of 800, no money is taken, no batch is sent and the shortage popup appears.
void GameSceneCharac::initAllBuyChargePopup() {
    if (!m_chargePop) m_chargePop = engine::make<PopupTwoButton>();
    PivGameData* player = PivGameData::sharedData();
    if (player->getM_gold() >= m_pending.totalGold && player->getM_cash() >= unsigned(m_pending.totalCash)) {
        player->reduceGold(m_pending.totalGold);
        player->reduceCash(unsigned(m_pending.totalCash));
        m_pending.clear();
        showTotals();
        initLabelGold();
        initLabelCash();
        // Each entry of the worn list becomes a purchase. The preview already wears these pieces,
        // so unlike the single purchase it needs no dressing again before the batch is sent.
        for (std::size_t i = 0; i < m_wornClothList->count(); ++i) {
            engine::Dictionary* worn = recordAt(m_wornClothList.get(), i);
            m_purchaseList->addObject(purchaseEntry(slotOfKind(intOf(worn, "Kind")), intOf(worn, "Type"), worn));
        }
        if (m_scroll) m_scroll->setEnable(true);
        UpdateInven();
        ClothSetBatchSaveWithPurchaseList(m_purchaseList.get(), m_invenChangeList.get());
        if (m_chargePop->getParent()) m_chargePop->removeFromParentAndCleanup(true);
        m_chargePop = nullptr;
        m_isClothesChanged = true;
        return;
    }
    m_chargePop->removePopupWindow();
    m_chargePop->removePopupItemBuy();
    if (m_chargePop->getParent()) m_chargePop->removeFromParentAndCleanup(true);
    m_chargePop = engine::make<PopupTwoButton>();
    showShortage(m_scene, m_chargePop.get(), POPUP_TWO_DRESSROOM_SHORT);
}

// Sends the purchases, the wardrobe changes and the preview's full outfit together for the current
// member, whose id is element 0 of the staff record. A live clothes quest advances by one for each
// purchase entry.
void GameSceneCharac::ClothSetBatchSaveWithPurchaseList(engine::Array* purchases, engine::Array* changes) {
    engine::Array* record = staffRecord(m_curCharIndex);
    auto* staffId = record ? record->at<engine::String>(0) : nullptr;
    const auto slots = previewSlots();
    auto batch = clothesBatch(purchases, changes, staffId ? staffId->text() : std::string(),
                              GetCharClothByDBformWithIdx(slots.data()));
    if (QuestManager* quests = QuestManager::sharedQuestManager())
        for (std::size_t i = 0; purchases && i < purchases->count(); ++i)
            if (quests->IsLiveQuestKind(QUEST_KIND_CLOTHES_BOUGHT))
                quests->Change_Quest_Value(QUEST_KIND_CLOTHES_BOUGHT, 0, 1);
    PivSendData::callBatchClothesSet(batch.get());
}

// On success the real character takes over the preview's outfit and the lists are emptied, so the
// next batch starts from nothing. On failure the preview is shown afresh. The item lists are
// rebuilt in both cases, before the cells that are made from them.
void GameSceneCharac::ResultBuyClothes(bool ok) {
    if (ok) {
        initLabelGold();
        initLabelCash();
        ChangeClothesOfRealCharacter();
        resetSelectedGoldCash();
        m_purchaseList->removeAllObjects();
        m_invenChangeList->removeAllObjects();
        m_removedList->removeAllObjects();
        m_wornClothList->removeAllObjects();
        showTotals();
    } else {
        ResetCharacterClothInfo();
    }
    sortItem();
    resetDPList();
}

void GameSceneCharac::ChangeClothesOfRealCharacter() {
    const std::size_t member = std::size_t(std::max(0, m_curCharIndex));
    auto fresh = engine::Array::create();
    // The cached outfit is replaced here and filled further down from the real avatar, once it
    // wears the new set. From then on these are the former pieces for the next change.
    if (member < m_allClothes->count()) m_allClothes->replaceObjectAtIndex(member, fresh);
    engine::Array* record = staffRecord(m_curCharIndex);
    auto* index = record ? record->at<engine::String>(kStaffCharacterIndex) : nullptr;
    GCharacterManager* manager = m_scene ? m_scene->getM_charManager() : nullptr;
    GCharacter* real = index && manager ? manager->characterAt(index->uintValue()) : nullptr;
    CpivCharacter* avatar = real ? real->getM_pivCharacter() : nullptr;
    if (!avatar || real->getM_peopleType() != PeopleType::Staff || !m_previewAvatar) return;
    int set[6];
    for (std::size_t i = 0; i < kMainSlots.size(); ++i) set[i] = m_previewAvatar->getClothAt(kMainSlots[i]);
    avatar->setSetClothes(set);
    for (int slot = 0; slot < kRealSlots; ++slot) fresh->addObject(MakeCCString("%d", avatar->getClothAt(slot)));
    // The staff record keeps the outfit too, so that the shop dresses the character the same way when it is
    // made again.
    if (record && record->count() > 3) {
        const auto slots = previewSlots();
        record->replaceObjectAtIndex(3, engine::String::create(outfitText(slots.data())));
    }
}

// --- popularity ---

void GameSceneCharac::UpdatePopularPointChar() {
    int points = 0;
    const auto slots = previewSlots();
    for (int slot = 0; slot < kPopularSlots; ++slot) {
        const int type = slots[std::size_t(slot)];
        if (type == 0) continue;
        points += m_clothesTable->popularity(ReverseNumWithKind(slot, type), type);
    }
    if (m_popularLabel) m_popularLabel->removeFromParentAndCleanup(true);
    m_popularLabel = nullptr;
    if (!m_popularIcon || !m_mainBack) return;
    m_popularLabel = engine::LabelTTF::create(MakeStr("%d", points), ui::kFont, 12);
    m_popularLabel->setColor({119, 57, 72});
    m_popularLabel->setAnchorPoint({0, 0.5f});
    m_popularLabel->setPosition(m_popularIcon->getPositionX() + 15, m_popularIcon->getPositionY());
    m_mainBack->addChild(m_popularLabel.get(), ZOrder::Top);
}

// Adds up the clothes of all staff as they really stand in the shop, not of the preview, and
// passes the sum to the shop's popularity.
void GameSceneCharac::UpdatePopularPoint() {
    int points = 0;
    GCharacterManager* manager = m_scene ? m_scene->getM_charManager() : nullptr;
    engine::Array* live = manager ? manager->getM_charInstance() : nullptr;
    int clerks = 0;
    for (std::size_t i = 0; live && i < live->count(); ++i) {
        auto* character = live->at<GCharacter>(i);
        CpivCharacter* avatar = character ? character->getM_pivCharacter() : nullptr;
        if (!avatar || character->getM_peopleType() != PeopleType::Staff) continue;
        ++clerks;
        for (int slot = 0; slot < kPopularSlots; ++slot) {
            const int type = avatar->getClothAt(slot);
            // The kind comes from the texture records here, because isOnepiece would ask the
            // preview avatar, and these clothes belong to other avatars.
            if (type != 0) points += m_clothesTable->popularity(ReverseNumWithKind_2(slot, type), type);
        }
    }
    engine::log("character count -> %d", clerks);
    engine::log("Part count -> %d", points);
    if (DecoPop* pop = m_scene ? m_scene->getM_decoPop() : nullptr) {
        if (DecoPopPoint* point = pop->getM_decoPopPoint()) {
            point->setM_ClerkClothPopularPoint(points);
            point->setPopPointWithShopDeco();
        }
    }
    ShowPopularVisible();
}
