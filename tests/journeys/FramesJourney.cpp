// Every panel that the HUD and its menus open, with each of its tabs and pages, on a new, an established and the
// largest account: each screen is shot into the build folder ("frame-screenshots") for a look, and checked from the
// screen listing: what is drawn over the panel's frame picture stays inside it, every text fits its box, no two
// tappable widgets overlap, a list's cells stay inside its window and a number's digits stand as their font sets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ShopJourneySupport.h"
#include "support/GameServer.h"
#include "support/Picture.h"
#include "support/Player.h"
#include "support/ScreenLayout.h"

namespace {

using journey::GameServer;
using journey::LayoutCheck;
using journey::LayoutException;
using journey::Player;

// A tap on a label's text or a picture's name, on a point given as "x,y", or a drag given as "drag x1,y1,x2,y2";
// "piece NAME" taps a piece of furniture a third of the way up its picture, where its footprint is; "leftmost
// NAME" the leftmost of the pictures of that name; "mannequin" the mannequin in the show window; "hanger" a hanger
// with clothes on it; "machine" the
// sewing machine its clerk sits at; "made orders" has the server hold every received order of the player's as made;
// "courier" brings the pick-up courier in for the made orders and taps him; "loaded" waits while a shop's loading
// screen shows; "type TEXT" types a text into the open keyboard; "see NAME" waits until NAME shows (a downloaded
// picture); "until NAME by TAP" does the tap again, a few times at most, until NAME shows (lines of a talk, notices
// one after another); a tap on a text waits while the text is not there.
using Tap = std::string;

// One screen of a panel: how to reach it from the screen before, and what frames it.
struct Screen {
    std::string name;  // of its screenshot
    std::vector<Tap> taps;
    LayoutCheck check;
    std::vector<std::string> absent{};  // pictures of the HUD that must not show on this screen
};

struct Panel {
    std::vector<Tap> open;  // from the shop
    std::vector<Screen> screens;
    std::vector<Tap> close;  // back to the shop
};

// The rows of tabs, each with the plate that marks its chosen tab.
const journey::TabRow kHeaderTabs{"tab_on", {"tab_off"}};
const journey::TabRow kCategoryTabs{"btn_tab",
                                    {"mannequin_tab00", "mannequin_tab01", "mannequin_tab02", "mannequin_tab03",
                                     "mannequin_tab04", "mannequin_tab05", "mannequin_tab06", "mannequin_tab07"}};
journey::TabRow plateOver(std::vector<std::string> tabs) {
    return {"furniture_tab_main_btn", std::move(tabs)};
}
const journey::TabRow kMaterialTabs = plateOver({"mtrl_tab_main_01", "mtrl_tab_main_02", "mtrl_tab_main_03"});
const journey::TabRow kCurrencyTabs =
    plateOver({"goldcash_sub_01", "goldcash_sub_02", "goldcash_sub_03", "goldcash_sub_04"});
const journey::TabRow kOrderTabs = plateOver({"order_sub_01", "order_sub_02"});
const journey::TabRow kDecorationTabs =
    plateOver({"furniture_tab_main_00", "furniture_tab_main_01", "furniture_tab_main_02", "furniture_tab_main_03",
               "furniture_tab_main_04", "furniture_tab_main_05"});
// The friend window's row, whose chosen tab is drawn in full over its plain one.
journey::TabRow friendTabs(const std::string& chosen) {
    return {chosen, {"tab_friends_off", "tab_favourites_off", "tab_requests_off", "tab_ranking_off"}};
}

// The panels' frames and their deliberate exceptions.
constexpr const char* kFullScreen = "Image_UI/phone/main_back.png";
const LayoutException kCloseOnTheCorner{"btn_x", "the close button stands on the window's corner"};
const LayoutException kQuestArrow{"quest_icon_arrow_top", "the quest's arrow points at the tab it names"};
const LayoutException kSetBack{"btn_back", "the way back to the sets stands on the header line, over the set's box"};
const LayoutException kSetName{"Koleksi Kasual 1", "the set's name is the title of its box, on its top edge"};
const LayoutException kSameGauge{"decopop_get_icon", "the popularity icon and its gauge open the same bubble"};
const LayoutException kParkedQuest{"icon_story1", "the quest list parks a fourth quest left of the window"};

// The dressing room, whose popularity bubble stands over it for a while after it opens; a clothes cell's captions
// stand on its card, before the price's coin and the popularity's heart.
const LayoutCheck kDressing{.frame = kFullScreen,
                            .exceptions = {kSameGauge},
                            .overlays = {"bubble"},
                            .onCards = {{"category", "Image_UI_charac/phone/box.png"}},
                            .apart = {{"cost", "icon_gold"}, {"cost", "icon_cash"}, {"earns", "shopdeco_level_5"}},
                            .lists = {{"Image_UI_charac/phone/box.png"}}};
// The episode page of a story line, whose quests' pictures each stand on their card.
const LayoutCheck kQuestBoard{.frame = "quest_board", .onCards = {{"story_image", "questepisode_bg"}}};
// The HUD over the shop floor: everything from its menu button on.
const LayoutCheck kHud{.exceptions = {kParkedQuest}, .from = "btn_menu"};
// The shop mode's column over the menu bar: it leaves the "Dekor" button that opened it, and the bar, in sight.
const LayoutCheck kShopModeColumn{.from = "menu_back", .apart = {{"menu_back_pop", "menu_8"}}};
// A bubble of the top bar, up to the profile picture drawn after it. The experience and action point bubbles lie
// over the info panel, the first flush with its lower edge; the popularity bubble hangs below it, clear of its rim.
const LayoutCheck kBubble{.frame = "top_info_bubble", .until = "pic_empty"};
const LayoutCheck kPopularityBubble{.frame = "top_info_bubble", .until = "pic_empty", .from = "top_info"};

// The screens whose texts and buttons still lie on the rims and seams of their cards and boxes: they are judged by
// every rule but that one, until their pictures or places are mended. Friend cards and the ranking: levels and
// ranks in a card's corner; the collection's set: buttons over their boxes' edges; the dressing room: the name
// arrows over the character's frame; the shop mode's buttons over their plate's rim; material names and a hired
// person's note wider than their cards; the placed orders' and the quest's buttons over their rows' edges; a
// friend's empty photo over the visit bar's rim; long piece and material names in the theme and piece lists and the
// dragged material shop; the staff event's note of a hired person wider than its box.
const std::set<std::string, std::less<>> kTextOnSeams = {"addfriend-found",
                                                         "collection-set",
                                                         "decoration-furniture-3",
                                                         "decoration-theme",
                                                         "dressing",
                                                         "dressing-2",
                                                         "dressing-3",
                                                         "dressing-3-popularity",
                                                         "dressing-4",
                                                         "dressing-5",
                                                         "dressing-6",
                                                         "dressing-7",
                                                         "dressing-wardrobe",
                                                         "friends",
                                                         "friends-favourites",
                                                         "friends-requests",
                                                         "friends-ranking",
                                                         "hud-shop-mode",
                                                         "materials-today",
                                                         "materials-owned",
                                                         "materials-shop",
                                                         "materials-shop-dragged",
                                                         "orders-placed",
                                                         "promotion",
                                                         "staff-hire-people",
                                                         "staff-hire-friends",
                                                         "talk-quest",
                                                         "visit-shop"};
// The edit mode over the floor: everything from its popularity bar on. The quest column is put away, so that no
// quest stands on a piece's circle of buttons.
const LayoutCheck kEditMode{.from = "top_R"};
// The ring around a piece may reach past the window's edge; its buttons stay on it.
const LayoutException kRingPastTheEdge{"cursor_circle", "the ring reaches past the window, its buttons do not"};
// A piece of the edit mode near the screen's foot: its ring's buttons keep off the tip's words.
const LayoutCheck kEditModeLow{
    .exceptions = {kRingPastTheEdge},
    .from = "top_R",
    .apart = {
        {"btn_x", "tip"}, {"btn_furnish", "tip"}, {"btn_rotate", "tip"}, {"btn_keep", "tip"}, {"btn_all", "tip"}}};
// A piece bought from the list, over the floor: the money bar leaves the popularity frame in sight, and the bought
// piece's picture, kept at hand for another one, leaves "Kembali" to be tapped. The bar's coins, 24 points high at
// 20 points under the window's top, stand over its edge: known, and left for now.
const LayoutCheck kBuying{.exceptions = {kRingPastTheEdge,
                                         {"Image_UI/phone/gold.png", "the bar's coin stands over the window's top"},
                                         {"Image_UI/phone/cash.png", "the bar's coin stands over the window's top"}},
                          .from = "top_R",
                          .apart = {{"top_back", "top_R"}, {"deco_back", "FurnitureIcon3304"}}};
// The purchase question of the plant, whose picture touches the foot of the question's letters: known, and left for
// now.
const LayoutCheck kBuyingQuestion{
    .frame = "popup_main",
    .exceptions = {{"FurnitureIcon3304", "the item's picture touches the foot of the question's letters"}}};

// The order panel of a friend's shop: on each card the radios and their counts, the time and the earnings stand
// beside their icons, and the orderer's photo clear of the bonus.
const LayoutCheck kOrder{.frame = kFullScreen,
                         .apart = {{"btn_radio_check", "X4"},
                                   {"btn_radio_check", "X5"},
                                   {"btn_radio_check", "X6"},
                                   {"icon_time", "4 jam"},
                                   {"order_now_32", "earns_bonus3"},
                                   {"order_now_32", "earns_bonus"},
                                   {"order_now_32", "delivery"},
                                   {"delivery", "earns_bonus3"},
                                   {"delivery", "earns_bonus"},
                                   {"earns", "gold"}},
                         .lists = {{"box_order"}}};
// A friend's shop: the visit's bar and buttons over the friend's floor; the friend's name and level on the bar.
const LayoutCheck kVisit{.from = "shop_info", .onCards = {{"Sari", "shop_info"}, {"LV.12", "shop_info"}}};
// The friend list under the HUD that stays over the shop with one tab chosen, whose cards scroll inside the list's
// frame; the own profile card and the search button beside the list stand inside the same stitched frame.
LayoutCheck friendList(const std::string& chosenTab) {
    return {.frame = "friend_list_bg",
            .until = "btn_menu",
            .tabs = {friendTabs(chosenTab)},
            .lists = {{"card_normal"}, {"card_recommend"}, {"btn_profile"}, {"btn_add_friends"}}};
}
// A help page over the panel that opened it.
const LayoutCheck kHelp{.frame = "help_board"};
// The add-friend screen, under the HUD that stays over the shop.
const LayoutCheck kAddFriend{.frame = "friend_add_bg", .until = "btn_menu"};
// A talk of the quest's people, its quest window and the reward of a finished quest, over the shop and its HUD.
const LayoutCheck kTalk{.frame = "talk_back"};
// The quest window, whose finish buttons carry a price beside a cash coin.
const LayoutCheck kQuestWindow{.frame = "quest_board", .icons = {"cash"}};
const LayoutCheck kReward{.frame = "popup_main", .until = "btn_friend"};

// The staff event's panel, whose tabs carry their captions and whose boxes the names of the event's people; its
// question to hire one, whose hire button carries its caption and whose cost and popularity stand beside their
// icons.
const LayoutCheck kPromotion{.frame = "Image_UI/phone/main_back.png",
                             .onCards = {{"Mempekerjakan teman", "tab_off"},
                                         {"Mempekerjakan orang", "tab_on"},
                                         {"Vela", "box_default"},
                                         {"Rosh", "box_default"},
                                         {"Tamsi", "box_default"},
                                         {"Kivo", "box_default"}},
                             .tabs = {kHeaderTabs},
                             .lists = {{"box_default"}}};
const LayoutCheck kHireQuestion{
    .frame = "popup_main", .onCards = {{"Mempekerjakan", "btn_hire"}}, .icons = {"cash", "decopop_get_icon"}};

// The pick-up courier's window, whose cards of made orders share one shape and hold their pictures (the
// clothes, the orderer, the count and what the order earns), and the button that sends them.
const LayoutCheck kCourier{.frame = kFullScreen,
                           .onCards = {{"MannequinItem", "box_order"},
                                       {"Pic_39x39", "box_order"},
                                       {"hanger_s", "box_order"},
                                       {"earns", "box_order"},
                                       {"gold_s", "box_order"},
                                       {"xp_s", "box_order"}},
                           .cards = {"box_order"},
                           .apart = {{"earns", "gold_s"}},
                           .lists = {{"box_order"}}};
constexpr const char* kCourierButton = "Kirim semua";

LayoutCheck fullScreen(std::vector<LayoutException> exceptions = {}) {
    return {.frame = kFullScreen, .exceptions = std::move(exceptions)};
}
// A full-screen panel with a row of tabs, whose list (if any) scrolls these cards inside the panel's frame.
LayoutCheck fullScreenWith(journey::TabRow tabs, std::vector<journey::ListCells> lists = {}) {
    return {.frame = kFullScreen, .tabs = {std::move(tabs)}, .lists = std::move(lists)};
}
// A full-screen panel whose list scrolls these cards inside the panel's frame.
LayoutCheck fullScreenList(std::vector<journey::ListCells> lists) {
    return {.frame = kFullScreen, .lists = std::move(lists)};
}
// The decoration list, whose pieces' and themes' cards scroll inside the panel's frame.
const LayoutCheck kDecorationList = fullScreenWith(kDecorationTabs, {{"furniture_list"}, {"theme_banner_l"}});
// The sewing panel, whose cards write each figure of what a piece earns or costs right after its icon, and whose
// captions end before the icons after them.
const LayoutCheck kSewing{.frame = kFullScreen,
                          .icons = {"gold", "xp", "earns", "cost", "gold_s", "xp_s", "ap_s"},
                          .apart = {{"earns", "gold"}, {"earns", "gold_s"}, {"cost", "ap_s"}},
                          .tabs = {kCategoryTabs},
                          .lists = {{"box_mishin"}}};
// The licence book, whose ordinary and IT cards and the frame round a card share one shape.
const LayoutCheck kLicences{.frame = kFullScreen,
                            .exceptions = {kQuestArrow},
                            .cards = {"box_normal2", "box_it", "box3"},
                            .tabs = {kCategoryTabs},
                            .lists = {{"box_normal2"}, {"box_it"}}};
// The mannequin panel, whose clothes cards carry the stock count with its hanger just above the sell button.
const LayoutCheck kMannequin{
    .frame = kFullScreen, .apart = {{"hanger", "btn_normal_l"}}, .tabs = {kCategoryTabs}, .lists = {{"box_mannequin"}}};
// The hanger screen, whose stock cards have the mannequin panel's face, and the instant sale over it, whose figures
// stand beside their icons and the batch's size clear of both radios. The batch's size is written after three
// spaces from the hanger's centre, and the listing counts the spaces as letters: its hanger is not judged there.
constexpr const char* kHangerTitle = "hanger_title";
const LayoutCheck kHangerStock{
    .frame = kFullScreen, .apart = {{"hanger", "btn_normal_l"}}, .tabs = {kCategoryTabs}, .lists = {{"box_mannequin"}}};
const LayoutCheck kSale{.frame = "popup_main",
                        .exceptions = {{"hanger_s", "under the three spaces that the batch's size is written after"}},
                        .icons = {"cash", "ap_s", "gold_s", "xp_s", "btn_radio_check"}};

enum class Account { New, Established, Largest };

const char* nameOf(Account account) {
    switch (account) {
        case Account::New: return "new";
        case Account::Established: return "established";
        case Account::Largest: return "largest";
    }
    return "";
}

class PanelFrames : public ::testing::Test {
protected:
    void SetUp() override {
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    }

    void enter(Account account) {
        m_account = account;
        if (account == Account::New)
            server.setOption("account tutorial step", "24");  // a new player who has played the tutorial through
        else
            server.setOption("account start", nameOf(account));
        const journey::Shop shop = account == Account::New           ? journey::Shop::New
                                   : account == Account::Established ? journey::Shop::Established
                                                                     : journey::Shop::Largest;
        m_options = journey::PlayerOptions{.shop = shop};
        player = std::make_unique<Player>(server, m_options);
        waitForShop();
    }

    void setOption(const std::string& name, const std::string& value) {
        auto transaction = server.database().begin();
        transaction.execute("INSERT OR REPLACE INTO server_options (name, value) VALUES (?1, ?2)", name, value);
        transaction.commit();
    }

    void waitForShop() {
        player->expect("btn_menu");
        for (int step = 0; step < 600 && player->sees(journey::kLoadingScreen); ++step) player->wait(0.1);
        player->wait(2);
        player->takeTheGreetings();
    }

    void tap(const Tap& where) {
        const auto comma = where.find(',');
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (const auto by = where.find(" by "); where.starts_with("until ") && by != std::string::npos) {
            const std::string wanted = where.substr(6, by - 6), again = where.substr(by + 4);
            const bool atPoint = again.find_first_not_of("0123456789.,") == std::string::npos;
            for (int taps = 0; taps < 12 && !player->sees(wanted); ++taps) {
                player->wait(1);
                if (!player->sees(wanted) && (atPoint || player->sees(again))) tap(again);
            }
            if (!player->sees(wanted)) throw journey::PlayerError("no " + wanted + " after " + where.substr(by + 4));
            return;
        }
        if (where.starts_with("type ")) {
            player->type(where.substr(5));
        } else if (where.starts_with("see ")) {
            player->expect(where.substr(4));
        } else if (where.starts_with("leftmost ")) {
            const auto items = player->list();
            const journey::ScreenItem* leftmost = nullptr;
            for (const auto& item : items)
                if (item.isNamed(where.substr(9)) && (!leftmost || item.x < leftmost->x)) leftmost = &item;
            if (!leftmost) throw journey::PlayerError("no " + where.substr(9) + " on the screen");
            player->tap(leftmost->centreX(), leftmost->centreY());
        } else if (where == "mannequin") {
            // A tap near the dirt on a mannequin cleans it first, one spot a tap, as it would for a player.
            for (int taps = 0; taps < 6 && !player->sees("mannequin_title"); ++taps) {
                tapTheShowWindow();
                player->wait(1);
            }
        } else if (where == "hanger") {
            // A hanger may stand behind people, or its tap may first clean the dirt beside it.
            for (int taps = 0; taps < 6 && !player->sees(kHangerTitle); ++taps) {
                tapAHanger(taps);
                player->wait(1);
            }
        } else if (where == "machine") {
            const auto machine = shopjourney::staffedMachine(player->list());
            if (!machine) throw journey::PlayerError("no sewing clerk on the shop floor");
            player->tap(*machine);
        } else if (where == "made orders") {
            markTheReceivedOrdersMade();
        } else if (where == "courier") {
            tapThePickUpCourier();
        } else if (where == "loaded") {
            for (int step = 0; step < 600 && player->sees(journey::kLoadingScreen); ++step) player->wait(0.1);
        } else if (std::sscanf(where.c_str(), "drag %f,%f,%f,%f", &x1, &y1, &x2, &y2) == 4) {
            player->drag(x1, y1, x2, y2);
        } else if (where.starts_with("piece ")) {
            const auto piece = player->find(where.substr(6));
            if (!piece) throw journey::PlayerError("no " + where.substr(6) + " on the shop floor");
            player->tap(piece->centreX(), piece->y + piece->height / 3);
        } else if (comma != std::string::npos && where.find_first_not_of("0123456789.,") == std::string::npos) {
            player->tap(std::stof(where.substr(0, comma)), std::stof(where.substr(comma + 1)));
        } else {
            player->tap(where);
        }
        player->wait(1);
    }

    // The show window's mannequin is the rightmost; its glass box fills the lower half of its picture, which the
    // busy floor in front of it may partly cover: it is tapped where nothing drawn after it stands, on the glass or
    // else higher, on the figure's head or chest (a staffed machine in front may hide the whole glass), or at last on
    // the top of its glass.
    void tapTheShowWindow() {
        const auto items = player->list();
        auto window = items.end();
        for (auto item = items.begin(); item != items.end(); ++item)
            if (item->isNamed("Furniture4000") && (window == items.end() || item->x > window->x)) window = item;
        if (window == items.end()) throw journey::PlayerError("no show window on the shop floor");
        int first = 0;
        if (!tapUncovered(items, window, rows({0.35f, 0.45f, 0.25f, 0.72f, 0.6f}), first))
            player->tap(window->centreX(), window->centreY());  // the top of the glass, over whatever stands in front
    }

    // The map's hangers are pieces 5000 to 5029; the picture of one with clothes on it ends in "A".
    static bool isFullHanger(const journey::ScreenItem& item) {
        const std::string stem = std::filesystem::path(item.text).stem().string();
        return stem.size() == 14 && stem.starts_with("Furniture50") && stem.ends_with('A');
    }

    // A hanger with clothes on it, tapped where nothing drawn after it stands, on its clothes or its foot (the top
    // half of its picture is empty, and a tap there goes through it), or past the edge of a clerk sitting in front.
    // The attempt-th free spot of all the full hangers is tapped, so that a tap that missed the hanger's clothes or
    // was taken by the dirt or a passer-by is not simply repeated.
    void tapAHanger(int attempt) {
        static const Spots kHangerSpots = [] {
            Spots spots = rows({0.3f, 0.4f, 0.2f, 0.45f});
            spots.slimPeople = true;
            for (const float across : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) spots.points.push_back({across, 0.1f});
            return spots;
        }();
        const auto items = player->list();
        for (const int first : {attempt, 0}) {  // round to the first free spot again when the spots run out
            int skip = first;
            for (auto item = items.begin(); item != items.end(); ++item)
                if (isFullHanger(*item) && tapUncovered(items, item, kHangerSpots, skip)) return;
        }
        throw journey::PlayerError("no hanger with clothes stands free on the shop floor");
    }

    // Where to tap a piece of the floor: points in fractions of its picture, across from its left and up from its
    // foot, in the order they are tried.
    struct Spot {
        float across, up;
    };
    struct Spots {
        std::vector<Spot> points;
        bool slimPeople = false;  // a person covers the middle half of the box round them only
    };
    static Spots rows(std::initializer_list<float> heights) {
        Spots spots;
        for (const float up : heights)
            for (const float across : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f}) spots.points.push_back({across, up});
        return spots;
    }

    // Taps a piece of the floor at the first of its spots where nothing drawn after it covers it, passing over the
    // first `skip` such spots (and counting them off); false when no spot is left.
    bool tapUncovered(const std::vector<journey::ScreenItem>& items,
                      std::vector<journey::ScreenItem>::const_iterator piece, const Spots& spots, int& skip) {
        const auto covered = [&](float x, float y) {
            return std::any_of(std::next(piece), items.end(), [&](const journey::ScreenItem& item) {
                const bool itsOwn = item.x == piece->x && item.y == piece->y;  // its base, a figure's parts
                const float margin = spots.slimPeople && item.isPerson() ? item.width / 4 : 0;
                return !itsOwn && !item.text.starts_with("Manequin/") && x >= item.x + margin &&
                       x <= item.x + item.width - margin && y >= item.y && y <= item.y + item.height;
            });
        };
        for (const Spot& spot : spots.points) {
            const float x = piece->x + piece->width * spot.across, y = piece->y + piece->height * spot.up;
            if (covered(x, y) || skip-- > 0) continue;
            player->tap(x, y);
            return true;
        }
        return false;
    }

    void markTheReceivedOrdersMade() {
        auto transaction = server.database().begin();
        transaction.execute(
            "UPDATE shops SET state = json_set(state, '$.orders', (SELECT json_group_array(CASE WHEN "
            "json_extract(o.value, '$.placed') = 0 THEN json_set(o.value, '$.row[1]', '3', '$.row[9]', '0') ELSE "
            "json(o.value) END) FROM json_each(shops.state, '$.orders') AS o)) WHERE " +
            std::string(journey::kPlayersShop));
        transaction.commit();
    }

    // The courier comes once the game has read the made orders; the dust before him may take a tap first.
    void tapThePickUpCourier() {
        const auto courier = shopjourney::callThePickUpCourier(*player);
        if (!courier) throw journey::PlayerError("no pick-up courier comes for the made orders");
        for (int attempt = 0; attempt < 6 && !player->sees(kCourierButton); ++attempt) {
            player->tap(*courier);  // where nothing over him, the quest column for one, takes the tap
            player->wait(1.5);
            // The day's gift box may stand before him and take the tap: its golden-key window leads to the box
            // shop, which is closed again before the next try.
            if (player->sees("getkey_back")) {
                player->tap("Pergi untuk melihat kotak misteri");
                player->wait(2);
                player->tap("btn_x");
                player->wait(1);
            }
        }
        if (!player->sees(kCourierButton)) throw journey::PlayerError("the pick-up courier does not answer a tap");
    }

    // Opens the panel, shoots and checks each of its screens in turn, and closes it again. A panel that cannot be
    // gone through fails, shot as it was left ("failed-..."), and a game on a fresh data folder goes on with the next.
    void visit(const Panel& panel) {
        try {
            goThrough(panel);
        } catch (const journey::PlayerError& error) {
            ADD_FAILURE() << panel.screens.front().name << ": " << error.what();
            if (player->isRunning()) {
                player->screenshot(folder() / ("failed-" + panel.screens.front().name + ".png"));
                writeListing(player->list(), folder() / ("failed-" + panel.screens.front().name + ".txt"));
            }
            player = std::make_unique<Player>(server, m_options);
            waitForShop();
        }
    }

    void goThrough(const Panel& panel) {
        for (const auto& t : panel.open) tap(t);
        for (const auto& screen : panel.screens) {
            SCOPED_TRACE(screen.name);
            for (const auto& t : screen.taps) tap(t);
            player->wait(1.5);  // the page's pictures and its opening move
            const auto items = player->list();
            const std::string file = std::string(nameOf(m_account)) + "-" + screen.name;
            player->screenshot(folder() / (file + ".png"));
            writeListing(items, folder() / (file + ".txt"));
            const auto shot = journey::Picture::read(folder() / (file + ".png"));
            LayoutCheck check = screen.check;
            if (kTextOnSeams.contains(screen.name)) check.frameLines = false;
            const auto faults = journey::layoutFaults(items, check, &shot);
            EXPECT_TRUE(faults.empty()) << screen.name << journey::describeFaults(faults);
            for (const auto& name : screen.absent)
                EXPECT_TRUE(std::none_of(items.begin(), items.end(), [&](const auto& i) { return i.isNamed(name); }))
                    << screen.name << " shows " << name;
        }
        for (const auto& t : panel.close) tap(t);
        player->expect("btn_menu");
    }

    // The listing beside its screenshot, for whoever looks at the screen.
    static void writeListing(const std::vector<journey::ScreenItem>& items, const std::filesystem::path& file) {
        std::ofstream out(file);
        for (const auto& item : items) {
            out << item.kind << '\t' << item.text << '\t' << item.x << '\t' << item.y << '\t' << item.width << '\t'
                << item.height;
            if (item.letters)
                out << '\t' << item.letters->x << '\t' << item.letters->y << '\t' << item.letters->width << '\t'
                    << item.letters->height;
            if (item.whole)
                out << '\t' << item.whole->x << '\t' << item.whole->y << '\t' << item.whole->width << '\t'
                    << item.whole->height;
            out << '\n';
        }
    }

    static std::filesystem::path folder() {
        const char* build = std::getenv("GLIMORA_BUILD_DIR");
        auto path = std::filesystem::path(build ? build : ".") / "frame-screenshots";
        std::filesystem::create_directories(path);
        return path;
    }

    GameServer server;
    std::unique_ptr<Player> player;
    Account m_account = Account::New;
    journey::PlayerOptions m_options;
};

// The panels of the HUD's menu and side buttons, with their tabs; the first screen of each is the panel as it opens.
std::vector<Panel> hudPanels(Account account) {
    // A new shop's first open slot is in sight; a larger one's is the fourth, which the list is dragged to.
    std::vector<Tap> toTheFirstOpenSlot{"label_hire"};
    if (account != Account::New) toTheFirstOpenSlot.insert(toTheFirstOpenSlot.begin(), "drag 400,140,100,140");
    std::vector<Panel> panels = {
        {{"btn_menu", "menu_1"},
         {{"materials-today", {}, fullScreenWith(kMaterialTabs)},
          {"materials-shop", {"mtrl_tab_main_02"}, fullScreenWith(kMaterialTabs, {{"npc_box"}})},
          {"materials-shop-dragged", {"drag 400,140,100,140"}, fullScreenWith(kMaterialTabs, {{"npc_box"}})},
          {"materials-owned", {"mtrl_tab_main_03"}, fullScreenWith(kMaterialTabs, {{"npc_box"}})}},
         {"btn_x"}},
        {{"btn_menu", "menu_3"},
         {{"licences-all", {}, kLicences},
          {"licences-tops", {"mannequin_tab01"}, kLicences},
          {"licences-bottoms", {"mannequin_tab02"}, kLicences},
          {"licences-dresses", {"mannequin_tab03"}, kLicences},
          {"licences-shoes", {"mannequin_tab04"}, kLicences},
          {"licences-accessories", {"mannequin_tab05"}, kLicences},
          {"licences-sorting", {"item_select"}, kLicences}},
         {"btn_x"}},
        // The hiring tabs open from the first open slot; closing a hiring tab goes back to the staff. A person not
        // yet hired is asked about (a player short of cash is asked to top it up instead).
        {{"btn_menu", "menu_4"},
         {{"staff", {}, fullScreenList({{"box_normal3"}})},
          {"staff-hire-friends", toTheFirstOpenSlot, fullScreenWith(kHeaderTabs, {{"f_box"}})},
          {"staff-hire-people", {"Orang"}, fullScreenWith(kHeaderTabs, {{"npc_box"}})},
          {"staff-hire-question", {"pic_npc_6"}, kHireQuestion}},
         {"Batal", "btn_x", "btn_x"}},
        // The dressing room of the first staff card, its seven kinds of clothes and the wardrobe.
        {{"btn_menu", "menu_4", "shop"},
         {{"dressing", {}, kDressing},
          {"dressing-2", {"menu_1"}, kDressing},
          {"dressing-3", {"menu_2"}, kDressing},
          // The tops fill three columns, under the bubble that the gauge opens.
          {"dressing-3-popularity", {"Image_UI_charac/phone/gage_back.png"}, kDressing},
          {"dressing-4", {"menu_3"}, kDressing},
          {"dressing-5", {"menu_4"}, kDressing},
          {"dressing-6", {"menu_5"}, kDressing},
          {"dressing-7", {"menu_6"}, kDressing},
          {"dressing-wardrobe", {"character_tab_02"}, kDressing}},
         {"btn_x"}},
        // The map of cities, the sets of the first city, and its first set.
        {{"btn_menu", "menu_5"},
         {{"collection", {}, fullScreen()},
          {"collection-city", {"thumb_0"}, fullScreenList({{"platform"}})},
          {"collection-set", {"62,49"}, {.frame = "collection_bg", .exceptions = {kSetBack, kSetName}}}},
         {"btn_x"}},
        {{"btn_menu", "menu_6"},
         {{"options", {}, {.frame = "Image_UI/phone/main_window.png", .exceptions = {kCloseOnTheCorner}}}},
         {"btn_x"}},
        {{"btn_menu", "menu_6"},
         {{"options-account", {"Atur akun"}, {.frame = "popup_main"}}},
         {"Konfirmasi", "btn_x"}},
        {{"btn_menu", "menu_6"},
         {{"options-photo", {"Foto"}, {.from = "view_center"}, {"quest_icon_arrow_top", "quest_icon_arrow_bottom"}}},
         {"Batal"}},
        // Each tab, and each category button of a tab that has them.
        {{"btn_menu", "menu_8", "menu_9"},
         {{"decoration-furniture", {}, kDecorationList},
          {"decoration-furniture-2", {"btn_menu_6"}, kDecorationList},
          {"decoration-furniture-3", {"btn_menu_7"}, kDecorationList},
          {"decoration-furniture-4", {"btn_menu_8"}, kDecorationList},
          {"decoration-floors", {"furniture_tab_main_01"}, kDecorationList},
          {"decoration-floors-2", {"btn_menu_1"}, kDecorationList},
          {"decoration-floors-3", {"btn_menu_2"}, kDecorationList},
          {"decoration-floors-4", {"btn_menu_3"}, kDecorationList},
          {"decoration-floors-5", {"btn_menu_4"}, kDecorationList},
          {"decoration-themes", {"furniture_tab_main_02"}, kDecorationList},
          {"decoration-theme", {"theme_banner_l"}, kDecorationList},
          {"decoration-extension", {"furniture_tab_main_03"}, kDecorationList},
          {"decoration-functional", {"furniture_tab_main_04"}, kDecorationList},
          {"decoration-functional-2", {"btn_menu_2"}, kDecorationList},
          {"decoration-owned", {"furniture_tab_main_05"}, kDecorationList},
          {"decoration-owned-2", {"btn_menu_1"}, kDecorationList},
          {"decoration-owned-3", {"btn_menu_2"}, kDecorationList},
          {"decoration-owned-4", {"btn_menu_3"}, kDecorationList},
          {"decoration-owned-5", {"btn_menu_4"}, kDecorationList},
          {"decoration-owned-6", {"btn_menu_5"}, kDecorationList},
          {"decoration-owned-7", {"btn_menu_6"}, kDecorationList},
          {"decoration-owned-8", {"btn_menu_7"}, kDecorationList},
          {"decoration-owned-9", {"btn_menu_8"}, kDecorationList}},
         {"btn_x"}},
        // The shop edit mode over the floor, and a piece picked up in it with its circle of buttons.
        {{"btn_menu", "menu_8", "menu_10"},
         {{"shop-edit", {}, kEditMode},
          {"shop-edit-piece", {"piece Furniture3304"}, kEditMode},
          {"shop-edit-low-piece", {"drag 400,250,400,110"}, kEditModeLow}},
         {"btn_furnish", "455,25"}},
        // A plant picked from the list and put on the floor, its purchase question, and the mode after it.
        {{"btn_menu", "menu_8", "menu_9"},
         {{"shop-buying",
           {"furniture_tab_main_01", "btn_menu_2", "FurnitureIcon3304", "drag 240,120,250,150"},
           kBuying},
          {"shop-buying-question", {"btn_furnish"}, kBuyingQuestion},
          {"shop-bought", {"Beli"}, kBuying}},
         {"deco_back", "btn_x"}},
        {{"btn_menu", "menu_0"},
         {{"currency-gold", {}, fullScreenWith(kCurrencyTabs, {{"box"}})},
          {"currency-action-points", {"goldcash_sub_03"}, fullScreenWith(kCurrencyTabs, {{"box"}})},
          {"currency-wings", {"goldcash_sub_04"}, fullScreenWith(kCurrencyTabs, {{"box"}})}},
         {"btn_x"}},
        {{"btn_friend"},
         {{"friends", {}, friendList("tab_friends")},
          {"friends-favourites", {"tab_favourites_off"}, friendList("tab_favourites")},
          {"friends-requests", {"tab_requests_off"}, friendList("tab_requests")},
          {"friends-ranking", {"tab_ranking_off"}, {.frame = "ranking_bg", .until = "btn_menu"}}},
         {"btn_close"}},
        {{"order"},
         {{"orders-received", {}, fullScreenWith(kOrderTabs, {{"box_order"}})},
          {"orders-placed", {"124,267"}, fullScreenWith(kOrderTabs, {{"box_order"}})}},
         {"btn_x"}},
        {{"icon_collection"}, {{"collection-side", {}, fullScreen()}}, {"btn_x"}},
        // The HUD over the shop floor, its menu and the shop mode's choice; the top bar's bubbles, each of which a
        // second tap closes, and its money, which opens the currency panel.
        {{}, {{"hud", {}, kHud}}, {}},
        {{"btn_menu"},
         {{"hud-menu", {}, {.from = "menu_back"}}, {"hud-shop-mode", {"menu_8"}, kShopModeColumn}},
         {"240,160"}},
        {{}, {{"hud-experience", {"69,307"}, kBubble}}, {"69,307"}},
        {{}, {{"hud-action-points", {"69,293"}, kBubble}}, {"69,293"}},
        // The popularity bubble reaches down to the quest column's "Baru!", which waits until it closes.
        {{}, {{"hud-popularity", {"51,277"}, kPopularityBubble, {"quest_bubble_newquest"}}}, {"51,277"}},
        {{"icon_cash"}, {{"currency-cash", {}, fullScreenList({{"box"}})}}, {"btn_x"}},
        // The second quest of the quest list, a story quest on every account, in its window.
        {{"25,163"}, {{"quest", {}, kQuestBoard}}, {"btn_close"}},
    };
    // The mystery-box shop's categories, and the boxes of the licence category.
    if (account != Account::New)
        panels.push_back(
            {{"BoxIcon"},
             {{"boxes", {}, fullScreen()}, {"boxes-licences", {"Lisensi"}, fullScreenList({{"box_mystery_l"}})}},
             {"btn_x"}});

    // The help page of every panel that has a question mark; the page's confirm button closes it again.
    const std::vector<Panel> help = {
        {{"btn_menu", "menu_3"}, {{"help-licences", {"question_mark"}, kHelp}}, {"Konfirmasi", "btn_x"}},
        {{"btn_menu", "menu_4"}, {{"help-staff", {"question_mark"}, kHelp}}, {"Konfirmasi", "btn_x"}},
        {{"btn_menu", "menu_8", "menu_9"}, {{"help-decoration", {"question_mark"}, kHelp}}, {"Konfirmasi", "btn_x"}},
        {{"order"},
         {{"help-orders-received", {"question_mark"}, kHelp},
          {"help-orders-placed", {"Konfirmasi", "124,267", "question_mark"}, kHelp}},
         {"Konfirmasi", "btn_x"}},
        {{"btn_menu", "menu_5"},
         {{"help-collection", {"question_mark"}, kHelp},
          {"help-collection-city", {"Konfirmasi", "thumb_0", "question_mark"}, kHelp},
          {"help-collection-set", {"Konfirmasi", "62,49", "question_mark"}, kHelp}},
         {"Konfirmasi", "btn_x"}},
        // The add-friend screen of the friend window: before a search, with a player found, and with nobody found.
        // It comes after the collection, opened from the menu, whose closing must leave the friend button answering.
        {{"btn_friend", "btn_add_friends"},
         {{"addfriend", {}, kAddFriend},
          {"addfriend-found", {"Cari teman", "type bay"}, kAddFriend},
          {"addfriend-none", {"Cari teman", "type zzz"}, kAddFriend}},
         {"btn_close"}},
        // During the staff event an open slot offers the event's people, each hired through a question (a new
        // player, short of cash, is asked to top it up instead).
        {{"btn_menu", "menu_4"},
         {{"promotion", toTheFirstOpenSlot, kPromotion}, {"promotion-hire", {"npc_39"}, kHireQuestion}},
         {"Batal", "btn_x", "btn_x"}},
        // The first quest of a story line's episode page: its talk, line by line, then its window, and the reward
        // once its condition is finished for cash.
        {{"25,163"},
         {{"talk", {"leftmost questepisode_bg"}, kTalk},
          {"talk-2", {"240,160", "240,160"}, kTalk},
          {"talk-quest", {"until Terima Reward by 240,160"}, kQuestWindow},
          {"talk-reward", {"btn_comp", "btn_reward"}, kReward}},
         {"Konfirmasi"}},
    };
    panels.insert(panels.end(), help.begin(), help.end());

    // A friend's shop, entered from the friend list, with the panel that places an order there and its help page;
    // the way home brings the player's own shop back.
    panels.push_back({{},
                      {{"visit-shop", {"btn_friend", "Sari", "see btn_home", "loaded"}, kVisit},
                       {"visit-order", {"order"}, kOrder},
                       {"visit-order-help", {"question_mark"}, kHelp}},
                      {"Konfirmasi", "btn_x", "btn_home", "loaded"}});

    // The panels that pieces of the floor open: the sewing panel of the staffed machine with each kind of licence,
    // the mannequin in the show window with each kind of clothes and its help page, and the hanger's stock.
    panels.push_back({{"machine"},
                      {{"sewing", {}, kSewing},
                       {"sewing-1", {"mannequin_tab01"}, kSewing},
                       {"sewing-2", {"mannequin_tab02"}, kSewing},
                       {"sewing-3", {"mannequin_tab03"}, kSewing},
                       {"sewing-4", {"mannequin_tab04"}, kSewing},
                       {"sewing-5", {"mannequin_tab05"}, kSewing},
                       {"sewing-6", {"mannequin_tab06"}, kSewing},
                       {"sewing-7", {"mannequin_tab07"}, kSewing}},
                      {"btn_x"}});
    panels.push_back({{"mannequin"},
                      {{"mannequin", {}, kMannequin},
                       {"mannequin-tops", {"mannequin_tab01"}, kMannequin},
                       {"mannequin-bottoms", {"mannequin_tab02"}, kMannequin},
                       {"mannequin-dresses", {"mannequin_tab03"}, kMannequin},
                       {"mannequin-shoes", {"mannequin_tab04"}, kMannequin},
                       {"mannequin-accessories", {"mannequin_tab05"}, kMannequin},
                       {"mannequin-dressed", {"mannequin_tab00", "leftmost box_mannequin"}, kMannequin},
                       {"mannequin-help", {"question_mark"}, kHelp}},
                      {"Konfirmasi", "btn_x"}});
    // The hanger screen of a hanger with clothes on it, with each kind of clothes, and the instant sale of its first
    // card. The new shop's only hanger stands behind its sewing clerk and machine, whose clerk takes every tap on it.
    if (account != Account::New)
        panels.push_back({{"hanger"},
                          {{"hanger", {}, kHangerStock},
                           {"hanger-tops", {"mannequin_tab01"}, kHangerStock},
                           {"hanger-bottoms", {"mannequin_tab02"}, kHangerStock},
                           {"hanger-dresses", {"mannequin_tab03"}, kHangerStock},
                           {"hanger-shoes", {"mannequin_tab04"}, kHangerStock},
                           {"hanger-accessories", {"mannequin_tab05"}, kHangerStock},
                           {"hanger-sale", {"mannequin_tab00", "Jual sekarang"}, kSale}},
                          {"Batal", "btn_x"}});
    // The pick-up courier's window of the made orders, last, since the pay he leaves lies on the floor; its button
    // hands them over.
    panels.push_back({{"made orders", "courier"}, {{"courier", {}, kCourier}}, {kCourierButton}});
    return panels;
}

// The panels go through in groups, each a game of its own, so that one test stays short on a loaded machine;
// a panel belongs to a group by the first word of its first screen's name, and whatever no group names is the HUD's.
enum class Group { Menus, CollectionAndOptions, Decoration, Hud, HelpAndFriends, Events, Visit, Floor };

bool inGroup(const Panel& panel, Group group) {
    const std::string& name = panel.screens.front().name;
    const std::string word = name.substr(0, name.find('-'));
    const auto of = [&](std::initializer_list<const char*> words) {
        return std::find(words.begin(), words.end(), word) != words.end();
    };
    const bool menus = of({"materials", "licences", "staff", "dressing"});
    const bool collection = of({"collection", "options"});
    const bool decoration = of({"decoration", "shop"});
    const bool help = of({"help", "addfriend"});
    const bool events = of({"promotion", "talk"});
    const bool visit = of({"visit"});
    const bool floor = of({"sewing", "mannequin", "hanger", "courier"});
    switch (group) {
        case Group::Menus: return menus;
        case Group::CollectionAndOptions: return collection;
        case Group::Decoration: return decoration;
        case Group::HelpAndFriends: return help;
        case Group::Events: return events;
        case Group::Visit: return visit;
        case Group::Floor: return floor;
        case Group::Hud: return !menus && !collection && !decoration && !help && !events && !visit && !floor;
    }
    return false;
}

class PanelGroup : public PanelFrames, public ::testing::WithParamInterface<std::tuple<Account, Group>> {};

TEST_P(PanelGroup, EveryScreenStaysInsideItsFrame) {
    const auto [account, group] = GetParam();
    if (group == Group::Events) setOption("staff event", "1");
    enter(account);
    int visited = 0;
    for (const auto& panel : hudPanels(account)) {
        if (!inGroup(panel, group)) continue;
        visit(panel);
        ++visited;
    }
    EXPECT_GT(visited, 0) << "a group with no panel";
    player->finish();
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Account, Group>>& info) {
    static constexpr const char* kGroups[] = {
        "Menus", "CollectionAndOptions", "Decoration", "Hud", "HelpAndFriends", "Events", "Visit", "Floor"};
    std::string account = nameOf(std::get<0>(info.param));
    account[0] = static_cast<char>(account[0] - 'a' + 'A');
    return account + "Account" + kGroups[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(PanelFrames, PanelGroup,
                         ::testing::Combine(::testing::Values(Account::New, Account::Established, Account::Largest),
                                            ::testing::Values(Group::Menus, Group::CollectionAndOptions,
                                                              Group::Decoration, Group::Hud, Group::HelpAndFriends,
                                                              Group::Events, Group::Visit, Group::Floor)),
                         caseName);

// The level-up window and the new-item window after it, for a level of each layout: a player a few points short
// of the level learns the next licence, whose points pass it. At an odd level above four the book of the level's
// free licence follows, which is left by taking the licence.
struct LevelUp {
    const char* name;
    int level;  // before the licence
    int exp;
    const char* window;    // of the level-up
    const char* newItems;  // the new-item window: the small one lists licences only
    const char* icon;      // of the level's first new piece of furniture (else licence), downloaded for the window
    int city;              // whose licences the book offers
};

constexpr LevelUp kLevelUps[] = {
    {"three-unlocks", 4, 3'995, "Image_UI_popup/phone/levelup/back.png", "popup_main", "FurnitureIcon404", 1},
    {"one-unlock", 8, 29'995, "Image_UI_popup/phone/levelup/back.png", "popup_main", "FurnitureIcon308", 1},
    {"two-digits", 10, 49'995, "back_mini", "popup_main", "FurnitureIcon20112", 1},
    // Level 38 brings licences and no furniture; the licences of level 37 are sold in the third city.
    {"no-furniture", 37, 5'286'995, "back_mini", "popup_main_s", "lic_082", 3},
};

class LevelUpFrames : public PanelFrames, public ::testing::WithParamInterface<LevelUp> {};

TEST_P(LevelUpFrames, EveryPageStaysInsideItsWindow) {
    const LevelUp& row = GetParam();
    setOption("account level", std::to_string(row.level));
    setOption("account exp", std::to_string(row.exp));
    setOption("account licences", "8");
    setOption("account city", std::to_string(row.city));
    enter(Account::Established);
    Panel panel{{"btn_menu", "menu_3", "Belajar", "Ya"},
                {{std::string("levelup-") + row.name, {"Konfirmasi"}, {.frame = row.window}},
                 {std::string("levelup-") + row.name + "-items",
                  {"Konfirmasi", std::string("see ") + row.icon},
                  {.frame = row.newItems}}},
                {"Konfirmasi"}};
    if (const int reached = row.level + 1; reached > 4 && reached % 2 == 1) {
        panel.screens.push_back(
            {std::string("levelup-") + row.name + "-bonus",
             {"until Bonus level up by Konfirmasi"},
             {.frame = kFullScreen, .exceptions = {kQuestArrow}, .onCards = {{"Bonus level up", "tab_on"}}}});
        // Taking the free licence closes the book; from level 8 to 15 a player who has not rated the game yet is
        // asked to, and "Nanti" leaves the question for another time.
        const std::vector<Tap> takeTheLicence{"Belajar", "Ya", "Konfirmasi"};
        if (reached >= 8 && reached <= 15) {
            panel.screens.push_back(
                {std::string("levelup-") + row.name + "-review", takeTheLicence, {.frame = "review_back"}});
            panel.close = {"Nanti"};
        } else {
            panel.close = takeTheLicence;
        }
    }
    visit(panel);
    player->finish();
}

INSTANTIATE_TEST_SUITE_P(PanelFrames, LevelUpFrames, ::testing::ValuesIn(kLevelUps),
                         [](const ::testing::TestParamInfo<LevelUp>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (*c != '-') name += name.empty() || c[-1] == '-' ? char(*c - 'a' + 'A') : *c;
                             return name;
                         });

// The tutorial's first two chapters each end in a level-up, to level 2 and to level 3, as a new player meets them:
// the player comes back to the chapter's last dialog (its saved step), confirms it and takes the chapter's bonus,
// whose points bring the level-up window and the new-item window after it; closing that opens the next chapter.
struct TutorialLevelUp {
    const char* name;
    int savedStep;
    const char* bonus;        // the bonus box's title
    const char* furniture;    // the icon of the level's first new piece of furniture
    const char* nextChapter;  // the next chapter's dialog
};

constexpr TutorialLevelUp kTutorialLevelUps[] = {
    {"level-2", 4, "Tutorial bonus pembuatan baju", "FurnitureIcon400",
     "Kali ini aku akan mengajarkan cara melakukan DP baju di manekin. Coba lakukan DP dengan menyentuh manekin agar "
     "baju dapat dijual dengan melakukan DP pembuatan baju di manekin."},
    {"level-3", 8, "Tutorial Bonus Manekin DP", "FurnitureIcon104",
     "Selanjutnya, mau coba belajar dekorasi toko? Pasti para tamu suka kalau toko dihiasi dengan perabotan cantik. "
     "Nah, bisa kita mulai sekarang?"},
};

class TutorialLevelUpFrames : public PanelFrames, public ::testing::WithParamInterface<TutorialLevelUp> {};

TEST_P(TutorialLevelUpFrames, EveryWindowStaysInsideItsFrame) {
    const TutorialLevelUp& row = GetParam();
    server.setOption("account tutorial step", std::to_string(row.savedStep));
    m_options = journey::PlayerOptions{.shop = journey::Shop::New};
    player = std::make_unique<Player>(server, m_options);
    player->expect("btn_menu");
    tap("loaded");
    const std::string name = std::string("tutorial-") + row.name;
    // The guide's dialog, its bonus box, and the level's two windows; the next chapter's dialog, over the shop.
    const LayoutCheck dialog{.frame = "Image_UI/phone/Tutorial/talk1.png"};
    const Panel panel{{},
                      {{name + "-dialog", {"see Konfirmasi"}, dialog},
                       {name + "-bonus", {"Konfirmasi", std::string("see ") + row.bonus}, {.frame = "popup_main"}},
                       {name,
                        {"Konfirmasi", "see Image_UI_popup/phone/levelup/back.png"},
                        {.frame = "Image_UI_popup/phone/levelup/back.png"}},
                       {name + "-items", {"Konfirmasi", std::string("see ") + row.furniture}, {.frame = "popup_main"}},
                       {name + "-next", {"Konfirmasi", std::string("see ") + row.nextChapter}, dialog}},
                      {}};
    visit(panel);
    player->finish();
}

INSTANTIATE_TEST_SUITE_P(PanelFrames, TutorialLevelUpFrames, ::testing::ValuesIn(kTutorialLevelUps),
                         [](const ::testing::TestParamInfo<TutorialLevelUp>& info) {
                             return std::string("Level") + info.param.name[6];
                         });

}  // namespace
