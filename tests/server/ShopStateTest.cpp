// The stored state of a shop: what a save writes, a load gives back.
#include "ServerTest.h"
#include "ShopState.h"
#include "server/Database.h"

namespace {

// Makes a JSON array. Each list of the shop below gets a different number, so that two lists
// swapped in the save or the load are noticed.
Json::Value list(std::initializer_list<int> values) {
    Json::Value out(Json::arrayValue);
    for (const int value : values) out.append(value);
    return out;
}

TEST(ShopState, ASavedShopLoadsWithEveryField) {
    TempFolder folder;
    // Declared after the folder and so destroyed before it: the database is closed by the time its
    // folder goes.
    server::Database database(folder.path() / "game.db");
    auto transaction = database.begin();
    // The account row comes first because its new id becomes the shop's userId; another insert in
    // between would change what lastInsertId gives.
    transaction.execute("INSERT INTO accounts (social_id, created_at, last_login_at) VALUES ('S-77', 1, 1)");
    server::ProcedureContext context{transaction, 1'800'000'000};

    // Every field far from its default and from the others, so that one left out of the save or the load shows.
    shop::Shop saved{.userId = transaction.lastInsertId(),
                     .socialId = "S-77",
                     .nickname = "Toko Rani",
                     .gender = 1,
                     .level = 23,
                     .beforeLevel = 22,
                     .exp = 1'290'000,
                     .gold = 5'000'000'123,
                     .cash = 41,
                     .heart = 17,
                     .popPoint = 62.5,
                     .ap = 9,
                     .apSavedAt = 1'799'999'000,
                     .tutorialStep = 31,
                     .city = 2,
                     .size = 8,
                     .decoPoint = 340,
                     .cleanCount = 4,
                     .soldAway = 12,
                     .lastVisitAt = 1'799'990'000,
                     .tiles = list({1}),
                     .furniture = list({2}),
                     .displays = list({3}),
                     .machines = list({4}),
                     .licences = list({5}),
                     .materials = list({6}),
                     .stock = list({7}),
                     .staff = list({8}),
                     .orders = list({9})};
    // Save and load share one open transaction, so nothing needs to be committed. The gold of
    // 5'000'000'123 is beyond 32 bits and would come back changed if it were narrowed on the way.
    shop::save(context, saved);

    const auto loaded = shop::load(context, saved.userId);
    // Fatal when no shop is found, since the comparison below reads through the optional.
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, saved);
}

}  // namespace
