// The pieces every behaviour state is built from: the three hand-overs, the random floor-tile search, the records
// that customers and clerks exchange, and the clerks' walks to hangers and their stock take.
#pragma once

#include <cstdint>

#include "engine/Engine.h"

class GCharacter;
class ShopFloor;

namespace ai {

// Walk to a tile; on arrival the character enters `next`.
void walkTo(GCharacter& character, unsigned x, unsigned y, unsigned next);
// Stand for `ms` milliseconds, then enter `next`.
void waitFor(GCharacter& character, ShopFloor& floor, std::int64_t ms, unsigned next);
// Enter `next` at the character's next step.
void switchTo(GCharacter& character, unsigned next);

// Draws floor tiles in the shop's middle (columns 5-14, rows 23-41) until one is free and reachable, at most
// kSearchTries in all. True with the tile stored as the character's target; false when every try failed.
inline constexpr int kSearchTries = 501;
bool findFreeFloorTile(GCharacter& character, ShopFloor& floor);
// The search, then a walk to `next`; when it fails the character switches to `onFail` instead.
bool wanderThen(GCharacter& character, ShopFloor& floor, unsigned next, unsigned onFail);
// As wanderThen, for someone the player has to find and tap: the search takes only tiles where a person is seen
// whole (CIsometricMap::isOpenTile) first, and falls
// back to any free tile when a crowded shop has no open one.
bool wanderIntoViewThen(GCharacter& character, ShopFloor& floor, unsigned next, unsigned onFail);

// Records of string values.
int intOf(const engine::Dictionary& record, const char* key);
void setInt(engine::Dictionary& record, const char* key, int value);
engine::Dictionary* recordAt(engine::Array& list, std::size_t index);
// The same item: "Kind", "Type" and "LicenseNum" equal.
bool sameItem(const engine::Dictionary& a, const engine::Dictionary& b);
// The first stock record of the item, or null.
engine::Dictionary* stockOf(ShopFloor& floor, const engine::Dictionary& item);
// A new record holding the very values of the item's keys, with "ID" first when id is given.
engine::RefPtr<engine::Dictionary> itemRecord(const engine::Dictionary& from, engine::Object* id = nullptr);
inline constexpr const char* kItemKeys[] = {"LicenseNum", "Kind", "Type", "Cost", "Price", "Name", "Mpose", "EXP"};

// Pieces one carried piece counts for in the hanger stock: two while the player has wings.
int piecesPerItem(ShopFloor& floor);

// Reserves a standing place at the hanger nearest to the character and walks there, then `next`. False (and
// nothing reserved) when no hanger has room. A hanger place or mannequin the character still holds is given back
// first.
bool walkToNearestHanger(GCharacter& character, ShopFloor& floor, unsigned next);
// Frees the hanger place the character holds (kind Hanger), if any.
void freeHangerPlace(GCharacter& character, ShopFloor& floor);

enum class StockTake { Taken, NotInStock };
// A clerk at a hanger takes its job's piece from the stock into its hands. With `forCustomer` the job always
// joins the hands and an emptied record raises no mannequin hint.
StockTake takeFromStock(GCharacter& clerk, ShopFloor& floor, engine::Dictionary& job, bool forCustomer);

// Empties the character's hands of their first piece.
void dropFirstCarried(GCharacter& character, ShopFloor& floor);
// Puts the first piece in the customer's hands back into the hanger stock (two pieces with wings) and empties the
// hands of it.
void putPieceBackInStock(GCharacter& customer, ShopFloor& floor);

}  // namespace ai
