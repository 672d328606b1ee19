// The rewards of the shop: the daily attendance bonus, the functional items bought for cash (action-point
// refills, gold packs, wings), the gold keys and the mystery boxes, the coordination game's grade, the push
// switches, the store-rating reward and the event promotion.
#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "RequestValues.h"
#include "Rewards.h"
#include "ShopState.h"
#include "Visitors.h"
#include "server/Database.h"
#include "server/GameTables.h"
#include "server/Schema.h"

namespace {

using procedures::number;

using server::GameReply;
using server::GameRequest;
using server::ProcedureContext;
using server::ValueList;
using server::ValueMap;

// Dividing epoch seconds by this gives the day number used for keys, streaks and payments, so the
// day turns at midnight UTC for every player: second 86,399 is still day 0, second 86,400 is day
// 1.
constexpr std::int64_t kSecondsADay = 24 * 3600;

// loadState creates a reward_state row from the user id alone, so each other column there needs a
// default, and these agree with the initial values of RewardState. A day column starts at -1, a
// day number the clock does not give, so that a new row never looks collected or taken today.
const server::SchemaRegistration kRewardTables{server::kFeatureStage, "rewards", R"sql(
    -- The attendance streak: the day (days since the epoch) of the last sign-in counted, the streak's day 1 to 7,
    -- and the day its reward was last taken.
    CREATE TABLE daily_bonus (
        user_id INTEGER PRIMARY KEY REFERENCES accounts(user_id),
        last_day INTEGER NOT NULL,
        combo INTEGER NOT NULL,
        taken_day INTEGER NOT NULL DEFAULT -1
    );
    -- The rest of a player's rewards: whether the store-rating reward was given, the gold keys held and the day
    -- they were last collected, the time the running wings end (epoch seconds, 0 none), the coordination game's
    -- level and experience, and the four push switches.
    CREATE TABLE reward_state (
        user_id INTEGER PRIMARY KEY REFERENCES accounts(user_id),
        review_given INTEGER NOT NULL DEFAULT 0,
        gold_keys INTEGER NOT NULL DEFAULT 0,
        key_day INTEGER NOT NULL DEFAULT -1,
        wing_end INTEGER NOT NULL DEFAULT 0,
        dp_level INTEGER NOT NULL DEFAULT 1,
        dp_exp INTEGER NOT NULL DEFAULT 0,
        push_switches TEXT NOT NULL DEFAULT '1,1,1,1'
    );
    -- The guest-book letters friends leave; "r" 1 once the player has taken the letter's reward.
    CREATE TABLE letters (
        idx INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER NOT NULL REFERENCES accounts(user_id),
        wid INTEGER NOT NULL,
        nickname TEXT NOT NULL,
        msg TEXT NOT NULL,
        r INTEGER NOT NULL DEFAULT 0
    );
)sql"};

// Every day whose attendance reward was paid, so that a clock that went forward a day and back finds the day paid
// still. A data folder kept from before has only the last of them, in daily_bonus.taken_day: it is carried over.
const server::SchemaRegistration kPaidDays{server::kFeatureStage, "rewards paid days", R"sql(
    CREATE TABLE daily_bonus_paid (
        user_id INTEGER NOT NULL REFERENCES accounts(user_id),
        day INTEGER NOT NULL,
        PRIMARY KEY (user_id, day)
    );
    INSERT INTO daily_bonus_paid (user_id, day) SELECT user_id, taken_day FROM daily_bonus WHERE taken_day >= 0;
)sql"};

// --- the reward state of a player ---

struct RewardState {
    // Set once by reviewReward and never cleared here; it is what makes the rating reward a single
    // payment.
    bool reviewGiven = false;
    std::int64_t goldKeys = 0;
    // The day number of the last collection, compared only for equality with today; -1 means none
    // yet.
    std::int64_t keyDay = -1;
    // Wings run while this is greater than the current time, so a past time and 0 mean the same:
    // no wings.
    std::int64_t wingEnd = 0;
    int dpLevel = 1;
    // The experience gathered within the present level, not the total: addDpExperience takes the
    // cost of a level off when it is filled.
    int dpExp = 0;
    // Four digits, 0 or 1, joined by commas, in the order of the request's elements 1 to 4.
    std::string pushSwitches = "1,1,1,1";
};

// Makes sure the player has a row before reading it. The insert is ignored when one exists, so
// stored values stay; a new player gets the defaults. saveState relies on this, because it only
// updates.
RewardState loadState(ProcedureContext& context, std::int64_t userId) {
    context.database.execute("INSERT OR IGNORE INTO reward_state (user_id) VALUES (?)", userId);
    auto row = context.database.prepare(
        "SELECT review_given, gold_keys, key_day, wing_end, dp_level, dp_exp, push_switches FROM reward_state "
        "WHERE user_id = ?");
    row.bindAll(userId);
    RewardState state;
    if (row.step()) {
        state.reviewGiven = row.integer(0) != 0;
        state.goldKeys = row.integer(1);
        state.keyDay = row.integer(2);
        state.wingEnd = row.integer(3);
        state.dpLevel = int(row.integer(4));
        state.dpExp = int(row.integer(5));
        state.pushSwitches = row.text(6);
    }
    return state;
}

// Writes all the columns back from the given state, so the state must come from loadState in the
// same request; one built from scratch would reset the fields the caller did not mean to touch.
// With no row for the player the UPDATE matches nothing and stores nothing.
void saveState(ProcedureContext& context, std::int64_t userId, const RewardState& state) {
    context.database.execute(
        "UPDATE reward_state SET review_given = ?, gold_keys = ?, key_day = ?, wing_end = ?, dp_level = ?, "
        "dp_exp = ?, push_switches = ? WHERE user_id = ?",
        state.reviewGiven ? 1 : 0, state.goldKeys, state.keyDay, state.wingEnd, state.dpLevel, state.dpExp,
        state.pushSwitches, userId);
}

// A missing option and one stored as empty text both come back as the empty string, which
// std::atoi turns into 0.
std::string option(ProcedureContext& context, std::string_view name) {
    auto row = context.database.prepare("SELECT value FROM server_options WHERE name = ?");
    row.bindAll(name);
    return row.step() ? row.text(0) : std::string();
}

// Both a gate and a cap: at 20 keys or more the daily gift is refused, and below that the sum is
// cut to 20.
constexpr int kGoldKeyLimit = 20;
constexpr std::int64_t kGoldKeysADay = 3;

// --- functional items bought for cash ---

struct FunctionalItem {
    // The number the client sends as "fitem_cd". Codes 1 to 3 are also known to isRefill, so a
    // refill added under another code needs a change there too.
    int code;
    int cash;
    std::int64_t gold;         // a gold pack's gold
    std::int64_t wingSeconds;  // a wing period
};
// Each row is code, cash price, gold, wing seconds. Code 6 costs 10 cash and gives 28,000 gold;
// code 41 costs 2 cash and gives wings for 3,600 seconds, one hour. The refills have 0 in both
// last columns, so for them the purchase only takes cash.
constexpr FunctionalItem kFunctionalItems[] = {
    {1, 6, 0, 0},        {2, 9, 0, 0},        {3, 15, 0, 0},         {6, 10, 28'000, 0},      {7, 20, 59'000, 0},
    {8, 40, 120'000, 0}, {9, 80, 250'000, 0}, {10, 150, 500'000, 0}, {11, 280, 1'000'000, 0}, {41, 2, 0, 3'600},
    {42, 8, 0, 28'800},  {43, 15, 0, 86'400}, {44, 50, 0, 604'800},  {45, 70, 0, 1'296'000},  {46, 100, 0, 2'592'000},
};

bool isRefill(int code) {
    return code >= 1 && code <= 3;
}

// The action-point limit as the client reckons it: 100, and the points of each sewing machine on the floor, all
// twice while wings run.
constexpr std::int64_t kBaseActionPoints = 100;

// Adds up the limit from the machines in the shop. Two machines worth 20 and 30 points give 100 +
// 20 + 30 = 150, or 300 while wings run. The doubling comes last, so it covers the machine points
// as well as the base.
std::int64_t actionPointLimit(const shop::Shop& s, const RewardState& state, std::int64_t now) {
    // Read from the table on the first call and kept for the life of the process; C++ runs the
    // initialiser of a local static once even if several threads arrive together. If an ObjectNum
    // occurs twice, the later row wins.
    static const std::map<int, std::int64_t> machinePoints = [] {
        std::map<int, std::int64_t> read;
        for (const server::Table::Row& row : server::gameTable("ShopItems.tsv"))
            read[row.number("ObjectNum")] = row.number("ActionPoint");
        return read;
    }();
    std::int64_t limit = kBaseActionPoints;
    for (const auto& machine : s.machines) {
        const auto found = machinePoints.find(std::atoi(machine.get("item_cd", "").asCString()));
        // A machine whose code is not in the table adds nothing instead of failing the purchase.
        if (found != machinePoints.end()) limit += found->second;
    }
    // Wings that end exactly now no longer count, the same comparison as in the replies that list
    // running wings.
    return state.wingEnd > now ? limit * 2 : limit;
}

// The action points of a refill are the client's; the server takes the cash and keeps gold and wings. A refill
// while the points the client last told are at their limit would give nothing, and is refused before any cash
// is taken.
GameReply purchaseFunctionalItem(const GameRequest& request, ProcedureContext& context) {
    // The shop and the reward state are changed as local values and written only after the last
    // check, so a refusal leaves the player's cash, gold and wings as they were.
    shop::Shop s = shop::require(request, context);
    const int code = number(request, "fitem_cd");
    const auto item = std::find_if(std::begin(kFunctionalItems), std::end(kFunctionalItems),
                                   [code](const FunctionalItem& entry) { return entry.code == code; });
    if (item == std::end(kFunctionalItems)) throw server::ProcedureError("INVALID_FITEM");
    RewardState state = loadState(context, s.userId);
    // Only refills are held back by a full limit; gold packs and wings can be bought at any number
    // of action points.
    if (isRefill(code) && s.ap >= actionPointLimit(s, state, context.now)) throw server::ProcedureError("FULL_AP");
    if (s.cash < item->cash) throw server::ProcedureError("NOT_ENOUGH_CASH");
    s.cash -= item->cash;
    s.gold += item->gold;
    // New time is added to the end of wings still running, or to now if they have run out. At time
    // 2,000, buying 3,600 seconds with wings ending at 5,000 gives 8,600; with wings that ended at
    // 1,000 it gives 5,600. Without the max, part of the bought time could already lie in the
    // past.
    if (item->wingSeconds > 0) state.wingEnd = std::max(state.wingEnd, context.now) + item->wingSeconds;
    shop::save(context, s);
    saveState(context, s.userId, state);
    ValueList wings;
    // The reply to any purchase carries the wings, not just a wing purchase; the list is empty
    // when none run.
    if (state.wingEnd > context.now) wings.push_back(ValueList{shop::dateTime(state.wingEnd)});
    return GameReply::ok(ValueMap{{"fitem_cd", std::to_string(code)}, {"gold", s.gold}, {"cash", s.cash}})
        .with("bitem", wings);
}

// --- gold keys and mystery boxes ---

// The gift box of the day: a few keys, never past the limit.
GameReply saveGoldKey(const GameRequest& request, ProcedureContext& context) {
    // The shop is only read here, for the user id; the keys live in the reward state, so no shop
    // is saved.
    const shop::Shop s = shop::require(request, context);
    RewardState state = loadState(context, s.userId);
    const std::int64_t today = context.now / kSecondsADay;
    // The limit is tested before the day, so a player with 20 keys who has also collected today is
    // told MAX_GOLDKEY.
    if (state.goldKeys >= kGoldKeyLimit) throw server::ProcedureError("MAX_GOLDKEY");
    if (state.keyDay == today) throw server::ProcedureError("ALREADY_COLLECTED");
    // A player with 5 keys ends with 8; one with 19 ends with 20, and the day counts as collected
    // although just one key was added.
    state.goldKeys = std::min<std::int64_t>(kGoldKeyLimit, state.goldKeys + kGoldKeysADay);
    state.keyDay = today;
    saveState(context, s.userId, state);
    return GameReply::ok(ValueMap{{"now_key", state.goldKeys}});
}

using Row = server::Table::Row;

int field(const Row& row, const char* key) {
    return row.number(key);
}

const std::vector<Row>& boxList() {
    return server::gameTable("BoxList.tsv");
}

const std::vector<Row>& boxItems() {
    return server::gameTable("BoxItems.tsv");
}

const server::TableRegistration kTables{[] {
    boxList();
    boxItems();
}};

// The level band of a licence box's prizes.
int licenceBand(int level) {
    // The result must equal a row's ItemLevel exactly for the prize to be offered. Levels below 10
    // give 1, level 37 gives 30, and from 60 on each level is its own band.
    if (level < 10) return 1;
    if (level >= 60) return level;
    return level / 10 * 10;
}

// The way to pay, sent as "money_type". Types 1 and 2 charge the same figure, Price1, in keys or
// in cash; type 3 charges Price2 in cash.
constexpr int kMoneyKeys = 1;
constexpr int kMoneyKeyPriceInCash = 2;
constexpr int kMoneyCash = 3;
// A BoxType, not a prize type: only boxes of this type have their prizes filtered by the player's
// level.
constexpr int kLicenceBox = 1;
// These are values of ItemType in the box items, and they also go to the client as the first entry
// of "box_info".
constexpr int kPrizeMaterial = 3;
constexpr int kPrizeLicence = 4;
constexpr int kPrizeGold = 5;
constexpr int kPrizeExp = 6;

// Each entry of the licence list is an array with the code first, the form in which addMagicBox
// appends a new one.
bool ownsLicence(const shop::Shop& s, int licence) {
    for (const auto& owned : s.licences)
        if (owned[0].asInt() == licence) return true;
    return false;
}

// Takes the price, gathers the prizes the player may get, draws one and books it. Payment comes
// off the local shop and state before the prizes are known, so nothing may be saved until the draw
// is certain: the ALL_GET refusal after payment costs nothing only because both saves stand at the
// end.
GameReply addMagicBox(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const int boxId = number(request, "box_idx");
    const int moneyType = number(request, "money_type");
    const auto box = std::find_if(boxList().begin(), boxList().end(),
                                  [boxId](const Row& row) { return field(row, "BoxID") == boxId; });
    if (box == boxList().end()) throw server::ProcedureError("INVALID_BOXIDX");
    // Needed for each way of paying, since the reply states the number of keys even when cash was
    // used.
    RewardState state = loadState(context, s.userId);
    switch (moneyType) {
        case kMoneyKeys:
            if (state.goldKeys < field(*box, "Price1")) throw server::ProcedureError("NOT_ENOUGH_KEY");
            state.goldKeys -= field(*box, "Price1");
            break;
        case kMoneyKeyPriceInCash:
            if (s.cash < field(*box, "Price1")) throw server::ProcedureError("NOT_ENOUGH_CASH");
            s.cash -= field(*box, "Price1");
            break;
        case kMoneyCash:
            if (s.cash < field(*box, "Price2")) throw server::ProcedureError("NOT_ENOUGH_CASH");
            s.cash -= field(*box, "Price2");
            break;
        default: throw server::ProcedureError("INVALID_MONEYTYPE");
    }
    // The prizes the box shows the player; a licence already learnt is not drawn again.
    std::vector<const Row*> prizes;
    // Remembers that the box had a licence for this player before the owned ones were dropped. It
    // separates a box whose licences are all learnt (ALL_GET) from one with no fitting row at all
    // (INVALID_BOXIDX).
    bool anyLicence = false;
    for (const auto& row : boxItems()) {
        if (field(row, "BoxID") != boxId) continue;
        // Other box types ignore ItemLevel and offer all their rows at any level.
        if (field(*box, "BoxType") == kLicenceBox && field(row, "ItemLevel") != licenceBand(s.level)) continue;
        if (field(row, "ItemType") == kPrizeLicence) {
            anyLicence = true;
            if (ownsLicence(s, field(row, "Type1"))) continue;
        }
        // Points at the row inside the game table, not at a copy; the loop variable has to stay a
        // reference, or the pointer would outlive its row.
        prizes.push_back(&row);
    }
    // Must come before the draw: with no prizes, size() - 1 would wrap round to a huge index.
    if (prizes.empty()) throw server::ProcedureError(anyLicence ? "ALL_GET" : "INVALID_BOXIDX");
    std::mt19937 draw(static_cast<std::uint32_t>(context.now ^ (s.userId << 8) ^ state.goldKeys));
    // Both bounds of the distribution are inclusive, hence the - 1. Each listed row has an equal
    // chance, so a prize that stands in the table twice is twice as likely.
    const Row& prize = *prizes[std::uniform_int_distribution<std::size_t>(0, prizes.size() - 1)(draw)];
    const int kind = field(prize, "ItemType");
    const int code = field(prize, "Type1");
    switch (kind) {
        // Stored as the pair [code, 1]; ownsLicence finds the code in the first place, so the next
        // draw leaves this licence out.
        case kPrizeLicence: {
            Json::Value owned(Json::arrayValue);
            owned.append(code);
            owned.append(1);
            s.licences.append(owned);
            break;
        }
        // For gold and experience Type1 is the amount, not an item code.
        case kPrizeGold: s.gold += code; break;
        case kPrizeExp:
            s.exp += code;
            // Called before the save and the reply, so both take the experience and level as they
            // stand after it.
            shop::applyExperience(s);
            break;
        case kPrizeMaterial: {
            Json::Value material(Json::arrayValue);
            material.append(code);
            material.append(1);
            s.materials.append(material);
            break;
        }
        default: break;  // furniture and uniforms go to the player's item list, which the client adds itself
    }
    // The shop holds the cash and most prizes, the reward state the keys, so both are written
    // whichever way the player paid.
    shop::save(context, s);
    saveState(context, s.userId, state);
    return GameReply::ok(ValueMap{
        {"level_info", ValueList{s.gold, s.cash, s.exp, s.level}},
        {"box_info", ValueList{std::to_string(kind), std::to_string(code), std::to_string(field(prize, "Type2"))}},
        {"goldkey_info", ValueMap{{"now_key", state.goldKeys}}},
    });
}

// --- the coordination game ---

// The experience that fills each coordination level, 0 to 10; level 10 is the last.
constexpr std::array<int, 11> kDpLevelExp = {0, 3, 14, 24, 32, 39, 47, 54, 63, 71, 81};
// Also the last index of kDpLevelExp; a change to the number of levels has to change both.
constexpr int kDpLastLevel = 10;

// Adds a game's grade, 1 to 3, as experience and raises the level as far as it reaches. Other
// grades, and a missing "exp", which reads as 0, are refused before the state is loaded.
GameReply addDpExperience(const GameRequest& request, ProcedureContext& context) {
    const shop::Shop s = shop::require(request, context);
    const int grade = number(request, "exp");
    if (grade < 1 || grade > 3) throw server::ProcedureError("INVALID_EXP");
    RewardState state = loadState(context, s.userId);
    state.dpExp += grade;
    // The entry at the present level is the cost of leaving it, and what is left over carries on.
    // Level 1 with 2 experience and grade 3 has 5, pays 3 and becomes level 2 with 2. Stopping at
    // the last level keeps the index within the table.
    while (state.dpLevel < kDpLastLevel && state.dpExp >= kDpLevelExp[std::size_t(state.dpLevel)]) {
        state.dpExp -= kDpLevelExp[std::size_t(state.dpLevel)];
        ++state.dpLevel;
    }
    // No level follows, so experience at level 10 gathers up to 81 and stays there.
    if (state.dpLevel == kDpLastLevel) state.dpExp = std::min(state.dpExp, kDpLevelExp[kDpLastLevel]);
    saveState(context, s.userId, state);
    return GameReply::ok(ValueMap{{"dp_level", state.dpLevel}, {"dp_exp", state.dpExp}});
}

// --- push switches, the store-rating reward and the letters ---

GameReply jsonReply(server::Value data) {
    // The push switches answer in this form, with "retCode" as text beside "data", where the other
    // handlers use GameReply::ok.
    return GameReply{{{"retCode", "0"}, {"data", std::move(data)}}};
}

// Reads the switches from elements 1 to 4 of "data"; element 0 is passed over. All four are
// replaced each time, so one that is not sent is switched on rather than kept.
GameReply setPushOption(const GameRequest& request, ProcedureContext& context) {
    const shop::Shop s = shop::require(request, context);
    const Json::Value& data = request.json["data"];
    std::string switches;
    for (Json::ArrayIndex i = 1; i <= 4; ++i) {
        const Json::Value& value = data.isArray() && i < data.size() ? data[i] : Json::Value();
        // A number or its text counts as on unless it is 0; a missing element or another type
        // counts as on. After the skipped first element, 1, 0, "0", 5 are stored as "1,0,0,1".
        const int on = value.isString() ? std::atoi(value.asCString()) : (value.isIntegral() ? value.asInt() : 1);
        if (!switches.empty()) switches += ',';
        switches += on != 0 ? '1' : '0';
    }
    RewardState state = loadState(context, s.userId);
    state.pushSwitches = switches;
    saveState(context, s.userId, state);
    return jsonReply(ValueList{});
}

GameReply getPushOption(const GameRequest& request, ProcedureContext& context) {
    const shop::Shop s = shop::require(request, context);
    const RewardState state = loadState(context, s.userId);
    ValueList switches;
    // Turns the stored text back into numbers by skipping everything but the digits 0 and 1, so
    // "1,0,0,1" is answered as the list 1, 0, 0, 1.
    for (const char c : state.pushSwitches)
        if (c == '0' || c == '1') switches.emplace_back(c == '1' ? 1 : 0);
    return jsonReply(switches);
}

constexpr int kReviewCash = 5;

// The store-rating reward is given once.
GameReply reviewReward(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    RewardState state = loadState(context, s.userId);
    // The check, the flag and the cash belong together: the flag is saved in the same request that
    // adds the cash, so a repeated request ends here.
    if (state.reviewGiven) throw server::ProcedureError("ALREADY_GIVEN");
    state.reviewGiven = true;
    s.cash += kReviewCash;
    shop::save(context, s);
    saveState(context, s.userId, state);
    return GameReply::ok(ValueMap{{"cash", s.cash}});
}

GameReply letterList(const GameRequest& request, ProcedureContext& context) {
    const shop::Shop s = shop::require(request, context);
    // Only letters whose reward is still open are listed, oldest first by idx, so a letter leaves
    // the list once letterBatch has marked it.
    auto rows = context.database.prepare(
        "SELECT idx, wid, nickname, msg, r FROM letters WHERE user_id = ? AND r = 0 ORDER BY idx");
    rows.bindAll(s.userId);
    ValueList letters;
    while (rows.step()) {
        letters.push_back(ValueMap{{"idx", rows.integer(0)},
                                   {"wid", rows.integer(1)},
                                   {"nickname", rows.text(2)},
                                   {"msg", rows.text(3)},
                                   {"r", rows.integer(4)}});
    }
    return GameReply::ok(ValueMap{{"li", letters}});
}

// "didx": the letter whose reward was taken; the client reports the reward itself.
GameReply letterBatch(const GameRequest& request, ProcedureContext& context) {
    const shop::Shop s = shop::require(request, context);
    // The user id in the condition keeps a player from marking someone else's letter. An id that
    // matches no letter changes nothing and is still answered with success; so is a missing or
    // empty "didx". Text that is not a number becomes 0, which the automatic numbering does not
    // hand out.
    if (const std::string* taken = request.find("didx"); taken && !taken->empty())
        context.database.execute("UPDATE letters SET r = 1 WHERE idx = ? AND user_id = ?", std::atoll(taken->c_str()),
                                 s.userId);
    return GameReply::ok(ValueMap{});
}

// --- daily attendance bonus ---

constexpr int kRewardGold = 1;
// The kind is sent to the client as it is in the reply of rewardDaily, so these values are part of
// the protocol.
constexpr int kRewardCash = 4;
constexpr int kStreakDays = 7;

// One day's pay: the currency, and how much of it.
struct DayReward {
    int kind;
    int amount;
};
// Days 1 to 5 pay gold, days 6 and 7 cash.
constexpr std::array<DayReward, kStreakDays> kDailyRewards = {{
    {kRewardGold, 100},
    {kRewardGold, 500},
    {kRewardGold, 1000},
    {kRewardGold, 1500},
    {kRewardGold, 2000},
    {kRewardCash, 1},
    {kRewardCash, 3},
}};

// What countToday finds out about today: the streak day, 1 to 7, and whether today's reward has
// been paid. A player without a row starts with these values.
struct Streak {
    int combo = 1;
    bool taken = false;
};

// Counts today into the streak: the next day of a run that went on yesterday (after day 7 comes day 1 again), the
// same day again on a later sign-in of today, and day 1 after a missed day. A day before the last one counted (the
// clock went back) leaves the streak as it stands.
Streak countToday(ProcedureContext& context, std::int64_t userId) {
    // Both attendance handlers call this, in any order and as often as they like: once today is
    // counted, a further call on the same day finds it as the last day and leaves the streak
    // unchanged.
    const std::int64_t today = context.now / kSecondsADay;
    auto row = context.database.prepare("SELECT last_day, combo FROM daily_bonus WHERE user_id = ?");
    row.bindAll(userId);
    Streak streak;
    // The day to be stored as last counted: today, except when the clock stands before the stored
    // day.
    std::int64_t counted = today;
    if (row.step()) {
        const std::int64_t last = row.integer(0);
        const int combo = int(row.integer(1));
        if (last >= today) {
            streak.combo = combo;
            // Keeping the later day stops the clock's return from counting days twice. With day
            // 105 stored and today 103, the row stays at 105, and the run goes on at day 106.
            counted = last;
        } else if (last == today - 1) {
            // The remainder is taken before adding 1, which keeps the result within 1 to 7: 3
            // becomes 4, 6 becomes 7 and 7 becomes 1.
            streak.combo = combo % kStreakDays + 1;
        }
    }
    // Whether today is paid is looked up by its own day number, independent of the streak, so a
    // changed streak never opens a paid day again.
    auto paid = context.database.prepare("SELECT 1 FROM daily_bonus_paid WHERE user_id = ? AND day = ?");
    paid.bindAll(userId, today);
    streak.taken = paid.step();
    // On conflict only the last day and the streak are replaced; taken_day keeps its value, which
    // rewardDaily sets by itself.
    context.database.execute(
        "INSERT INTO daily_bonus (user_id, last_day, combo) VALUES (?, ?, ?) "
        "ON CONFLICT (user_id) DO UPDATE SET last_day = excluded.last_day, combo = excluded.combo",
        userId, counted, streak.combo);
    return streak;
}

GameReply joinDays(const GameRequest& request, ProcedureContext& context) {
    const shop::Shop s = shop::require(request, context);
    const Streak streak = countToday(context, s.userId);
    // Answers the streak day and 1 or 0 for already paid; asking pays nothing but does count today
    // as attended.
    return GameReply::ok(ValueList{streak.combo, streak.taken ? 1 : 0});
}

GameReply rewardDaily(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    // Counting here as well means the reward is right even if the client did not ask for the
    // streak first.
    const Streak streak = countToday(context, s.userId);
    if (streak.taken) throw server::ProcedureError("ALREADY_REWARDED");
    // Streak day 1 is index 0. The clamp keeps a stored streak outside 1 to 7 from reading beyond
    // the table: 0 would pay as day 1 and 9 as day 7.
    const DayReward reward = kDailyRewards[std::size_t(std::clamp(streak.combo, 1, kStreakDays) - 1)];
    if (reward.kind == kRewardGold)
        s.gold += reward.amount;
    else
        s.cash += reward.amount;
    shop::save(context, s);
    const std::int64_t today = context.now / kSecondsADay;
    // The record that countToday looks for. The primary key of player and day allows one payment
    // for each day, so a second insert for the same day is an error rather than another row.
    context.database.execute("INSERT INTO daily_bonus_paid (user_id, day) VALUES (?, ?)", s.userId, today);
    // Kept as well for whatever reads the last paid day.
    context.database.execute("UPDATE daily_bonus SET taken_day = ? WHERE user_id = ?", today, s.userId);
    return GameReply::ok(ValueList{reward.kind, reward.amount});
}

}  // namespace

namespace rewards {

// Completes the sign-in answer that the caller has begun. The review, event and key entries are
// appended, while "user" and "bitem" are only changed where they already exist, so the caller has
// to put those two in first.
void addSignInRewards(ValueMap& data, ProcedureContext& context, const shop::Shop& shop) {
    const RewardState state = loadState(context, shop.userId);
    const std::int64_t today = context.now / kSecondsADay;
    data.emplace_back("eventreview", state.reviewGiven ? 1 : 0);
    // The promotion event is a setting of the server: its kind ("event promotion", 0 none) and page address.
    const int event = std::atoi(option(context, "event promotion").c_str());
    data.emplace_back("eventpromotion", event);
    // The page address is sent for kinds 2 and 3 alone; for other kinds the entry is left out, not
    // sent empty.
    if (event == 2 || event == 3) data.emplace_back("eventpromotionurl", option(context, "event promotion url"));
    // The same two conditions under which saveGoldKey gives keys, so the client is not offered a
    // gift that would be refused.
    const bool keyDue = state.keyDay != today && state.goldKeys < kGoldKeyLimit;
    data.emplace_back("goldkey", ValueMap{{"today_key", keyDue ? kGoldKeysADay : 0},
                                          {"now_key", state.goldKeys},
                                          {"pop_designer", visitors::designerCalls(context, shop.userId) ? 1 : 0}});
    // The coordination game's level and experience belong to the user record.
    for (auto& [key, value] : data) {
        if (key != "user") continue;
        // A "user" entry that is not a map is left alone. The map is copied, extended and then put
        // back, because the pointer looks into the very value that is being replaced.
        if (const auto* user = std::get_if<ValueMap>(&value.storage())) {
            ValueMap copy = *user;
            copy.emplace_back("dp_level", std::to_string(state.dpLevel));
            copy.emplace_back("dp_exp", std::to_string(state.dpExp));
            value = copy;
        }
    }
    // The wings still running, as the date they end.
    for (auto& [key, value] : data) {
        // Replaces whatever the caller put under "bitem", with an empty list if no wings run.
        if (key != "bitem") continue;
        ValueList items;
        if (state.wingEnd > context.now) items.push_back(ValueList{shop::dateTime(state.wingEnd)});
        value = items;
    }
}

}  // namespace rewards

namespace {

// Ties the request names to their handlers. The names do not always tell the effect: "setusercash"
// takes no amount from the client but pays the fixed rating reward, and "dailycnt" also writes the
// streak.
const server::GameProcedureRegistration kRegistrations[] = {
    {"dailycnt", {.handler = joinDays}},
    {"rewarddaily", {.handler = rewardDaily}},
    {"purchasefitem", {.handler = purchaseFunctionalItem}},
    {"savegoldkey", {.handler = saveGoldKey}},
    {"addmagicbox", {.handler = addMagicBox}},
    {"addexpdp", {.handler = addDpExperience}},
    {"setpushoption", {.handler = setPushOption}},
    {"getpushoption", {.handler = getPushOption}},
    {"setusercash", {.handler = reviewReward}},
    {"gblist", {.handler = letterList}},
    {"gbbatch", {.handler = letterBatch}},
};

}  // namespace
