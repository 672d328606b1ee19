// Friends as a player meets them: the friend window with its cards and photos, a visit to a friend's shop and
// the way home, care in a friend's shop and the helper's bubble the friend finds at home, and two accounts on one
// server that visit each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "ShopJourneySupport.h"
#include "server/Database.h"
#include "support/GameServer.h"
#include "support/Player.h"

namespace {
using journey::kLoadingScreen;

using journey::GameServer;
using journey::Player;
using journey::ScreenItem;

constexpr const char* kFriendButton = "btn_friend";
constexpr const char* kRecommendedCard = "card_recommend";
constexpr const char* kFriendCard = "card_normal";
constexpr const char* kBuiltInPicture = "top_info_pic_dummy";
constexpr const char* kVisitBar = "shop_info";
constexpr const char* kHomeButton = "btn_home";
constexpr const char* kCareBubble = "care_bubble";
constexpr const char* kHelperBubble = "care_bubble_profile";
constexpr const char* kGiftBox = "giftbox";

std::vector<ScreenItem> named(const std::vector<ScreenItem>& items, const std::string& name) {
    std::vector<ScreenItem> out;
    for (const auto& item : items)
        if (item.isNamed(name)) out.push_back(item);
    std::sort(out.begin(), out.end(), [](const ScreenItem& a, const ScreenItem& b) { return a.x < b.x; });
    return out;
}

// Whether the card of `a` comes before that of `b` in the friend window: cards fill columns from the left, two to
// a column, the upper one first.
bool cardComesBefore(const ScreenItem& a, const ScreenItem& b) {
    constexpr float kHalfColumn = 78 / 2.0f;
    if (std::abs(a.centreX() - b.centreX()) > kHalfColumn) return a.centreX() < b.centreX();
    return a.centreY() > b.centreY();
}

// Whether a customer walks within about `seconds`: one who moved, or one who came in.
bool customersMove(Player& player, double seconds) {
    auto customers = [&player] {
        std::vector<shopjourney::Person> out;
        for (auto& person : shopjourney::peopleOn(player.list()))
            if (person.role == "customer") out.push_back(std::move(person));
        return out;
    };
    const auto before = customers();
    for (double waited = 0; waited < seconds; waited += 1) {
        player.wait(1);
        for (const auto& now : customers()) {
            const auto same = std::find_if(before.begin(), before.end(),
                                           [&](const shopjourney::Person& then) { return then.slot == now.slot; });
            if (same == before.end() || std::abs(same->item.centreX() - now.item.centreX()) > 1 ||
                std::abs(same->item.centreY() - now.item.centreY()) > 1)
                return true;
        }
    }
    return false;
}

class Friends : public ::testing::Test {
protected:
    void SetUp() override {
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
        server.setOption("account start", "established");
        // The daily bonus is not what these journeys are about: it counts as taken.
        server.takeTodaysAttendance();
    }
    std::unique_ptr<Player> start() {
        auto player = std::make_unique<Player>(
            server, journey::PlayerOptions{.shop = journey::Shop::Established, .allowMissingResources = true});
        enterShop(*player);
        // Orders from other players are not what these journeys are about: their notices would cover the HUD.
        auto transaction = server.database().begin();
        transaction.execute("UPDATE shops SET state = json_set(state, '$.orders', json('[]'))");
        transaction.commit();
        return player;
    }
    static void enterShop(Player& player) {
        player.expect(kFriendButton);
        // The loading screen closes and the HUD slides in.
        for (int step = 0; step < 100 && !player.sees("Lv.20"); ++step) player.wait(0.2);
        player.wait(1);
    }
    // The loading screen of a shop has gone.
    static void waitLoaded(Player& player) {
        for (int step = 0; step < 150 && player.sees(kLoadingScreen); ++step) player.wait(0.2);
        player.wait(0.5);
    }
    static void openFriendWindow(Player& player) {
        player.tap(kFriendButton);
        player.expect(kFriendCard);
        player.wait(1);
    }
    std::int64_t shopValue(const std::string& socialId, const std::string& field) {
        return server
            .queryInteger("SELECT json_extract(state, '$." + field +
                          "') FROM shops JOIN accounts USING (user_id) WHERE social_id = '" + socialId + "'")
            .value_or(-1);
    }
    // The account that signed in last: the players' own accounts are the ones not seeded by the server.
    std::string newestPlayer() {
        return server
            .queryText(
                "SELECT social_id FROM accounts WHERE social_id NOT IN ('1004','310001','310002','310003',"
                "'310004') ORDER BY user_id DESC LIMIT 1")
            .value_or("");
    }
    // Taps the first card whose nickname label is shown.
    static void tapCardOf(Player& player, const std::string& nickname) {
        const auto label = player.find(nickname);
        ASSERT_TRUE(label) << nickname << " has no card";
        player.tap(label->centreX(), label->centreY() + 30);
    }

    GameServer server;
};

TEST_F(Friends, WindowShowsRecommendedPlayersFirstThenTheBuiltInMemberAndPhotosArrive) {
    auto player = start();
    openFriendWindow(*player);
    auto items = player->list();
    const auto recommended = named(items, kRecommendedCard);
    const auto friends = named(items, kFriendCard);
    const auto builtIn = named(items, kBuiltInPicture);
    ASSERT_FALSE(recommended.empty()) << player->errorOutput();
    ASSERT_EQ(builtIn.size(), 1u);
    ASSERT_GE(friends.size(), 3u) << "the built-in member and two friends";
    EXPECT_LT(recommended.back().x, friends.front().x) << "recommended players come first";
    EXPECT_NEAR(builtIn.front().x, friends.front().x, 2) << "then the built-in member";
    // Photos replace the placeholders once downloaded.
    player->expect("310001");
    player->expect("310002");
    player->screenshot(player->dataFolder().parent_path() / "friend-window.png");

    // Friends never visited come before the visited, whatever their level: Dewi's higher level puts her before
    // Sari until she has been visited.
    auto sari = player->find("Sari"), dewi = player->find("Dewi");
    ASSERT_TRUE(sari && dewi);
    EXPECT_TRUE(cardComesBefore(*dewi, *sari));
    tapCardOf(*player, "Dewi");
    player->expect(kVisitBar);
    waitLoaded(*player);
    player->tap(kHomeButton);
    player->expect(kFriendButton);
    waitLoaded(*player);
    openFriendWindow(*player);
    sari = player->find("Sari"), dewi = player->find("Dewi");
    ASSERT_TRUE(sari && dewi);
    EXPECT_TRUE(cardComesBefore(*sari, *dewi)) << "the visited friend goes behind the never-visited";
    player->finish();
}

TEST_F(Friends, VisitBringsHeartsOnceADayAndHomeRestoresTheOwnShop) {
    auto player = start();
    const std::string self = newestPlayer();
    const auto heartsBefore = shopValue(self, "heart");
    // The day's gift box stands on the floor until it is opened, a visit or not.
    ASSERT_TRUE(player->sees(kGiftBox));
    openFriendWindow(*player);
    tapCardOf(*player, "Sari");
    player->expect(kVisitBar);
    player->expect("Sari");
    player->expect("LV.12");
    player->wait(2);
    player->screenshot(player->dataFolder().parent_path() / "friend-shop.png");
    EXPECT_EQ(shopValue(self, "heart"), heartsBefore + 1);
    // The shop on screen is the one last asked for.
    const auto shopAskedFor = [&] {
        const auto asked = server.requestsOf("uinfo");
        return asked.empty() ? std::string() : shopjourney::pairOf(asked.back(), "site_id").value_or("");
    };
    EXPECT_EQ(shopAskedFor(), "310001") << "Sari's shop";

    player->tap(kHomeButton);
    player->expect(kFriendButton);
    for (int step = 0; step < 50 && player->sees(kVisitBar); ++step) player->wait(0.2);
    EXPECT_FALSE(player->sees(kVisitBar));
    player->expect("Lv.20");
    waitLoaded(*player);
    EXPECT_EQ(shopAskedFor(), self) << "the own shop again";
    EXPECT_TRUE(customersMove(*player, 20)) << "the own shop plays again";
    EXPECT_TRUE(player->sees(kGiftBox)) << "the unopened gift box is back on the own floor";

    // Straight from one friend's shop to the next, and a second visit today brings no hearts.
    openFriendWindow(*player);
    tapCardOf(*player, "Sari");
    player->expect(kVisitBar);
    waitLoaded(*player);
    player->tap("btn_friend");
    player->expect(kFriendCard);
    player->wait(1);
    tapCardOf(*player, "Dewi");
    player->expect("Dewi");
    player->expect(kVisitBar);
    player->wait(2);
    EXPECT_FALSE(player->sees("Sari")) << "Sari's bar went with her shop";
    EXPECT_EQ(shopAskedFor(), "310002") << "Dewi's shop, straight from Sari's";
    EXPECT_EQ(shopValue(self, "heart"), heartsBefore + 2) << "Sari's hearts came once, Dewi's once";
    player->finish();
}

TEST_F(Friends, TheTakingsOverTheOwnHangersStayAtHomeDuringAVisit) {
    constexpr const char* kTakings = "UI_Resources/collecting_money_ani.png";
    auto player = start();
    player->expect(kTakings);
    const auto icon = shopjourney::bringOntoTheScreen(*player, kTakings);
    ASSERT_TRUE(icon) << "the takings cannot be brought onto the screen";
    openFriendWindow(*player);
    tapCardOf(*player, "Sari");
    player->expect(kVisitBar);
    waitLoaded(*player);
    EXPECT_FALSE(player->sees(kTakings)) << "the own shop's takings hang over Sari's shop";
    player->tap(icon->centreX(), icon->centreY());  // where the own takings stood: nothing of them is here
    player->wait(3);                                // a ring would fill in 2 s
    EXPECT_TRUE(server.requestsOf("updatesimul").empty()) << "the takings were collected from Sari's shop";

    player->tap(kHomeButton);
    player->expect(kFriendButton);
    waitLoaded(*player);
    player->expect(kTakings);  // still waiting at home
    player->finish();
}

TEST_F(Friends, CareFillsTheGaugeShowsTheOwnPictureAndIsOfferedOnceADay) {
    auto player = start();
    const std::string self = newestPlayer();
    const auto goldBefore = shopValue(self, "gold");
    openFriendWindow(*player);
    tapCardOf(*player, "Dewi");
    player->expect(kVisitBar);
    waitLoaded(*player);
    player->expect(kCareBubble);
    // A bubble clear of the bar's buttons along the bottom.
    const auto bubbles = named(player->list(), kCareBubble);
    const auto clear = std::find_if(bubbles.begin(), bubbles.end(),
                                    [](const ScreenItem& b) { return b.centreY() > 90 && b.centreX() < 380; });
    ASSERT_NE(clear, bubbles.end());
    player->tap(*clear);
    player->expect("care_gauge");
    player->wait(1.5);
    EXPECT_FALSE(player->sees("care_gauge")) << "the gauge is full after about a second";
    EXPECT_FALSE(player->sees(kCareBubble)) << "one care a shop";
    player->expect(kHelperBubble);
    player->screenshot(player->dataFolder().parent_path() / "care-done.png");
    EXPECT_GT(shopValue(self, "gold"), goldBefore);

    player->tap(kHomeButton);
    player->expect(kFriendButton);
    player->wait(2);
    openFriendWindow(*player);
    tapCardOf(*player, "Dewi");
    player->expect(kVisitBar);
    player->wait(3);
    EXPECT_FALSE(player->sees(kCareBubble)) << "no second care today";
    EXPECT_EQ(server.queryInteger("SELECT count(*) FROM cares"), 1);
    player->finish();
}

}  // namespace

namespace {

// Two accounts on one server: one adds the other from the profile, cares in that shop, and the other finds the
// helper's bubble at home and collects it once.
TEST_F(Friends, AFriendAddedFromTheProfileFindsTheHelpersBubbleAtHome) {
    auto owner = start();
    const std::string ownerId = newestPlayer();
    {
        auto transaction = server.database().begin();
        transaction.execute(
            "UPDATE shops SET state = json_set(state, '$.nickname', 'Bunga') WHERE user_id = "
            "(SELECT user_id FROM accounts WHERE social_id = ?1)",
            ownerId);
        transaction.commit();
    }

    auto visitor = start();
    openFriendWindow(*visitor);
    tapCardOf(*visitor, "Bunga");
    visitor->expect("Tambah teman");
    visitor->tap("Tambah teman");
    ASSERT_TRUE(server.waitForRequest("addfriend"));
    visitor->wait(2);
    tapCardOf(*visitor, "Bunga");
    visitor->expect(kVisitBar);
    waitLoaded(*visitor);
    visitor->expect(kCareBubble);
    // A bubble on the screen, clear of the buttons below and on the right; among them the one that the fewest
    // other bubbles overlap.
    const auto screen = visitor->list();
    auto bubbles = named(screen, kCareBubble);
    std::erase_if(bubbles, [](const ScreenItem& b) {
        return b.x < 0 || b.x + b.width > 380 || b.y < 90 || b.y + b.height > 320;
    });
    ASSERT_FALSE(bubbles.empty()) << "no care bubble is on the screen";
    const auto overlaps = [&](const ScreenItem& b) {
        return std::count_if(screen.begin(), screen.end(), [&](const ScreenItem& other) {
            return other.text.find("care_bubble") != std::string::npos && !(other.x == b.x && other.y == b.y) &&
                   other.x < b.x + b.width && b.x < other.x + other.width && other.y < b.y + b.height &&
                   b.y < other.y + other.height;
        });
    };
    const auto clear = std::min_element(bubbles.begin(), bubbles.end(),
                                        [&](const auto& a, const auto& b) { return overlaps(a) < overlaps(b); });
    visitor->tap(*clear);
    visitor->expect(kHelperBubble);
    visitor->finish();

    owner->restartGame();
    enterShop(*owner);
    // The helper's bubble stands on the first piece that takes care; the whole shop is seen from further away.
    owner->pinch(0.5);
    owner->expect(kHelperBubble);
    owner->tap(kHelperBubble);
    owner->wait(3);
    EXPECT_EQ(server.requestsOf("getcarereward").size(), 1u);
    EXPECT_EQ(server.queryInteger("SELECT count(*) FROM cares WHERE collected = 0"), 0);
    owner->restartGame();
    enterShop(*owner);
    owner->pinch(0.5);
    owner->wait(2);
    EXPECT_FALSE(owner->sees(kHelperBubble)) << "a collected bubble does not come back";
    owner->finish();
}

}  // namespace

namespace {

TEST_F(Friends, EditedProfileIsShownWhenOpenedAgain) {
    auto player = start();
    const std::string self = newestPlayer();
    // The picture the player will pick in the photo album: a JPEG of the shop.
    const auto album = player->dataFolder().parent_path() / "album.jpg";
    player->screenshot(album);
    openFriendWindow(*player);
    player->tap("btn_profile");
    player->tap("Edit info");
    player->expect("Selesai");
    for (int i = 0; i < 3; ++i) player->tap("btn_plus");
    player->tap("btn_male");
    player->tap("btn_edit_text");
    player->wait(0.5);
    player->type("Mampir ke butikku");
    player->tap("btn_edit_pic");
    player->wait(0.5);
    player->photo(album);
    player->expect("myPic");
    player->screenshot(player->dataFolder().parent_path() / "profile-edit.png");
    player->tap("Selesai");
    ASSERT_TRUE(server.waitForRequest("saveuserprofile"));
    ASSERT_TRUE(server.waitForRequest("saveuserphoto"));
    player->wait(1);
    const std::string ofSelf = " FROM profiles JOIN accounts USING (user_id) WHERE social_id = '" + self + "'";
    EXPECT_EQ(server.queryInteger("SELECT age" + ofSelf), 3);
    EXPECT_EQ(server.queryText("SELECT intro" + ofSelf), "Mampir ke butikku");
    EXPECT_GT(server.queryInteger("SELECT length(photo)" + ofSelf).value_or(0), 1000);
    player->tap("btn_profile");
    player->expect("3 tahun");
    player->expect("sex_male");
    player->expect("Mampir ke butikku");
    // The picture comes back from the content server as the member's photo.
    player->expect(self);
    const auto served = server.recorder().requests(server::Service::Content);
    EXPECT_TRUE(std::any_of(served.begin(), served.end(), [&](const server::RecordedRequest& request) {
        return request.page.ends_with("userPhoto/" + self + ".jpg") && request.outcome == "200";
    }));
    player->screenshot(player->dataFolder().parent_path() / "profile-saved.png");
    player->finish();
}

TEST_F(Friends, FavouriteMarkedWhileVisitingShowsOnTheFriendsCard) {
    auto player = start();
    openFriendWindow(*player);
    tapCardOf(*player, "Sari");
    player->expect(kVisitBar);
    waitLoaded(*player);
    player->tap(7 + 19, 275 + 19);  // the friend's picture on the bar
    player->expect("Kunjungi toko teman");
    player->tap("btn_favorite");
    ASSERT_TRUE(server.waitForRequest("setfavoritefriend"));
    player->wait(1);
    player->tap("btn_friend");
    player->expect(kFriendCard);
    // The favourite's card takes the favourite's colours, and the favourites tab shows it alone.
    player->expect("card_favorite");
    EXPECT_EQ(server.queryInteger("SELECT count(*) FROM friendships WHERE favourite = 1"), 1);
    player->wait(1);  // the window slides in
    player->tap("tab_favourites_off");
    for (int i = 0; i < 25 && player->sees("Dewi"); ++i) player->wait(0.2);
    const auto labels = named(player->list(), "Sari");
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const ScreenItem& label) { return label.y < 250; }))
        << "Sari's card is in the favourites tab";
    EXPECT_FALSE(player->sees("Dewi"));

    player->finish();
}

}  // namespace

namespace {

// The add-friend screen: a nickname looked up through the keyboard, the found player added with a tap on the card.
TEST_F(Friends, APlayerFoundByNicknameIsAddedFromTheAddFriendScreen) {
    auto player = start();
    const std::string self = newestPlayer();
    openFriendWindow(*player);
    player->tap("btn_add_friends");
    player->expect("Cari teman");
    player->wait(1);  // the screen slides in
    player->tap("Cari teman");
    player->wait(1);
    player->type("bay");
    player->expect("Bayu");
    player->expect("mark_add");
    player->screenshot(player->dataFolder().parent_path() / "add-friend.png");
    player->tap("mark_add");
    ASSERT_TRUE(server.waitForRequest("addfriend"));
    player->expect("mark_added");
    EXPECT_EQ(server.queryInteger("SELECT count(*) FROM friendships JOIN accounts a ON a.user_id = friendships.user_id "
                                  "JOIN accounts b ON b.user_id = friend_id WHERE a.social_id = '" +
                                  self + "' AND b.social_id = '310004'"),
              1);
    // A nickname nobody has finds nobody.
    player->tap("Cari teman");
    player->wait(1);
    player->type("zzz");
    player->expect("Pemain tidak ditemukan.");
    EXPECT_FALSE(player->sees("Bayu"));

    player->tap("btn_close");
    player->wait(1);
    openFriendWindow(*player);
    const auto bayu = player->find("Bayu");
    ASSERT_TRUE(bayu);
    const auto recommended = named(player->list(), kRecommendedCard);
    EXPECT_TRUE(std::none_of(recommended.begin(), recommended.end(), [&](const ScreenItem& card) {
        return std::abs(card.centreX() - bayu->centreX()) < 30;
    })) << "Bayu's card is a friend's now";
    player->finish();
}

// The tabs of the friend window: favourites, the players who asked for friendship, and the ranking of the player
// and the messenger friends by level, then experience.
TEST_F(Friends, TheTabsShowFavouritesRequestsAndTheRankingByLevelThenExperience) {
    auto player = start();
    // A guest has no messenger friends: this player signs in with the desktop's messenger account instead, whose
    // friends Rina and Dewi play on this server.
    {
        const auto defaults = player->dataFolder() / "files" / "UserDefault.xml";
        std::ifstream in(defaults);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        in.close();
        const std::regex guest(R"(<key>client_user_social_id</key>(\s*)<string>[^<]*</string>)");
        ASSERT_TRUE(std::regex_search(text, guest));
        std::ofstream(defaults) << std::regex_replace(text, guest,
                                                      "<key>client_user_social_id</key>$1<string>8100000000</string>");
    }
    player->restartGame();
    enterShop(*player);
    const std::string self = newestPlayer();
    ASSERT_EQ(self, "8100000000");
    {
        auto transaction = server.database().begin();
        // Bayu asks for friendship; Sari is a favourite; Rina, a messenger friend, is a friend too and reaches
        // Dewi's level with more experience.
        transaction.execute(
            "INSERT OR IGNORE INTO friendships (user_id, friend_id) SELECT a.user_id, b.user_id FROM accounts a, "
            "accounts b WHERE a.social_id = ?1 AND b.social_id = '310003'",
            self);
        transaction.execute(
            "INSERT INTO friendships (user_id, friend_id) SELECT b.user_id, a.user_id FROM accounts a, accounts b "
            "WHERE a.social_id = ?1 AND b.social_id = '310004'",
            self);
        transaction.execute(
            "UPDATE friendships SET favourite = 1 WHERE user_id = (SELECT user_id FROM accounts WHERE social_id = ?1) "
            "AND friend_id = (SELECT user_id FROM accounts WHERE social_id = '310001')",
            self);
        transaction.execute(
            "UPDATE shops SET state = json_set(state, '$.level', 15, '$.exp', "
            "(SELECT json_extract(state, '$.exp') + 100 FROM shops JOIN accounts USING (user_id) "
            "WHERE social_id = '310002')) WHERE user_id = (SELECT user_id FROM accounts WHERE social_id = '310003')");
        transaction.commit();
    }
    player->restartGame();
    enterShop(*player);
    openFriendWindow(*player);

    player->tap("tab_favourites_off");
    player->expect("card_favorite");
    EXPECT_TRUE(player->sees("Sari"));
    EXPECT_FALSE(player->sees("Dewi")) << "only the favourites";

    player->tap("tab_requests_off");
    ASSERT_TRUE(server.waitForRequest("getaddedfriends"));
    player->expect("Bayu");
    EXPECT_FALSE(player->sees("Sari"));

    player->tap("tab_ranking_off");
    player->expect("Ranking 3");
    player->wait(1);  // the screen slides in
    player->screenshot(player->dataFolder().parent_path() / "ranking.png");
    const auto first = player->find("Ranking 1"), second = player->find("Ranking 2"), third = player->find("Ranking 3");
    const auto rina = player->find("Rina"), dewi = player->find("Dewi");
    ASSERT_TRUE(first && second && third && rina && dewi);
    EXPECT_FALSE(player->sees("Ranking 4")) << "the ranking holds the player and the messenger friends only";
    // Two columns, filled row by row: 1 and 2 on the top row, 3 below the first.
    EXPECT_LT(first->centreX(), second->centreX());
    EXPECT_NEAR(first->centreY(), second->centreY(), 1);
    EXPECT_LT(third->centreY(), first->centreY());
    EXPECT_NEAR(rina->centreY(), second->centreY(), 25) << "Rina has Dewi's level and more experience";
    EXPECT_GT(rina->centreX(), first->centreX());
    EXPECT_NEAR(dewi->centreY(), third->centreY(), 25);
    player->tap("btn_close");
    player->expect(kFriendButton);
    player->finish();
}

// A friend deleted from the profile while visiting that friend's shop leaves the friend list.
TEST_F(Friends, AFriendDeletedWhileVisitingLeavesTheFriendList) {
    auto player = start();
    const std::string self = newestPlayer();
    openFriendWindow(*player);
    tapCardOf(*player, "Sari");
    player->expect(kVisitBar);
    waitLoaded(*player);
    player->tap(7 + 19, 275 + 19);  // the friend's picture on the bar
    player->expect("Hapus teman");
    // The server is slow to answer, as on a busy machine: the shop takes no tap until it has, and the friend
    // button below is tapped only then, as a player waits for the turning mark to go.
    server.faults().breakReply(server::Service::Game, "delfriend",
                               server::ReplyFault::delayed(std::chrono::milliseconds(1'000)), 1);
    player->tap("Hapus teman");
    ASSERT_TRUE(server.waitForRequest("delfriend"));
    EXPECT_EQ(server.queryInteger("SELECT count(*) FROM friendships JOIN accounts a ON a.user_id = friendships.user_id "
                                  "JOIN accounts b ON b.user_id = friend_id WHERE a.social_id = '" +
                                  self + "' AND b.social_id = '310001'"),
              0);
    player->tap("btn_friend");
    player->expect(kFriendCard);
    player->wait(1);
    // The visit bar along the top still names the shop's owner; the window's cards stand below it.
    const auto labels = named(player->list(), "Sari");
    EXPECT_TRUE(std::none_of(labels.begin(), labels.end(), [](const ScreenItem& label) { return label.y < 250; }))
        << "a deleted friend has no card";
    player->finish();
}

// The profile opened from a helper's bubble in a friend's shop is the helper's: deleting there removes the helper,
// not the friend whose shop it is.
TEST_F(Friends, DeletingAHelperFromTheirBubblesProfileKeepsTheShopsOwner) {
    auto player = start();
    const std::string self = newestPlayer();
    {
        // Rina, then Sari cared for Dewi's shop today: their bubbles stand on the first two pieces that take care.
        auto transaction = server.database().begin();
        for (const char* carer : {"310003", "310001"})
            transaction.execute(
                "INSERT INTO cares (carer_id, owner_id, day, kind) SELECT a.user_id, b.user_id, "
                "substr(strftime('%Y%m%d', 'now', 'localtime'), 3), 11 FROM accounts a, accounts b "
                "WHERE a.social_id = ?1 AND b.social_id = '310002'",
                std::string(carer));
        transaction.commit();
    }
    openFriendWindow(*player);
    tapCardOf(*player, "Dewi");
    player->expect(kVisitBar);
    waitLoaded(*player);
    player->pinch(0.5);  // the whole shop in view
    player->expect(kHelperBubble);
    // Sari's picture on her bubble.
    const auto sari = player->find("310001");
    ASSERT_TRUE(sari) << "Sari's bubble shows her picture";
    player->tap(*sari);
    player->expect("Hapus teman");
    player->expect("Kunjungi toko teman");
    player->tap("Hapus teman");
    ASSERT_TRUE(server.waitForRequest("delfriend"));
    player->wait(1);
    const auto friendsWith = [&](const char* member) {
        return server.queryInteger(
            "SELECT count(*) FROM friendships JOIN accounts a ON a.user_id = friendships.user_id JOIN accounts b ON "
            "b.user_id = friend_id WHERE a.social_id = '" +
            self + "' AND b.social_id = '" + member + "'");
    };
    EXPECT_EQ(friendsWith("310001"), 0) << "the helper is no friend any more";
    EXPECT_EQ(friendsWith("310002"), 1) << "the shop's owner still is";
    player->finish();
}

}  // namespace

namespace {

// The offer wall is the Java side's: an offer done there reaches the server as points, which it pays as cash,
// and the gain shows at once.
TEST_F(Friends, AnOfferDoneOnTheOfferWallIsPaidAsCashAndShows) {
    auto player = start();
    const std::string self = newestPlayer();
    const auto cashBefore = shopValue(self, "cash");
    const auto goldBefore = shopValue(self, "gold");
    player->tap(std::to_string(goldBefore));  // the HUD's gold opens the currency panel
    player->wait(1.5);                        // the panel slides in
    player->tap("btn_freecash");
    ASSERT_TRUE(server.waitForRequest("rewardofferwall"));
    player->expect(std::to_string(cashBefore + 30));
    EXPECT_EQ(shopValue(self, "cash"), cashBefore + 30);
    player->finish();
}

// The analytics service grants rewards and the phone hands in coupons on its own: each reaches the server, which
// credits it, and the gain shows on the HUD at once.
TEST_F(Friends, AnalyticsRewardsAndACouponFromThePhoneAreCreditedAndShow) {
    auto player = start();
    const std::string self = newestPlayer();
    struct Gain {
        const char* what;
        const char* field;  // of the server's shop record
        std::function<void(Player&)> hand;
        std::int64_t amount;
    };
    const Gain gains[] = {
        {"gold", "gold", [](Player& p) { p.reward("Gold", 500); }, 500},
        {"cash", "cash", [](Player& p) { p.reward("Cash", 7); }, 7},
        {"hearts", "heart", [](Player& p) { p.reward("Heart", 3); }, 3},
        {"a coupon's hearts", "heart", [](Player& p) { p.coupon("GLM-2026"); }, 5},
    };
    for (const Gain& gain : gains) {
        SCOPED_TRACE(gain.what);
        const auto before = shopValue(self, gain.field);
        const auto handedIn = [&] {
            return server.requestsOf("reward5rocks").size() + server.requestsOf("geteventreward").size();
        };
        const auto requests = handedIn();
        gain.hand(*player);
        // The server records a request once it has answered it, so the shop's value is settled by then.
        shopjourney::playUntil(*player, [&] { return handedIn() > requests; });
        EXPECT_EQ(handedIn(), requests + 1);
        EXPECT_EQ(shopValue(self, gain.field), before + gain.amount);
        player->expect(std::to_string(before + gain.amount));
    }
    // No coupon window is open: the coupon's answer opens none.
    EXPECT_FALSE(player->sees("Kupon sudah diproses."));
    player->finish();
}

}  // namespace

namespace {

// Two accounts on one server: one orders clothes in the other's shop; the other finds the order at home, takes it
// on, sews it and sends it; the first takes the delivery onto its hangers.
TEST_F(Friends, AnOrderPlacedInAFriendsShopIsSewnAndSentByThatFriendAndArrivesAtTheOrderer) {
    auto owner = start();
    const std::string ownerId = newestPlayer();
    auto visitor = start();
    const std::string visitorId = newestPlayer();
    {
        auto transaction = server.database().begin();
        transaction.execute(
            "UPDATE shops SET state = json_set(state, '$.nickname', 'Bunga') WHERE user_id = "
            "(SELECT user_id FROM accounts WHERE social_id = ?1)",
            ownerId);
        transaction.execute(
            "INSERT OR IGNORE INTO friendships (user_id, friend_id) SELECT a.user_id, b.user_id FROM accounts a, "
            "accounts b WHERE a.social_id = ?1 AND b.social_id = ?2",
            visitorId, ownerId);
        transaction.commit();
    }
    visitor->restartGame();
    enterShop(*visitor);
    openFriendWindow(*visitor);
    tapCardOf(*visitor, "Bunga");
    visitor->expect(kVisitBar);
    waitLoaded(*visitor);
    visitor->openOrderPanel("Pesan");
    visitor->orderTheFirstLicence(journey::OrderSize::Third);
    ASSERT_TRUE(server.waitForRequest("saveorder"));
    const auto placed = server.requestsOf("saveorder").back();
    const std::string licence = shopjourney::pairOf(placed, "license_cd").value_or("");
    const int sets = std::atoi(shopjourney::pairOf(placed, "order_num").value_or("0").c_str());
    ASSERT_FALSE(licence.empty());
    ASSERT_GT(sets, 0);
    visitor->closeOrderNotice();

    const std::string orderOf =
        "SELECT json_extract(o.value, '$.row[1]') FROM shops, json_each(shops.state, '$.orders') AS o "
        "WHERE user_id = (SELECT user_id FROM accounts WHERE social_id = '" +
        ownerId + "') AND json_extract(o.value, '$.placed') = 0";
    EXPECT_EQ(server.queryText(orderOf), "1") << "the friend holds the order, not yet accepted";

    owner->restartGame();
    enterShop(*owner);
    owner->acceptTheFirstOrder();
    ASSERT_TRUE(server.waitForRequest("receiveorder"));
    EXPECT_EQ(server.queryText(orderOf), "2") << "accepted in the friend's shop";

    // The friend sews it at a staffed machine, from the tab of accepted orders.
    owner->closeOrderPanel();
    owner->wait(1);
    ASSERT_TRUE(shopjourney::sewTheAcceptedOrders(*owner)) << "in the friend's shop";
    ASSERT_TRUE(server.waitForRequest("product"));

    // Once made, the pick-up courier waits in the friend's shop.
    const auto pickUp = shopjourney::callThePickUpCourier(*owner);
    ASSERT_TRUE(pickUp) << "no pick-up courier waits in the friend's shop";
    const auto sent = shopjourney::answerCourier(*owner, server, *pickUp, "Kirim semua");
    ASSERT_TRUE(sent);
    EXPECT_EQ(shopjourney::pairOf(*sent, "type").value_or(""), "receive");
    owner->finish();

    // The pieces of that licence on the orderer's hangers, as the server counts them.
    const auto piecesOnTheHangers = [&] {
        return server
            .queryInteger(
                "SELECT coalesce(sum(json_extract(s.value, '$[1]')), 0) FROM shops, json_each(shops.state, "
                "'$.stock') AS s WHERE user_id = (SELECT user_id FROM accounts WHERE social_id = '" +
                visitorId + "') AND json_extract(s.value, '$[0]') = " + licence)
            .value_or(-1);
    };
    const std::int64_t before = piecesOnTheHangers();

    // When the order's twelve hours have passed, the orderer goes home, where a courier brings the clothes.
    server.advanceClock(12 * 3600 + 60);
    visitor->tap(kHomeButton);
    visitor->expect(kFriendButton);
    waitLoaded(*visitor);
    const auto delivery = shopjourney::waitForCourier(*visitor, 110, 60);
    ASSERT_TRUE(delivery) << "no courier brings the order";
    const auto taken = shopjourney::answerCourier(*visitor, server, *delivery, "Terima semua");
    ASSERT_TRUE(taken);
    EXPECT_NE(shopjourney::pairOf(*taken, "type").value_or(""), "receive");
    for (int i = 0; i < 50 && piecesOnTheHangers() != before + sets; ++i) visitor->wait(0.2);
    EXPECT_EQ(piecesOnTheHangers(), before + sets);
    EXPECT_EQ(server.queryText(orderOf), "4") << "closed in the friend's shop too";
    visitor->finish();
}

}  // namespace
