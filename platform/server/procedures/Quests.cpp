// The quest records of each player, one per quest slot, and the tutorial step.
//
// A quest travels as ten integers: slot, line code, number, read flag, the progress of both conditions, reward
// type and value, reward state and the cash of an instant finish. "qstatus" answers the first nine of every
// stored slot. "qupdate" stores one record and answers [-1, 0] ("stored"), except when its reward state turns 1:
// then the reward is credited, once, and the answer is [reward type, value], which moves the client on to the
// next quest. "qupdatem" stores several, sent as one list after the player id, and answers [slot, 0, 0, -1, 0]
// for each.
#include <json/value.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ShopState.h"
#include "server/Database.h"
#include "server/Schema.h"

namespace {

using server::GameReply;
using server::GameRequest;
using server::ProcedureContext;
using server::ValueList;

constexpr int kSlots = 21;
constexpr int kStoredFields = 9;
constexpr int kRecordFields = 10;
constexpr const char* kJsonSuccess = "0";
constexpr int kStored = -1;

enum Field { Slot, Code, Number, Read, Count1, Count2, RewardType, RewardValue, RewardState, UsedCash };
enum RewardKind { Gold = 0, Experience = 1, Cash = 2 };

using Record = std::array<std::int64_t, kRecordFields>;

std::int64_t integerOf(const Json::Value& value) {
    if (value.isIntegral()) return value.asInt64();
    if (value.isString()) return std::atoll(value.asCString());
    return 0;
}

bool isRecord(const Json::Value& value) {
    return value.isArray() && value.size() >= kStoredFields && !value[0].isArray();
}

Record recordOf(const Json::Value& value) {
    Record record{};
    for (Json::ArrayIndex i = 0; i < kRecordFields && i < value.size(); ++i) record[i] = integerOf(value[i]);
    return record;
}

// The quest record of a "qupdate": [player id, record].
std::optional<Record> singleRecordOf(const GameRequest& request) {
    const Json::Value& data = request.json["data"];
    if (!data.isArray() || data.size() < 2 || !isRecord(data[1])) return std::nullopt;
    return recordOf(data[1]);
}

// The quest records of a "qupdatem": one list after the player id, [player id, [record, ...]].
std::vector<Record> recordListOf(const GameRequest& request) {
    std::vector<Record> records;
    const Json::Value& data = request.json["data"];
    if (!data.isArray() || data.size() < 2 || !data[1].isArray()) return records;
    for (const auto& element : data[1])
        if (isRecord(element)) records.push_back(recordOf(element));
    return records;
}

bool validSlot(std::int64_t slot) {
    return slot >= 1 && slot <= kSlots;
}

std::optional<Record> storedRecord(ProcedureContext& context, std::int64_t userId, std::int64_t slot) {
    auto found = context.database.prepare(
        "SELECT code, number, read, count1, count2, reward_type, reward_value, reward_state FROM quest_slots "
        "WHERE user_id = ?1 AND slot = ?2");
    found.bindAll(userId, slot);
    if (!found.step()) return std::nullopt;
    Record record{};
    record[Slot] = slot;
    for (int i = 0; i < kStoredFields - 1; ++i) record[std::size_t(i + 1)] = found.integer(i);
    return record;
}

void store(ProcedureContext& context, std::int64_t userId, const Record& r) {
    auto write = context.database.prepare(
        "INSERT INTO quest_slots (user_id, slot, code, number, read, count1, count2, reward_type, reward_value, "
        "reward_state) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10) "
        "ON CONFLICT (user_id, slot) DO UPDATE SET code = ?3, number = ?4, read = ?5, count1 = ?6, count2 = ?7, "
        "reward_type = ?8, reward_value = ?9, reward_state = ?10");
    write.bindAll(userId, r[Slot], r[Code], r[Number], r[Read], r[Count1], r[Count2], r[RewardType], r[RewardValue],
                  r[RewardState]);
    write.step();
}

// The sender's account, if it has one.
std::optional<std::int64_t> accountOf(const GameRequest& request, ProcedureContext& context) {
    auto found = context.database.prepare("SELECT user_id FROM accounts WHERE social_id = ?1");
    found.bindAll(request.socialNo);
    if (!found.step()) return std::nullopt;
    return found.integer(0);
}

GameReply jsonReply(ValueList data, const GameRequest& request) {
    GameReply reply{{{"retCode", kJsonSuccess}, {"data", std::move(data)}}};
    if (request.json.isMember("rdata2")) reply.with("rdata2", shop::valueOf(request.json["rdata2"]));
    return reply;
}

GameReply questState(const GameRequest& request, ProcedureContext& context) {
    // A sender without an account has no quests, and stores none.
    const auto userId = accountOf(request, context);
    if (!userId) return jsonReply({}, request);
    auto rows = context.database.prepare(
        "SELECT slot, code, number, read, count1, count2, reward_type, reward_value, reward_state FROM quest_slots "
        "WHERE user_id = ?1 ORDER BY slot");
    rows.bindAll(*userId);
    ValueList entries;
    while (rows.step()) {
        ValueList entry;
        for (int i = 0; i < kStoredFields; ++i) entry.push_back(rows.integer(i));
        entries.push_back(std::move(entry));
    }
    return jsonReply(std::move(entries), request);
}

// Pays a reward into the shop; other kinds pay nothing.
void credit(shop::Shop& s, std::int64_t kind, std::int64_t value) {
    if (value <= 0) return;
    switch (kind) {
        case Gold: s.gold += value; break;
        case Experience:
            s.exp += int(value);
            shop::applyExperience(s);
            break;
        case Cash: s.cash += int(value); break;
        default: break;
    }
}

// The money moves only in an account that has a shop; the record is kept either way.
GameReply questUpdate(const GameRequest& request, ProcedureContext& context) {
    const auto account = accountOf(request, context);
    const std::optional<Record> record = singleRecordOf(request);
    ValueList answer{kStored, 0};
    if (!account || !record || !validSlot((*record)[Slot])) return jsonReply(answer, request);
    const std::int64_t userId = *account;
    const Record& r = *record;
    const auto before = storedRecord(context, userId, r[Slot]);
    const bool collected = r[RewardState] == 1 && !(before && (*before)[RewardState] == 1 &&
                                                    (*before)[Code] == r[Code] && (*before)[Number] == r[Number]);
    store(context, userId, r);
    std::optional<shop::Shop> s = shop::load(context, userId);
    if (s && r[UsedCash] > 0) s->cash = int(std::max<std::int64_t>(0, s->cash - r[UsedCash]));
    if (collected) {
        if (s) credit(*s, r[RewardType], r[RewardValue]);
        answer = {r[RewardType] < 0 ? 0 : r[RewardType], r[RewardValue]};
    }
    if (s) shop::save(context, *s);
    return jsonReply(answer, request);
}

GameReply questUpdateMany(const GameRequest& request, ProcedureContext& context) {
    const auto userId = accountOf(request, context);
    ValueList answers;
    for (const Record& r : recordListOf(request)) {
        if (!validSlot(r[Slot])) continue;
        if (userId) store(context, *userId, r);
        answers.push_back(ValueList{r[Slot], 0, 0, kStored, 0});
    }
    return jsonReply(std::move(answers), request);
}

GameReply tutorialStep(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    if (const std::string* step = request.find("step")) s.tutorialStep = std::atoi(step->c_str());
    shop::save(context, s);
    return GameReply::ok(server::ValueMap{{"tutorial_step", s.tutorialStep}});
}

const server::SchemaRegistration kQuestTables{server::kFeatureStage, "quest slots", R"sql(
    CREATE TABLE quest_slots (
        user_id INTEGER NOT NULL, slot INTEGER NOT NULL, code INTEGER NOT NULL, number INTEGER NOT NULL,
        read INTEGER NOT NULL, count1 INTEGER NOT NULL, count2 INTEGER NOT NULL, reward_type INTEGER NOT NULL,
        reward_value INTEGER NOT NULL, reward_state INTEGER NOT NULL, PRIMARY KEY (user_id, slot));
)sql"};

const server::GameProcedureRegistration kRegistrations[] = {
    {"qstatus", {.handler = questState}},
    {"qupdate", {.handler = questUpdate}},
    {"qupdatem", {.handler = questUpdateMany}},
    {"updatetstep", {.handler = tutorialStep}},
};

}  // namespace
