// Friends and social play on the local game server: the friend list with recommended players and the built-in
// member 1004, friend requests, profiles and pictures, visits with their daily hearts, care between friends'
// shops with its gold, and the rewards that outside services grant. Friendship goes one way: a player who adds
// another lists that player as a friend, and shows in the other's friend requests until added back.
//
// Several players with whole shops are there from the first friend list on; a new account starts as a friend of
// the built-in member and of two of them. Days and times are in the machine's local time, as the client reads
// them.
#include <json/value.h>

#include <cctype>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ShopState.h"
#include "server/ContentSources.h"
#include "server/Database.h"
#include "server/Schema.h"

namespace {

using server::GameReply;
using server::GameRequest;
using server::ProcedureContext;
using server::Value;
using server::ValueList;
using server::ValueMap;

// retCode travels as text, so code 0 becomes this string while the codes below go through
// std::to_string in answer().
constexpr const char* kSuccess = "0";
// The built-in member's user id and its social id are the same number. seedPlayers() inserts its
// account with this id spelled out, because friends() and deleteFriend() compare user ids against
// it.
constexpr int kBuiltInUser = 1004;
constexpr int kMaxFriends = 30;
// This code and the next come out of addOne() and reach the client unchanged as retCode, so their
// numbers belong to the protocol.
constexpr int kFriendListFull = 110;
constexpr int kDeletedToday = 119;
constexpr int kCareGold = 50;    // a care done in a friend's shop, once a day each
constexpr int kHelperGold = 10;  // each helper's bubble collected at home
constexpr int kVisitHearts = 1;  // the first visit of a day to each friend
constexpr int kProfileFields = 14;
constexpr int kBadReward = 1;
constexpr int kRewardTaken = 2;  // an event reward already paid
constexpr int kNoCoupon = 3;
constexpr std::size_t kMaxFound = 10;  // players a nickname search answers at most
// Uploaded pictures are served below this folder of the content server, as "<member number>.jpg".
constexpr const char* kPhotoFolder = "patch_new/userPhoto/";

// The clerks of a seeded shop, in the order of a played shop's staff after its owner: a woman, then a man.
struct SeededClerks {
    const char* ids[2];
    const char* names[2];
};
// One row gives all that seedPlayers() needs to build an account, a shop and a profile for a
// player nobody plays.
struct SeededPlayer {
    const char* socialId;
    const char* nickname;
    int level;
    // Counted from the start of the level, unlike Shop::exp, which is a running total;
    // seedPlayers() converts between the two.
    int exp;
    // 1 for a man, 0 for a woman; it goes into the shop, the profile and the owner's staff entry.
    int gender;
    bool friendAtStart;   // a new account starts as this player's friend
    const char* picture;  // below the content address, empty for none
    int side;             // the shop's side: within what the level allows, and no other shop's
    SeededClerks clerks;
};
// The built-in member has to stay first: seedPlayers() takes the presence of the first row's
// account as the sign that the whole table has been seeded. Social ids must be unique, since each
// row's new account is found again by its social id.
constexpr SeededPlayer kSeeded[] = {
    {"1004", "Glimora", 20, 0, 0, true, "", 12, {{"1004001", "1004002"}, {"Ayu", "Raka"}}},
    {"310001",
     "Sari",
     12,
     900,
     0,
     true,
     "/patch_new/userPhoto/member_310001.png",
     9,
     {{"3100011", "3100012"}, {"Mila", "Dodi"}}},
    {"310002",
     "Dewi",
     15,
     300,
     0,
     true,
     "/patch_new/userPhoto/member_310002.png",
     10,
     {{"3100021", "3100022"}, {"Tari", "Joko"}}},
    {"310003",
     "Rina",
     9,
     100,
     0,
     false,
     "/patch_new/userPhoto/member_310003.png",
     8,
     {{"3100031", "3100032"}, {"Nina", "Agus"}}},
    {"310004",
     "Bayu",
     18,
     700,
     1,
     false,
     "/patch_new/userPhoto/member_310004.png",
     11,
     {{"3100041", "3100042"}, {"Wulan", "Eko"}}},
};

// A played shop made for a seeded player becomes that player's own: its side, its owner and its clerks.
void makeOwn(shop::Shop& s, const SeededPlayer& seeded) {
    // Positions of the fields within one staff entry, which is itself a JSON array. Entry 0 is the
    // owner, and entries 1 and 2 are the woman and the man clerk.
    constexpr Json::ArrayIndex kId = 0, kName = 1, kClothes = 3, kSex = 4;
    shop::resize(s, seeded.side);
    Json::Value& staff = s.staff;
    // The code below writes entries 0 to 2, so a shorter staff list is left as it is; the new side
    // has been applied by then. Indexing a non-const Json array past its end would append entries
    // instead of failing.
    if (staff.size() < 3) return;
    staff[0][kName] = seeded.nickname;
    staff[0][kSex] = seeded.gender;
    // A man owner wears what the man clerk of a played shop wears.
    if (seeded.gender == 1) staff[0][kClothes] = staff[2][kClothes];
    // The clerks follow the owner, hence the shift by one: clerk 0 goes to staff entry 1 and clerk
    // 1 to entry 2. Just the id and name change, so clothes and the other fields stay as the
    // furnished shop had them.
    for (Json::ArrayIndex k = 0; k < 2; ++k) {
        staff[k + 1][kId] = seeded.clerks.ids[k];
        staff[k + 1][kName] = seeded.clerks.names[k];
    }
}

// Days and times are stored as fixed-width text with the year first, so max(day), ORDER BY day and
// comparing prefixes give the order of time. The key of cares leaves out kind, which allows one
// care per pair and day whatever its kind. The queries below also use the implicit rowid of
// friendships and cares, so neither table can become WITHOUT ROWID. profiles.photo holds the
// Base64 text as it was sent; storedPhoto() decodes it.
const server::SchemaRegistration kSocialTables{server::kFeatureStage, "social", R"sql(
    -- user_id lists friend_id as a friend; the other way round is a row of its own.
    CREATE TABLE friendships (
        user_id INTEGER NOT NULL,
        friend_id INTEGER NOT NULL,
        favourite INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (user_id, friend_id)
    );
    -- A friend removed on a day cannot be added again that day (day yymmdd).
    CREATE TABLE friend_removals (user_id INTEGER NOT NULL, friend_id INTEGER NOT NULL, day TEXT NOT NULL);
    -- What the player shows on the profile; the picture is an address of the content server, or empty.
    CREATE TABLE profiles (
        user_id INTEGER PRIMARY KEY,
        age INTEGER NOT NULL DEFAULT 0,
        sex INTEGER NOT NULL DEFAULT 0,
        intro TEXT NOT NULL DEFAULT '',
        picture TEXT NOT NULL DEFAULT '',
        photo BLOB,
        last_play TEXT NOT NULL DEFAULT ''
    );
    -- The last visit of visitor_id to owner_id's shop (yymmddhhmmss) and the day the hearts were last given.
    CREATE TABLE visits (
        visitor_id INTEGER NOT NULL,
        owner_id INTEGER NOT NULL,
        last_visit TEXT NOT NULL,
        heart_day TEXT NOT NULL DEFAULT '',
        PRIMARY KEY (visitor_id, owner_id)
    );
    -- One care a day of carer_id in owner_id's shop; collected once the owner has tapped its bubble.
    CREATE TABLE cares (
        carer_id INTEGER NOT NULL,
        owner_id INTEGER NOT NULL,
        day TEXT NOT NULL,
        kind INTEGER NOT NULL,
        collected INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (carer_id, owner_id, day)
    );
    -- Accounts that have been given their first friends.
    CREATE TABLE social_started (user_id INTEGER PRIMARY KEY);
)sql"};

// The key covers the coupon too, so kind 2 can have many rows per account, one for each coupon
// number, while the other kinds store an empty coupon and get one row each. NOT NULL matters here:
// SQLite treats NULLs in such a key as different from each other, which would let the same reward
// in twice.
const server::SchemaRegistration kEventRewardTables{server::kFeatureStage, "social event rewards", R"sql(
    -- Event rewards taken: the platform link and the liked app once each, a coupon once by its number.
    CREATE TABLE event_rewards (
        user_id INTEGER NOT NULL,
        kind INTEGER NOT NULL,
        coupon TEXT NOT NULL DEFAULT '',
        PRIMARY KEY (user_id, kind, coupon)
    );
)sql"};

// Formats an epoch time in the machine's time zone. localtime_r fills the caller's struct rather
// than a buffer shared between threads. The two formats used below give 6 and 12 characters, well
// within the 32 of the buffer; a longer format would need a larger one.
std::string localTime(std::int64_t epoch, const char* format) {
    const std::time_t t = static_cast<std::time_t>(epoch);
    std::tm parts{};
    localtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, format, &parts);
    return text;
}
// The day key of removals, visits and cares, for example "240305" for 5 March 2024. A "day"
// therefore turns over at local midnight, not at midnight UTC.
std::string today(const ProcedureContext& context) {
    return localTime(context.now, "%y%m%d");
}
std::string nowText(const ProcedureContext& context) {
    // Begins with the same six characters as today(), and userProfile() depends on that when it
    // counts the day's visitors by the prefix of last_visit.
    return localTime(context.now, "%y%m%d%H%M%S");
}

// The element of a JSON array as text or number.
std::string textAt(const Json::Value& list, Json::ArrayIndex index) {
    // Request data may be missing, shorter than expected or of another type. All of these give
    // empty text here, so callers can read a position without checking the list first.
    if (!list.isArray() || index >= list.size()) return {};
    const Json::Value& value = list[index];
    if (value.isString()) return value.asString();
    if (value.isIntegral()) return std::to_string(value.asInt64());
    return {};
}
std::int64_t numberAt(const Json::Value& list, Json::ArrayIndex index) {
    // Going through textAt() accepts both 42 and "42". A missing element, or text that doesn't
    // start with a number, becomes 0, so callers see 0 for "not sent".
    return std::atoll(textAt(list, index).c_str());
}

// Builds the reply shared by the handlers here: the code as text, the data, and the request's
// "rdata" and "rdata2" sent back.
GameReply answer(const GameRequest& request, int code, Value data) {
    GameReply reply{{{"retCode", code == 0 ? std::string(kSuccess) : std::to_string(code)}, {"data", std::move(data)}}};
    for (const char* echoed : {"rdata", "rdata2"}) {
        // A field the request lacks is left out of the reply, while one that is present but not a
        // list comes back as an empty list. Elements return as texts: [3, "a"] is echoed as ["3",
        // "a"].
        if (!request.json.isMember(echoed)) continue;
        ValueList list;
        const Json::Value& sent = request.json[echoed];
        for (Json::ArrayIndex i = 0; sent.isArray() && i < sent.size(); ++i) list.push_back(textAt(sent, i));
        reply.with(echoed, list);
    }
    return reply;
}
// A handler with nothing to report still sends "data", as an empty list.
GameReply success(const GameRequest& request, Value data = ValueList{}) {
    return answer(request, 0, std::move(data));
}

// The base address put before picture paths. Without a stored option it is empty, and picture
// addresses then hold just the path.
std::string contentUrl(ProcedureContext& context) {
    auto found = context.database.prepare("SELECT value FROM server_options WHERE name = 'content url'");
    return found.step() ? found.text(0) : std::string();
}

// Accounts have two ids: the social id, a text the client knows members by, and the numeric user
// id that the tables are keyed on. This turns the first into the second, with nothing for an
// unknown member.
std::optional<std::int64_t> userOfSocial(ProcedureContext& context, const std::string& socialId) {
    auto found = context.database.prepare("SELECT user_id FROM accounts WHERE social_id = ?1");
    found.bindAll(socialId);
    if (!found.step()) return std::nullopt;
    return found.integer(0);
}

// The seeded players, made on first need with furnished shops.
void seedPlayers(ProcedureContext& context) {
    // The first row stands for the whole table, which keeps this cheap enough to run at the start
    // of nearly every request. It also means that a row added to kSeeded later won't appear in a
    // database that has already been seeded.
    if (userOfSocial(context, kSeeded[0].socialId)) return;
    const std::string url = contentUrl(context);
    for (const SeededPlayer& seeded : kSeeded) {
        // The built-in member needs its fixed user id; the other accounts leave user_id out and
        // let the database choose one.
        if (std::string(seeded.socialId) == "1004") {
            context.database.execute(
                "INSERT INTO accounts (user_id, social_id, created_at, last_login_at) VALUES (?1, ?2, ?3, ?3)",
                kBuiltInUser, seeded.socialId, context.now);
        } else {
            context.database.execute("INSERT INTO accounts (social_id, created_at, last_login_at) VALUES (?1, ?2, ?2)",
                                     seeded.socialId, context.now);
        }
        // Reads back the id the database assigned. The dereference relies on the insert just above
        // having created this social id.
        const std::int64_t id = *userOfSocial(context, seeded.socialId);
        shop::Shop s = shop::make(shop::Start::Established, id, seeded.socialId, context.now);
        s.nickname = seeded.nickname;
        s.level = s.beforeLevel = seeded.level;
        // Shop::exp is a total, so it starts from what was needed to leave the level before. The
        // level 12 player with 900 points gets experienceToLeave(11) + 900, which places it 900
        // points into level 12.
        s.exp = shop::experienceToLeave(seeded.level - 1) + seeded.exp;
        s.gender = seeded.gender;
        makeOwn(s, seeded);
        shop::save(context, s);
        // An empty path has to stay empty. Joined to the address, it would look like a picture
        // that exists.
        const std::string picture = *seeded.picture ? url + seeded.picture : std::string();
        context.database.execute(
            "INSERT INTO profiles (user_id, age, sex, intro, picture, last_play) "
            "VALUES (?1, 20, ?2, 'Halo! Mampir ke butikku ya.', ?3, ?4)",
            id, seeded.gender, picture, today(context));
    }
}

// The sender; its first friend list makes it a friend of the built-in member and two seeded players.
std::int64_t sender(const GameRequest& request, ProcedureContext& context) {
    // Throws USER_NOT_EXIST for an unknown sender before anything is written. Most handlers begin
    // with this function, so whichever of them comes first for an account also gives it its first
    // friends.
    const std::int64_t self = shop::accountOf(request, context);
    // Must run before the friendships below are made, since they need the user ids of the seeded
    // accounts.
    seedPlayers(context);
    auto started = context.database.prepare("SELECT 1 FROM social_started WHERE user_id = ?1");
    started.bindAll(self);
    if (started.step()) return self;
    // This mark, not the presence of friends, records that the start is done. A player who later
    // removes a starting friend doesn't get it back on the next request.
    context.database.execute("INSERT INTO social_started (user_id) VALUES (?1)", self);
    for (const SeededPlayer& seeded : kSeeded) {
        if (!seeded.friendAtStart) continue;
        const auto id = userOfSocial(context, seeded.socialId);
        // A seeded account that is itself the sender is not made its own friend. OR IGNORE covers
        // a pair that is already listed.
        if (id && *id != self)
            context.database.execute("INSERT OR IGNORE INTO friendships (user_id, friend_id) VALUES (?1, ?2)", self,
                                     *id);
    }
    return self;
}

// What other players may see of someone, put together from the shop (nickname, level, experience)
// and the profile (age, picture, intro, last play).
struct Player {
    std::int64_t userId = 0;
    std::string socialId, nickname, picture, intro, lastPlay;
    int level = 1, exp = 0, gender = 0, age = 0;
};

// Returns nothing while the account has no shop, so the lists built from this leave out players
// who haven't made a character yet.
std::optional<Player> player(ProcedureContext& context, std::int64_t userId) {
    const auto s = shop::load(context, userId);
    if (!s) return std::nullopt;
    Player p;
    p.userId = userId;
    p.socialId = s->socialId;
    p.nickname = s->nickname;
    p.level = s->level;
    p.exp = s->exp;
    p.gender = s->gender;
    auto profile =
        context.database.prepare("SELECT age, sex, intro, picture, last_play FROM profiles WHERE user_id = ?1");
    profile.bindAll(userId);
    // The profile row is optional. Without one, the gender comes from the shop and the texts stay
    // empty; with one, its sex replaces the shop's gender.
    if (profile.step()) {
        p.age = int(profile.integer(0));
        p.gender = int(profile.integer(1));
        p.intro = profile.text(2);
        p.picture = profile.text(3);
        p.lastPlay = profile.text(4);
    }
    return p;
}

// The UPDATEs of saveProfile() and savePhoto() would change nothing if the row were missing, so
// both call this first. An existing row is kept as it is.
void ensureProfile(ProcedureContext& context, std::int64_t userId) {
    context.database.execute("INSERT OR IGNORE INTO profiles (user_id) VALUES (?1)", userId);
}

// Friends in the order they were added, by rowid. The ids are read to the end before callers load
// each player with further queries.
std::vector<std::int64_t> friendsOf(ProcedureContext& context, std::int64_t userId) {
    std::vector<std::int64_t> ids;
    auto rows = context.database.prepare("SELECT friend_id FROM friendships WHERE user_id = ?1 ORDER BY rowid");
    rows.bindAll(userId);
    while (rows.step()) ids.push_back(rows.integer(0));
    return ids;
}

// Looks in one direction: whether userId lists other. Swapping the arguments asks a different
// question, and friendRow() does so to learn whether the friendship is returned.
bool isFriend(ProcedureContext& context, std::int64_t userId, std::int64_t other) {
    auto row = context.database.prepare("SELECT 1 FROM friendships WHERE user_id = ?1 AND friend_id = ?2");
    row.bindAll(userId, other);
    return row.step();
}

// A friend's row of the friend list: 14 elements.
ValueList friendRow(ProcedureContext& context, std::int64_t self, const Player& f) {
    // Stays "0" for a friend never visited; otherwise it is the 12-digit time of the last visit.
    std::string lastVisit = "0";
    auto visit = context.database.prepare("SELECT last_visit FROM visits WHERE visitor_id = ?1 AND owner_id = ?2");
    visit.bindAll(self, f.userId);
    if (visit.step()) lastVisit = visit.text(0);
    std::int64_t careDay = 0;
    auto care = context.database.prepare("SELECT max(day) FROM cares WHERE carer_id = ?1 AND owner_id = ?2");
    care.bindAll(self, f.userId);
    // max() without GROUP BY yields a row even when no care matches, with NULL in it, so step()
    // alone doesn't show that a care exists. The day goes out as a number, "240305" as 240305, and
    // 0 stands for never.
    if (care.step() && !care.isNull(0)) careDay = std::atoll(care.text(0).c_str());
    int favourite = 0;
    auto row = context.database.prepare("SELECT favourite FROM friendships WHERE user_id = ?1 AND friend_id = ?2");
    row.bindAll(self, f.userId);
    if (row.step()) favourite = int(row.integer(0));
    // 1 when the friend lists the sender as well, otherwise 0.
    const int both = isFriend(context, f.userId, self) ? 1 : 0;
    return {f.socialId, f.userId, f.level,   "0",        "0",   lastVisit, 0,
            favourite,  careDay,  f.picture, f.nickname, f.exp, 0,         both};
}

// Rows of text: member, user id, nickname, picture, level.
ValueList textRow(const Player& p) {
    return {p.socialId, std::to_string(p.userId), p.nickname, p.picture, std::to_string(p.level)};
}

GameReply friends(const GameRequest& request, ProcedureContext& context) {
    const std::int64_t self = sender(request, context);
    ValueList list;
    for (const std::int64_t id : friendsOf(context, self))
        if (const auto f = player(context, id)) list.push_back(friendRow(context, self, *f));
    ValueList recommended;
    // Recommends up to five players with shops, lowest user ids first, leaving out the sender, the
    // built-in member and those the sender lists already. Players who list the sender without
    // being listed back can still appear.
    auto others = context.database.prepare(
        "SELECT user_id FROM shops WHERE user_id != ?1 AND user_id != ?2 AND user_id NOT IN "
        "(SELECT friend_id FROM friendships WHERE user_id = ?1) ORDER BY user_id LIMIT 5");
    others.bindAll(self, kBuiltInUser);
    std::vector<std::int64_t> ids;
    while (others.step()) ids.push_back(others.integer(0));
    for (const std::int64_t id : ids)
        if (const auto p = player(context, id))
            recommended.push_back(ValueList{p->socialId, p->userId, p->level, p->picture, p->nickname});
    // The three invitation fields are fixed: two empty lists and a zero count.
    ValueMap data{{"friends", list},
                  {"recommand", recommended},
                  {"noinvite", ValueList{}},
                  {"todayinvite", ValueList{}},
                  {"totalinvitecnt", 0}};
    return success(request, data);
}

// Friend requests have no table of their own: they are the players who list the sender, minus
// those the sender lists. If 7 lists 5 and 5 doesn't list 7, then 5 sees a request from 7, and it
// disappears once 5 adds 7.
GameReply addedFriends(const GameRequest& request, ProcedureContext& context) {
    const std::int64_t self = sender(request, context);
    ValueList rows;
    auto added = context.database.prepare(
        "SELECT user_id FROM friendships WHERE friend_id = ?1 AND user_id NOT IN "
        "(SELECT friend_id FROM friendships WHERE user_id = ?1)");
    added.bindAll(self);
    std::vector<std::int64_t> ids;
    while (added.step()) ids.push_back(added.integer(0));
    for (const std::int64_t id : ids)
        if (const auto p = player(context, id)) rows.push_back(textRow(*p));
    return success(request, rows);
}

// Returns the retCode for adding one friend: 1 for oneself, kDeletedToday, kFriendListFull, or 0
// when the friendship exists afterwards.
int addOne(ProcedureContext& context, std::int64_t self, std::int64_t other) {
    if (other == self) return 1;
    auto removed =
        context.database.prepare("SELECT 1 FROM friend_removals WHERE user_id = ?1 AND friend_id = ?2 AND day = ?3");
    removed.bindAll(self, other, today(context));
    if (removed.step()) return kDeletedToday;
    // Checked before the limit, so that adding someone again succeeds even with a full list. It
    // also keeps the plain INSERT below from running into the primary key.
    if (isFriend(context, self, other)) return 0;
    // With 29 friends the thirtieth is still added; with 30 the next is refused.
    if (friendsOf(context, self).size() >= std::size_t(kMaxFriends)) return kFriendListFull;
    context.database.execute("INSERT INTO friendships (user_id, friend_id) VALUES (?1, ?2)", self, other);
    return 0;
}

GameReply addFriend(const GameRequest& request, ProcedureContext& context) {
    const std::int64_t self = sender(request, context);
    // The client names the new friend by social id here, whereas deleteFriend() and favourite()
    // receive the user id at the same position.
    const auto other = userOfSocial(context, textAt(request.json["data"], 1));
    if (!other) return answer(request, 1, ValueList{});
    const int code = addOne(context, self, *other);
    if (code != 0) return answer(request, code, ValueList{});
    const auto p = player(context, *other);
    // The friendship stands even when the other account has no shop yet; the reply then carries an
    // empty list instead of a row.
    return success(request, p ? Value(textRow(*p)) : Value(ValueList{}));
}

GameReply addPlatformFriends(const GameRequest& request, ProcedureContext& context) {
    const std::int64_t self = sender(request, context);
    ValueList rows;
    // In jsoncpp, reading a missing member or element of a const value gives null, and looping
    // over null does nothing, so a request without members adds nobody.
    const Json::Value& members = request.json["data"][1];
    for (const auto& member : members) {
        const auto other =
            userOfSocial(context, member.isString() ? member.asString() : std::to_string(member.asInt64()));
        // Unknown members and refusals are skipped without failing the request. A sender with 28
        // friends who sends four new members gets the first two, and the others are left out.
        // Members already listed count as added and are returned too.
        if (!other || addOne(context, self, *other) != 0) continue;
        if (const auto p = player(context, *other)) rows.push_back(textRow(*p));
    }
    return success(request, ValueList{rows});
}

GameReply deleteFriend(const GameRequest& request, ProcedureContext& context) {
    const std::int64_t self = sender(request, context);
    const std::int64_t other = numberAt(request.json["data"], 1);
    // The built-in member stays in the friend list for good.
    if (other == kBuiltInUser) return answer(request, 1, ValueList{});
    // Removes just the sender's direction. If the other player lists the sender, that row remains
    // and the player now shows up in the sender's friend requests.
    context.database.execute("DELETE FROM friendships WHERE user_id = ?1 AND friend_id = ?2", self, other);
    // addOne() looks for this row to refuse adding the player again before the day is over.
    context.database.execute("INSERT INTO friend_removals (user_id, friend_id, day) VALUES (?1, ?2, ?3)", self, other,
                             today(context));
    return success(request);
}

// Serves both setting and clearing the mark, with on as 1 or 0. The mark lives on the friendship
// row, so it goes away with the friendship, and an id that isn't a friend changes nothing.
GameReply favourite(const GameRequest& request, ProcedureContext& context, int on) {
    const std::int64_t self = sender(request, context);
    context.database.execute("UPDATE friendships SET favourite = ?3 WHERE user_id = ?1 AND friend_id = ?2", self,
                             numberAt(request.json["data"], 1), on);
    return success(request);
}

GameReply userProfile(const GameRequest& request, ProcedureContext& context) {
    const std::int64_t self = sender(request, context);
    const auto id = userOfSocial(context, textAt(request.json["data"], 0));
    const auto p = id ? player(context, *id) : std::nullopt;
    // An unknown member, or one without a shop, is answered as a success with empty data, not with
    // an error code.
    if (!p) return success(request);
    // Runs one counting query for the profile's player. It binds the user id and the day to every
    // statement, so queries that don't need the day carry "?2 = ?2", which is true and merely
    // gives the second parameter a place.
    auto count = [&](const char* sql) {
        auto row = context.database.prepare(sql);
        row.bindAll(p->userId, today(context));
        return row.step() ? row.integer(0) : 0;
    };
    const std::int64_t friendCount = count("SELECT count(*) FROM friendships WHERE user_id = ?1 AND ?2 = ?2");
    // Uses the same rule as addedFriends(), so this number matches the requests that player would
    // see, apart from senders who have no shop.
    const std::int64_t requests = count(
        "SELECT count(*) FROM friendships WHERE friend_id = ?1 AND ?2 = ?2 AND user_id NOT IN "
        "(SELECT friend_id FROM friendships WHERE user_id = ?1)");
    // Joins each friendship to its reverse row: the player's 5→7 counts when 7→5 exists as well.
    const std::int64_t mutual = count(
        "SELECT count(*) FROM friendships a JOIN friendships b ON a.friend_id = b.user_id AND b.friend_id = a.user_id "
        "WHERE a.user_id = ?1 AND ?2 = ?2");
    // visits keeps one row per visitor with the latest time, so this counts today's visitors, not
    // their visits. The first six characters of last_visit are its day: "240305143000" gives
    // "240305".
    const std::int64_t visitsToday =
        count("SELECT count(*) FROM visits WHERE owner_id = ?1 AND substr(last_visit, 1, 6) = ?2");
    // Someone looking at their own profile is playing now, so today is shown; a player with no
    // recorded day gets today as well.
    const std::string lastPlay = p->lastPlay.empty() || p->userId == self ? today(context) : p->lastPlay;
    ValueList data{p->userId, p->socialId, p->nickname, p->picture, p->age, p->gender,   p->intro,
                   p->level,  lastPlay,    friendCount, requests,   mutual, visitsToday, 1};
    static_assert(kProfileFields == 14);
    return success(request, data);
}

GameReply saveProfile(const GameRequest& request, ProcedureContext& context) {
    const std::int64_t self = sender(request, context);
    // Creates the row first, because the UPDATE below can't.
    ensureProfile(context, self);
    const Json::Value& data = request.json["data"];
    // All three fields are overwritten on each save, so one the request leaves out ends up as 0 or
    // empty. Saving also records today as the player's last day of play.
    context.database.execute("UPDATE profiles SET age = ?2, sex = ?3, intro = ?4, last_play = ?5 WHERE user_id = ?1",
                             self, numberAt(data, 1), numberAt(data, 2), textAt(data, 3), today(context));
    return success(request);
}

// The picture is kept with the profile; its address names the member's file of the content server, which
// serves it from here.
GameReply savePhoto(const GameRequest& request, ProcedureContext& context) {
    const std::int64_t self = sender(request, context);
    ensureProfile(context, self);
    const std::string photo = textAt(request.json["data"], 1);
    const auto p = player(context, self);
    // The file name has to keep the form that storedPhoto() takes apart: the social id followed by
    // ".jpg", whatever format the picture really has. Changing the folder or the suffix here
    // requires the same change there.
    const std::string url = contentUrl(context) + "/" + kPhotoFolder + (p ? p->socialId : "0") + ".jpg";
    // The picture is stored as the Base64 text received. It is checked and decoded when it is
    // served, so a text that doesn't decode is still saved here.
    context.database.execute("UPDATE profiles SET photo = ?2, picture = ?3 WHERE user_id = ?1", self,
                             server::Blob{photo}, url);
    return success(request, ValueList{url});
}

// The bytes of Base64 text; nothing when the text holds anything else.
std::optional<std::string> fromBase64(std::string_view text) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        // Padding ends the data, and whatever follows it is not looked at.
        if (c == '=') break;
        // Encoders often break long Base64 into lines, so line ends are not treated as errors.
        if (c == '\n' || c == '\r') continue;
        const std::size_t value = kAlphabet.find(c);
        if (value == std::string_view::npos) return std::nullopt;
        // Bits already given out move up and finally fall off the top, which is well defined for
        // an unsigned type. No more than 14 bits are pending at any time, so 32 are plenty.
        bits = (bits << 6) | std::uint32_t(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            // count is now the number of bits still waiting below this byte; the mask removes
            // earlier ones that remain above it.
            bytes.push_back(char((bits >> count) & 0xFF));
        }
    }
    return bytes;
}

// An uploaded picture: "<member number>.jpg" of a player who saved one. The type follows the bytes, since the
// phone may have handed over a PNG.
std::optional<server::StoredFile> storedPhoto(server::Transaction& database, std::string_view name) {
    // The seeded players' picture paths end in ".png", so this source gives nothing for them. The
    // test also guarantees the four characters that the next line cuts off.
    if (!name.ends_with(".jpg")) return std::nullopt;
    const std::string member(name.substr(0, name.size() - 4));
    auto row = database.prepare(
        "SELECT photo FROM profiles JOIN accounts USING (user_id) WHERE social_id = ?1 AND photo IS NOT NULL");
    row.bindAll(member);
    if (!row.step()) return std::nullopt;
    auto bytes = fromBase64(row.text(0));
    // A picture that doesn't decode, or decodes to nothing, is treated like one that isn't there.
    if (!bytes || bytes->empty()) return std::nullopt;
    // These are the first four bytes of the PNG signature. Anything else is declared a JPEG
    // without a further look.
    const bool png = bytes->starts_with("\x89PNG");
    return server::StoredFile{png ? "image/png" : "image/jpeg", std::move(*bytes)};
}

const server::ContentSourceRegistration kPhotos{kPhotoFolder, storedPhoto};

// Players whose nickname holds the text, in either case: [member, picture, level, gender, nickname] as texts.
GameReply findNickname(const GameRequest& request, ProcedureContext& context) {
    const std::int64_t self = sender(request, context);
    // Lowers byte by byte. The cast is needed because std::tolower is undefined for negative
    // values, which the bytes of non-ASCII characters are where char is signed.
    auto lower = [](std::string text) {
        for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    const std::string wanted = lower(textAt(request.json["data"], 1));
    ValueList rows;
    // An empty search text is contained in every nickname and would return the first ten players.
    if (wanted.empty()) return success(request, rows);
    std::vector<std::int64_t> ids;
    auto shops = context.database.prepare("SELECT user_id FROM shops WHERE user_id != ?1 ORDER BY user_id");
    shops.bindAll(self);
    while (shops.step()) ids.push_back(shops.integer(0));
    // Compares in C++ after loading each player, so the cost grows with the number of shops until
    // ten matches are found. Matches come in order of user id.
    for (const std::int64_t id : ids) {
        const auto p = player(context, id);
        if (!p || lower(p->nickname).find(wanted) == std::string::npos) continue;
        rows.push_back(
            ValueList{p->socialId, p->picture, std::to_string(p->level), std::to_string(p->gender), p->nickname});
        if (rows.size() >= kMaxFound) break;
    }
    return success(request, rows);
}

// A visit: the time, and the hearts of the first visit of the day to this friend.
GameReply visit(const GameRequest& request, ProcedureContext& context) {
    const std::int64_t self = sender(request, context);
    const std::int64_t owner = numberAt(request.json["data"], 1);
    // Only a shop that is there can be visited: an id made up would give hearts of its own every day.
    if (!shop::load(context, owner)) return answer(request, 1, ValueList{});
    std::string heartDay;
    // Must be read before the upsert below, which replaces the day it is compared with.
    auto row = context.database.prepare("SELECT heart_day FROM visits WHERE visitor_id = ?1 AND owner_id = ?2");
    row.bindAll(self, owner);
    if (row.step()) heartDay = row.text(0);
    // No hearts for one's own shop, nor when today's have been given. With heart_day "240304", a
    // first visit on "240305" gives 1 and stores the new day; a second visit that day finds them
    // equal and gives 0.
    const int hearts = heartDay == today(context) || owner == self ? 0 : kVisitHearts;
    // One row per visitor and owner is updated in place. The time moves on with each visit, while
    // a visit without hearts writes the old heart day back.
    context.database.execute(
        "INSERT INTO visits (visitor_id, owner_id, last_visit, heart_day) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (visitor_id, owner_id) DO UPDATE SET last_visit = excluded.last_visit, heart_day = "
        "excluded.heart_day",
        self, owner, nowText(context), hearts > 0 ? today(context) : heartDay);
    // The hearts go to the visitor's shop, not to the one visited.
    if (hearts > 0) {
        shop::Shop s = shop::require(request, context);
        s.heart += hearts;
        shop::save(context, s);
    }
    return success(request, ValueList{nowText(context), hearts});
}

// At home the helpers not yet collected; in a friend's shop today's helpers.
GameReply careList(const GameRequest& request, ProcedureContext& context) {
    const std::int64_t self = sender(request, context);
    const std::int64_t owner = numberAt(request.json["data"], 0);
    // Both queries receive the owner and the day, hence "?2 = ?2" in the one that ignores the day.
    // At home a helper appears once for each uncollected day, so one who helped on two days is
    // listed twice.
    auto rows =
        owner == self
            ? context.database.prepare(
                  "SELECT carer_id FROM cares WHERE owner_id = ?1 AND collected = 0 AND ?2 = ?2 "
                  "ORDER BY day, rowid")
            : context.database.prepare("SELECT carer_id FROM cares WHERE owner_id = ?1 AND day = ?2 ORDER BY rowid");
    rows.bindAll(owner, today(context));
    std::vector<std::int64_t> carers;
    while (rows.step()) carers.push_back(rows.integer(0));
    ValueList list;
    for (const std::int64_t carer : carers)
        if (const auto p = player(context, carer)) list.push_back(ValueList{p->socialId, p->userId, p->nickname});
    return success(request, list);
}

// A care in a friend's shop pays once a day; the client never reports the gold, so it is credited here.
GameReply care(const GameRequest& request, ProcedureContext& context) {
    const std::int64_t self = sender(request, context);
    const std::int64_t owner = numberAt(request.json["data"], 1);
    // The kind comes in "rdata", which answer() also sends back. It is stored but has no effect on
    // the payment.
    const std::int64_t kind = numberAt(request.json["rdata"], 0);
    // Looks for any care of this pair today, so a second one of another kind is refused as well.
    // Without this check the INSERT below would violate the primary key.
    auto done = context.database.prepare("SELECT 1 FROM cares WHERE carer_id = ?1 AND owner_id = ?2 AND day = ?3");
    done.bindAll(self, owner, today(context));
    // Care is for a friend's shop, as the client offers it: any other id would be paid as well.
    if (owner == self || done.step() || !isFriend(context, self, owner)) return answer(request, 1, ValueList{});
    context.database.execute("INSERT INTO cares (carer_id, owner_id, day, kind) VALUES (?1, ?2, ?3, ?4)", self, owner,
                             today(context), kind);
    // The carer is paid here; the owner's share waits until careReward() collects it.
    shop::Shop s = shop::require(request, context);
    s.gold += kCareGold;
    shop::save(context, s);
    return success(request, ValueList{kCareGold});
}

// Pays the owner for the tapped bubbles. Each id in the request takes that helper's oldest
// uncollected care, so an id sent twice collects two days, matching the way careList() lists them.
GameReply careReward(const GameRequest& request, ProcedureContext& context) {
    const std::int64_t self = sender(request, context);
    int collected = 0;
    for (const auto& carer : request.json["data"][1]) {
        const std::int64_t id = carer.isString() ? std::atoll(carer.asCString()) : carer.asInt64();
        auto pending = context.database.prepare(
            "SELECT rowid FROM cares WHERE owner_id = ?1 AND carer_id = ?2 AND collected = 0 ORDER BY day LIMIT 1");
        pending.bindAll(self, id);
        // Ids with nothing left to collect are passed over, so repeating the request pays nothing
        // more.
        if (!pending.step()) continue;
        context.database.execute("UPDATE cares SET collected = 1 WHERE rowid = ?1", pending.integer(0));
        ++collected;
    }
    if (collected > 0) {
        shop::Shop s = shop::require(request, context);
        s.gold += std::int64_t(collected) * kHelperGold;
        shop::save(context, s);
    }
    // Replies with the number of bubbles, not the gold: three collected add 30 gold and answer 3.
    return success(request, ValueList{collected});
}

GameReply inviteSuccesses(const GameRequest& request, ProcedureContext& context) {
    // Called for its effects alone: it checks the account and makes sure of the seeded players and
    // first friends. The reply itself is fixed.
    sender(request, context);
    return success(request, ValueList{0, ValueList{}});
}

// Rewards granted by outside services, as the client reports them: ["id", kind, sub-value, amount, ...]. Kind 4
// is a material, the sub-value its code; wings (kind 3) run on the client's clock only.
GameReply analyticsReward(const GameRequest& request, ProcedureContext& context) {
    // Goes straight to the sender's shop without sender(), so the reward handlers neither seed
    // players nor give first friends. An account without a shop gets USER_NOT_EXIST.
    shop::Shop s = shop::require(request, context);
    const Json::Value& data = request.json["data"];
    const std::int64_t kind = numberAt(data, 1), value = numberAt(data, 2), amount = numberAt(data, 3);
    if (amount < 0) return answer(request, kBadReward, ValueList{});  // a reward never takes away
    if (kind == 1) s.gold += amount;
    if (kind == 2) s.cash += int(amount);
    // The materials are entries of the form [code, count]; a code not in the list yet gets a new
    // entry. Kinds without a line here, wings among them, succeed and change nothing.
    if (kind == 4 && value > 0 && amount > 0) shop::addToCount(s.materials, {int(value)}, int(amount));
    if (kind == 5) s.heart += int(amount);
    shop::save(context, s);
    return success(request);
}

// Offer-wall points become cash; the client spends them with the offer wall afterwards.
GameReply offerWallReward(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    std::int64_t points = 0;
    for (const auto& entry : request.json["data"][1]) {
        // An entry is either a plain value or a list that starts with the points, each as number
        // or text: [["30", "x"], 20] adds up to 50.
        const Json::Value& value = entry.isArray() && entry.size() > 0 ? entry[0] : entry;
        points += value.isString() ? std::atoll(value.asCString()) : value.asInt64();
    }
    // A total of zero or less leaves the shop unsaved, though the reply still reports the sum.
    if (points > 0) {
        s.cash += int(points);
        shop::save(context, s);
    }
    return success(request, ValueList{points});
}

// Event rewards: kind 2 is a coupon ("data" element 2 its number), which gives hearts; the other kinds give cash.
// Each is paid once: a coupon once by its number, every other kind once an account.
GameReply eventReward(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const Json::Value& data = request.json["data"];
    const std::int64_t kind = numberAt(data, 1);
    // For the other kinds the coupon stays empty even if the client sent something. The lookup and
    // the insert then use the same key each time, which limits the kind to one payment per
    // account.
    const std::string coupon = kind == 2 ? textAt(data, 2) : std::string();
    int cash = 0, hearts = 0;
    if (kind == 2) {
        if (coupon.empty()) return answer(request, kNoCoupon, ValueList{});
        hearts = 5;
    } else {
        cash = 10;
    }
    // Checked before anything is credited, so a repeated request gets its own code instead of a
    // violated primary key.
    auto taken =
        context.database.prepare("SELECT 1 FROM event_rewards WHERE user_id = ?1 AND kind = ?2 AND coupon = ?3");
    taken.bindAll(s.userId, kind, coupon);
    if (taken.step()) return answer(request, kRewardTaken, ValueList{});
    context.database.execute("INSERT INTO event_rewards (user_id, kind, coupon) VALUES (?1, ?2, ?3)", s.userId, kind,
                             coupon);
    s.cash += cash;
    s.heart += hearts;
    shop::save(context, s);
    // The amounts granted by position: kind 2 answers [2, 0, 0, 0, 5], and kind 1 answers [1, 10,
    // 0, 0, 0].
    return success(request, ValueList{kind, cash, 0, 0, hearts});
}

// Ties the procedure names to their handlers. The names are what clients send, so renaming a
// handler is harmless but renaming an entry breaks its callers. The two favourite entries use
// lambdas because favourite() needs a third argument.
const server::GameProcedureRegistration kRegistrations[] = {
    {"friends", {.handler = friends}},
    {"getaddedfriends", {.handler = addedFriends}},
    {"findnickname", {.handler = findNickname}},
    {"addfriend", {.handler = addFriend}},
    {"addplatformfriends", {.handler = addPlatformFriends}},
    {"delfriend", {.handler = deleteFriend}},
    {"setfavoritefriend", {.handler = [](const GameRequest& r, ProcedureContext& c) { return favourite(r, c, 1); }}},
    {"delfavoritefriend", {.handler = [](const GameRequest& r, ProcedureContext& c) { return favourite(r, c, 0); }}},
    {"getuserprofile", {.handler = userProfile}},
    {"saveuserprofile", {.handler = saveProfile}},
    {"saveuserphoto", {.handler = savePhoto}},
    {"fvisit", {.handler = visit}},
    {"getcare", {.handler = careList}},
    {"setcare", {.handler = care}},
    {"getcarereward", {.handler = careReward}},
    {"invitesuccesslist", {.handler = inviteSuccesses}},
    {"reward5rocks", {.handler = analyticsReward}},
    {"rewardofferwall", {.handler = offerWallReward}},
    {"geteventreward", {.handler = eventReward}},
};

}  // namespace
