// The state of each player's shop on the local game server: one row of the table "shops" per account, made when
// the account first asks for its shop. Lists (layout, licences, stock, staff, orders) are kept as JSON texts
// and answered as they are stored.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "server/ProcedureTable.h"

namespace shop {

// How a new account's shop starts: empty (the player makes a character first), furnished at about level 20, or
// the largest shop at the last level.
enum class Start { New, Established, Largest };
Start startOf(const std::string& name);  // "new", "established" or "largest"; anything else is New

struct Shop {
    std::int64_t userId = 0;
    std::string socialId;
    std::string nickname;
    int gender = 0;
    int level = 1;
    int beforeLevel = 1;
    int exp = 0;  // the total towards the next level
    std::int64_t gold = 0;
    int cash = 0;
    int heart = 0;
    double popPoint = 0;
    int ap = 0;
    std::int64_t apSavedAt = 0;  // epoch seconds of the last "ap" the client sent
    int tutorialStep = 0;
    int city = 0;
    int size = 5;  // the shop's side in cells
    int decoPoint = 0;
    int cleanCount = 0;
    int soldAway = 0;                  // pieces sold while the player was away, paid by "updatesimul"
    std::int64_t lastVisitAt = 0;      // epoch seconds of the last visit to the own shop
    int customerOrders = 0;            // orders the game's customers have placed with this shop
    std::int64_t customerOrderAt = 0;  // epoch seconds of the last of them
    Json::Value tiles, furniture, displays, machines, licences, materials, stock, staff, orders;

    bool operator==(const Shop&) const = default;
};

// The account of the sender ("sNo"); ProcedureError "USER_NOT_EXIST" when it never asked for a login key.
std::int64_t accountOf(const server::GameRequest& request, server::ProcedureContext& context);
// The sender's shop, or nothing while the account has none (a new player before the character is made).
std::optional<Shop> load(server::ProcedureContext& context, std::int64_t userId);
// The sender's shop; an account without one gets the shop of this server's account start, unless that start is
// a new player, who makes a character first.
std::optional<Shop> own(const server::GameRequest& request, server::ProcedureContext& context);
// The sender's shop, or ProcedureError "USER_NOT_EXIST".
Shop require(const server::GameRequest& request, server::ProcedureContext& context);
void save(server::ProcedureContext& context, const Shop& shop);

// The kind of start this server gives new accounts (set by the host for a fresh data folder).
Start accountStart(server::ProcedureContext& context);

// A shop of that start for the account: the default layout for a new character, or a furnished one.
Shop make(Start start, std::int64_t userId, const std::string& socialId, std::int64_t now);

// A shop from the level of the order button on, whose order book is empty, gets an order from one of the
// game's customers; at most one every kCustomerOrderMinutes. True when one was added (the shop is not saved).
inline constexpr int kCustomerOrderMinutes = 10;
bool takeCustomerOrder(Shop& shop, server::ProcedureContext& context);

// The floor and the default furniture of a shop with side n, as the layout replies carry them.
Json::Value defaultTiles(int side);
Json::Value defaultFurniture(int side);
// Gives the shop side n with its default floor and furniture, and the display and machine records they need.
void resize(Shop& shop, int side);

// The outfit text of a clerk who starts in the free clothes of the dressing room, by sex (0 women, 1 men).
const std::string& defaultOutfit(int sex);

// Reply values of a stored JSON value: texts, integers, reals, lists and maps as they are.
server::Value valueOf(const Json::Value& json);

// "YYMMDDhhmmss" of an epoch time (UTC).
std::string dateTime(std::int64_t epochSeconds);

// The experience that ends a level (the total a player needs to leave it).
int experienceToLeave(int level);
// Raises the level while the experience has passed the level's need; the experience is a total.
void applyExperience(Shop& shop);

// Adds to the count of the entry [key..., count] of a list whose first fields are `key` (a negative delta takes
// away, never below 0); a key the list lacks gets an entry of its own when the delta is positive.
void addToCount(Json::Value& list, std::initializer_list<int> key, int delta);

// The licence table's "Price" and "EXP" of one licence; 0 for an unknown number.
struct LicencePrice {
    int price = 0;
    int exp = 0;
    bool it = false;  // an IT licence ("lcType" 1)
    // What an order pays over its count's price and experience: five times for an IT licence, else three.
    int orderFactor() const { return it ? 5 : 3; }
};
LicencePrice priceOf(int licence);

}  // namespace shop
