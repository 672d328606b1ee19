/*
 * Maps clothes kinds, cloth slots and tabs onto each other through small tables, keeps the totals
 * of pieces tried on, counts owned pieces and assembles the save request. A catalogue row supplies
 * the data for new wardrobe entries and decides the money type of a purchase entry. Purchases and
 * signed wardrobe changes gather in lists that the caller owns, and clothesBatch turns both into
 * request lines. Records hold their numbers as text, so counts are parsed, changed and written
 * back as strings.
 */
#include "shopfloor/dressing/DressingRules.h"

#include <algorithm>
#include <cstdlib>

#include "app/PivUtility.h"

namespace dressing {

namespace {

// Kinds 1 and 3 share slot 9, so the way back from slot to kind needs the extra one-piece flag.
constexpr std::array<int, kKindCount> kSlotOfKind{0, 9, 10, 9, 6, 2, 1};
constexpr std::array<int, kKindCount> kKindOfTab{0, 6, 1, 2, 3, 4, 5};
constexpr std::array<int, kKindCount> kTryOnAnimation{165, 160, 180, 190, 185, 175, 170};
// Slots whose pieces the wardrobe never counts.
constexpr std::array<int, 4> kUncountedSlots{4, 5, 7, 8};
constexpr std::size_t kLongName = 10;  // bytes from which a name is shortened
constexpr std::size_t kShortName = 9;

// Must pass before a kind is cast to size_t: a negative value would become a huge index.
bool validKind(int kind) {
    return kind >= 0 && kind < kKindCount;
}

// Gives null for a null object or one of another class, which the search loops skip.
engine::Dictionary* recordOf(engine::Object* object) {
    return dynamic_cast<engine::Dictionary*>(object);
}

}  // namespace

// The fallback 0 is also hair's slot, so the result alone does not tell an invalid kind from hair.
int slotOfKind(int kind) {
    return validKind(kind) ? kSlotOfKind[std::size_t(kind)] : 0;
}

int kindOfSlot(int slot, bool onePiece) {
    switch (slot) {
        case Slot::Hair: return Kind::Hair;
        case Slot::Face: return Kind::Face;
        case Slot::Accessory: return Kind::Accessory;
        case Slot::Shoes: return Kind::Shoes;
        case Slot::Top: return onePiece ? Kind::OnePiece : Kind::Top;
        case Slot::Bottom: return Kind::Bottom;
        default: return -1;
    }
}

int kindOfTab(int tab) {
    return validKind(tab) ? kKindOfTab[std::size_t(tab)] : -1;
}

int tryOnAnimationOfKind(int kind) {
    return validKind(kind) ? kTryOnAnimation[std::size_t(kind)] : 0;
}

std::string outfitText(const int* slots) {
    std::string text;
    for (int slot = 0; slot < kOutfitSlots; ++slot) {
        // The separator is written before the value is tested, so a field keeps its position when
        // it is empty: slots 5, 0, 3 begin the text "5^^3". Null slots give 13 separators and no
        // values.
        if (slot > 0) text += '^';
        if (slots && slots[slot] != 0) text += std::to_string(slots[slot]);
    }
    return text;
}

// Lengths are bytes, not characters. Five two-byte characters make 10 bytes; byte 9 continues the
// fifth, so the cut steps back to 8 and four characters remain before the dots.
std::string shortName(const std::string& name) {
    if (name.size() < kLongName) return name;
    // Byte kShortName is the first one left out; step back while it continues a multi-byte character.
    std::size_t cut = kShortName;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return name.substr(0, cut) + "..";
}

// The kind's own values are zeroed after the subtraction, so dropping it twice takes nothing more
// off. With 500 gold in total and 200 of it for this kind, 300 remains.
void PendingPrices::drop(int kind) {
    if (!validKind(kind)) return;
    const auto k = std::size_t(kind);
    totalGold = std::max(0, totalGold - gold[k]);
    totalCash = std::max(0, totalCash - cash[k]);
    totalPopularity = std::max(0, totalPopularity - popularity[k]);
    gold[k] = cash[k] = popularity[k] = 0;
}

// Conflicting pieces leave the totals before the new one enters. For a woman with a top at 100
// gold and a bottom at 200 pending, a one-piece at 250 takes the total from 300 to 0 and then to
// 250.
void PendingPrices::choose(int kind, int price, int cashPrice, int popularityPoint, bool female) {
    if (!validKind(kind)) return;
    if (female) {
        if (kind == Kind::OnePiece) {
            drop(Kind::Top);
            drop(Kind::Bottom);
        } else if (kind == Kind::Top || kind == Kind::Bottom) {
            drop(Kind::OnePiece);
        }
    }
    // Without this the replaced piece's price would stay in the totals while its array entry was
    // overwritten.
    drop(kind);
    const auto k = std::size_t(kind);
    // Only one currency is charged: a nonzero gold price wins over a cash price. With both at 0
    // only the popularity is added.
    if (price != 0) {
        gold[k] = price;
        totalGold += price;
    } else if (cashPrice != 0) {
        cash[k] = cashPrice;
        totalCash += cashPrice;
    }
    popularity[k] = popularityPoint;
    totalPopularity += popularityPoint;
}

// Linear search; the pointer belongs to the shared rows, so writing through it would change the
// catalogue itself.
engine::Dictionary* ClothesCatalogue::find(int kind, int type) const {
    if (!m_rows) return nullptr;
    for (const auto& item : *m_rows) {
        auto* row = recordOf(item.get());
        if (row && intOf(row, "Kind") == kind && intOf(row, "Type") == type) return row;
    }
    return nullptr;
}

// Does not stop at the first match as find does: two matching rows worth 3 and 4 points give 7.
int ClothesCatalogue::popularity(int kind, int type) const {
    int sum = 0;
    if (!m_rows) return sum;
    for (const auto& item : *m_rows) {
        auto* row = recordOf(item.get());
        if (row && intOf(row, "Kind") == kind && intOf(row, "Type") == type) sum += intOf(row, "Popularity_Point");
    }
    return sum;
}

// Tests that the key is present, not its value, so a "Price" of 0 still makes a gold item. A null
// row is not gold.
bool isGoldItem(const engine::Dictionary* row) {
    return row && row->objectForKey("Price");
}

engine::Dictionary* Wardrobe::entry(int kind, int type) const {
    for (const auto& item : *m_entries) {
        auto* record = recordOf(item.get());
        if (record && intOf(record, "Kind") == kind && intOf(record, "Type") == type) return record;
    }
    return nullptr;
}

void Wardrobe::add(int kind, int type) {
    if (auto* owned = entry(kind, type)) {
        owned->setString(std::to_string(intOf(owned, "EA") + 1), "EA");
        return;
    }
    const engine::Dictionary* row = m_catalogue.find(kind, type);
    if (!row) return;
    auto record = engine::Dictionary::create();
    for (const char* key : {"Kind", "Type", "SubType"}) record->setString(row->valueForKey(key), key);
    // Just one price key is copied, so isGoldItem answers the same for the wardrobe entry as for
    // its catalogue row.
    const char* money = isGoldItem(row) ? "Price" : "Cash";
    record->setString(row->valueForKey(money), money);
    for (const char* key : {"Level", "ItemName"}) record->setString(row->valueForKey(key), key);
    record->setString("1", "EA");
    for (const char* key : {"SEX", "Popularity_Point"}) record->setString(row->valueForKey(key), key);
    m_entries->addObject(record);
}

void Wardrobe::remove(int kind, int type) {
    auto* owned = entry(kind, type);
    if (!owned) return;
    const int count = intOf(owned, "EA");
    // An entry whose count is already 0 or less is left untouched, so a removal never writes a
    // negative count.
    if (count <= 0) return;
    if (count == 1)
        m_entries->removeObject(owned);
    else
        owned->setString(std::to_string(count - 1), "EA");
}

bool Wardrobe::has(int kind, int type) const {
    return entry(kind, type) != nullptr;
}

int Wardrobe::count(int kind, int type) const {
    const auto* owned = entry(kind, type);
    return owned ? intOf(owned, "EA") : 0;
}

// "Kind" holds a cloth slot here, while in the wardrobe it holds a clothes kind. Deltas for the
// same piece add up: +1 and then -1 leave an entry with count 0, which clothesBatch leaves out.
bool recordChange(engine::Array* changes, int slot, int type, int delta) {
    if (!changes || std::find(kUncountedSlots.begin(), kUncountedSlots.end(), slot) != kUncountedSlots.end())
        return false;
    for (const auto& item : *changes) {
        auto* change = recordOf(item.get());
        if (change && intOf(change, "Kind") == slot && intOf(change, "Type") == type) {
            change->setString(std::to_string(intOf(change, "Count") + delta), "Count");
            return true;
        }
    }
    auto change = engine::Dictionary::create();
    change->setString(std::to_string(slot), "Kind");
    change->setString(std::to_string(type), "Type");
    change->setString(std::to_string(delta), "Count");
    changes->addObject(change);
    return true;
}

// Here too "Kind" is the cloth slot. A null row still yields an entry, without a money type.
engine::RefPtr<engine::Dictionary> purchaseEntry(int slot, int type, const engine::Dictionary* row) {
    auto entry = engine::Dictionary::create();
    entry->setString(std::to_string(slot), "Kind");
    entry->setString(std::to_string(type), "Type");
    if (isGoldItem(row))
        entry->setString("1", "MoneyType");
    else if (row && row->objectForKey("Cash"))
        entry->setString("2", "MoneyType");
    return entry;
}

engine::RefPtr<engine::Array> clothesBatch(engine::Array* purchases, engine::Array* changes, const std::string& staffId,
                                           const std::string& appearance) {
    auto bought = engine::Array::create();
    // A null list runs no rounds. Purchases are not merged, so the same piece bought twice makes
    // two lines of quantity 1.
    for (std::size_t i = 0; purchases && i < purchases->count(); ++i) {
        auto* purchase = purchases->at<engine::Dictionary>(i);
        if (!purchase) continue;
        auto line = engine::Dictionary::create();
        line->setString(purchase->valueForKey("Kind"), "item_kind");
        line->setString(purchase->valueForKey("Type"), "item_type");
        line->setString("1", "qty");
        line->setString("1", "trade_type");
        // A row with neither price sends an empty money type rather than none.
        line->setString(purchase->valueForKey("MoneyType"), "money_type");
        bought->addObject(line);
    }
    auto moved = engine::Array::create();
    for (std::size_t i = 0; changes && i < changes->count(); ++i) {
        auto* change = changes->at<engine::Dictionary>(i);
        const int count = change ? intOf(change, "Count") : 0;
        if (count == 0) continue;
        auto line = engine::Dictionary::create();
        line->setString(change->valueForKey("Kind"), "item_kind");
        line->setString(change->valueForKey("Type"), "item_type");
        // The sign becomes the direction and the size becomes the quantity: a count of -2 is sent
        // as "OUT" with "2".
        line->setString(count > 0 ? "IN" : "OUT", "act");
        line->setString(std::to_string(std::abs(count)), "qty");
        moved->addObject(line);
    }
    // All three entries are added even when their lists are empty, so the batch has the same shape
    // for every save.
    auto purchaseLine = engine::Dictionary::create();
    purchaseLine->setString("purchaseclothes", "mode");
    purchaseLine->setObject(bought, "purchase_list");
    auto inventoryLine = engine::Dictionary::create();
    inventoryLine->setString("saveclothesinven", "mode");
    inventoryLine->setObject(moved, "inven_info");
    auto outfitLine = engine::Dictionary::create();
    outfitLine->setString("saveappearance", "mode");
    outfitLine->setString(staffId, "staff_id");
    outfitLine->setString(appearance, "appearance");
    auto batch = engine::Array::create();
    batch->addObject(purchaseLine);
    batch->addObject(inventoryLine);
    batch->addObject(outfitLine);
    return batch;
}

}  // namespace dressing
