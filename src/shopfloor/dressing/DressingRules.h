// The rules of the dressing room that need no screen: clothes kinds and cloth slots, the outfit text, the pending
// prices of items tried on, the wardrobe's counting and the clothes batch that saves a purchase.
//
// The catalogue names an item by clothes kind and type; an avatar, the server and the change lists name it by
// cloth slot and type. Kinds: 0 hair, 6 face, 1 top, 2 bottom, 3 one-piece, 4 shoes, 5 accessory.
#pragma once

#include <array>
#include <string>

#include "engine/Engine.h"

namespace dressing {

inline constexpr int kKindCount = 7;
inline constexpr int kOutfitSlots = 14;   // slots 0-13 make the outfit text
inline constexpr int kRealSlots = 16;     // slots 0-15 are remembered of the real characters
inline constexpr int kPopularSlots = 22;  // slots 0-21 count towards popularity

namespace Kind {
inline constexpr int Hair = 0;
inline constexpr int Top = 1;
inline constexpr int Bottom = 2;
inline constexpr int OnePiece = 3;
inline constexpr int Shoes = 4;
inline constexpr int Accessory = 5;
inline constexpr int Face = 6;
}  // namespace Kind

namespace Slot {
inline constexpr int Hair = 0;
inline constexpr int Face = 1;
inline constexpr int Accessory = 2;
inline constexpr int Shoes = 6;
inline constexpr int Top = 9;  // also the one-piece, which covers the bottom
inline constexpr int Bottom = 10;
}  // namespace Slot

// The six slots that dress an avatar, in the order the avatar takes them.
inline constexpr std::array<int, 6> kMainSlots{0, 1, 2, 9, 10, 6};

// What a new character wears, by sex (0 women, 1 men).
inline constexpr std::array<int, 2> kDefaultTop{1, 50};
inline constexpr std::array<int, 2> kDefaultBottom{22, 51};

// The empty accessory: choosing it empties the accessory slot.
inline constexpr const char* kEmptyAccessory = "Icon_free";

// Clothes kind -> cloth slot; a kind outside 0-6 gives slot 0.
int slotOfKind(int kind);
// Cloth slot -> clothes kind: 0 -> 0, 1 -> 6, 2 -> 5, 6 -> 4, 9 -> 3 for a one-piece else 1, 10 -> 2, else -1.
int kindOfSlot(int slot, bool onePiece);
// The clothes kind of category button b (0 leftmost): 0, 6, 1, 2, 3, 4, 5; -1 outside 0-6.
int kindOfTab(int tab);
// The try-on animation of a clothes kind; 0 outside 0-6.
int tryOnAnimationOfKind(int kind);

// The outfit text: slots 0 to 13 as decimals joined by "^", an empty field for a slot holding 0.
std::string outfitText(const int* slots);

// A name of 10 or more bytes is cut at the last character boundary at or before byte 9 and ends in "..".
std::string shortName(const std::string& name);

// The sums of the pieces tried on and not paid for, per clothes kind and in total.
struct PendingPrices {
    std::array<int, kKindCount> gold{}, cash{}, popularity{};
    int totalGold = 0, totalCash = 0, totalPopularity = 0;

    // Drops the pending selection of a kind from the totals (never below 0).
    void drop(int kind);
    // A piece of kind K chosen in the shop list: a woman's one-piece drops her pending top and bottom, a top or a
    // bottom her pending one-piece; then K's own pending values are replaced by the piece's.
    void choose(int kind, int price, int cashPrice, int popularityPoint, bool female);
    void clear() { *this = PendingPrices{}; }
};

// The rows of the clothes catalogue as the dressing room reads them (the table's own records, shared).
class ClothesCatalogue {
public:
    explicit ClothesCatalogue(engine::Array* rows) : m_rows(rows) {}
    engine::Array* rows() const { return m_rows.get(); }
    // The first row with this kind and type, or null.
    engine::Dictionary* find(int kind, int type) const;
    // The sum of "Popularity_Point" over every row with this kind and type.
    int popularity(int kind, int type) const;

private:
    engine::RefPtr<engine::Array> m_rows;
};

// A row of the catalogue has "Price" (gold) or "Cash".
bool isGoldItem(const engine::Dictionary* row);

// The wardrobe: one entry per (kind, type) owned and not worn, with its count "EA".
class Wardrobe {
public:
    explicit Wardrobe(const ClothesCatalogue& catalogue) : m_catalogue(catalogue) {}
    engine::Array* entries() const { return m_entries.get(); }
    // One more piece; a new entry is copied from the catalogue (nothing when the catalogue lacks the item).
    void add(int kind, int type);
    // One piece less; the entry goes with its last piece.
    void remove(int kind, int type);
    bool has(int kind, int type) const;
    int count(int kind, int type) const;
    void clear() { m_entries->removeAllObjects(); }

private:
    engine::Dictionary* entry(int kind, int type) const;
    const ClothesCatalogue& m_catalogue;
    engine::RefPtr<engine::Array> m_entries = engine::Array::create();
};

// The change list of the next batch: at most one entry per (slot, type) with its signed "Count" (positive: into
// the wardrobe). Slots 4, 5, 7 and 8 are never counted; the answer says whether the change was recorded.
bool recordChange(engine::Array* changes, int slot, int type, int delta);

// A purchase entry: the cloth slot, the type and the money type ("1" gold, "2" cash; none for neither).
engine::RefPtr<engine::Dictionary> purchaseEntry(int slot, int type, const engine::Dictionary* row);

// The three entries of one clothes batch, every value a text: the purchases, the wardrobe changes whose count is
// not 0, and the outfit of the staff member shown.
engine::RefPtr<engine::Array> clothesBatch(engine::Array* purchases, engine::Array* changes, const std::string& staffId,
                                           const std::string& appearance);

}  // namespace dressing
