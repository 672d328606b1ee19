// Every panel that the HUD and its menus open, with each of its tabs and pages, and every window that the player's
// actions open (the questions and messages of a purchase, an upgrade, a hire, a prize, an order or a visit), on a
// new, an established and the largest account: each screen is shot into the build folder ("frame-screenshots") for
// a look, and checked from the screen listing: what is drawn over the panel's frame picture stays inside it, every
// text fits its box and stands out from what it is written on, no two tappable widgets overlap, a list's cells stay
// inside its window and a number's digits stand as their font sets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <regex>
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
// sewing machine its clerk sits at, and "machine as its run ends" that machine in the few frames between the end of
// its run and its clerk's getting up; "made orders" has the server hold every received order of the player's as made;
// "courier" brings the pick-up courier in for the made orders and taps him; "new piece ICON" picks a floor
// decoration by its icon in the decoration shop and drops it on the floor; "loaded" waits while a shop's loading
// screen shows; "type TEXT" types a text into the open keyboard; "see NAME" waits until NAME shows (a downloaded
// picture), and "shows TEXT" a few seconds at most; "held NAME", a screen's last tap, shoots it as soon as the new
// item pictures that pop in, NAME among them, hold still (the tap before it lets no time pass); "until NAME by TAP"
// does the tap again, a few times at most, until NAME shows (lines of a talk, notices one after another); "held FILE"
// has the content server hold back its reply with the file (named below the content path) until "released", while
// the game plays on, and "damaged FILE" spoils the file's next download on the way; a tap on a text waits while the
// text is not there.
using Tap = std::string;

// One screen of a panel: how to reach it from the screen before, and what frames it.
struct Screen {
    std::string name;  // of its screenshot
    std::vector<Tap> taps;
    LayoutCheck check;
    std::vector<std::string> absent{};  // pictures of the HUD that must not show on this screen
    std::string only{};                 // when given, the check sees only the items so named (some of the floor's)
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
const LayoutException kSameGauge{"decopop_get_icon", "the popularity icon and its gauge open the same bubble"};
const LayoutException kParkedQuest{"icon_story1", "the quest list parks a fourth quest left of the window"};

// The dressing room, whose popularity bubble stands over it for a while after it opens; a clothes cell's captions
// stand on its card, before the price's coin and the popularity's heart, and its coins, hearts and lock cross none
// of the card's lines.
constexpr const char* kClothesCell = "Image_UI_charac/phone/box.png";
const LayoutCheck kDressing{.frame = kFullScreen,
                            .exceptions = {kSameGauge},
                            .overlays = {"bubble"},
                            .onCards = {{"category", kClothesCell},
                                        {.picture = "icon_gold", .card = kClothesCell, .inTheSeam = true},
                                        {.picture = "icon_cash", .card = kClothesCell, .inTheSeam = true},
                                        {.picture = "shopdeco_level_5", .card = kClothesCell, .inTheSeam = true},
                                        {.picture = "decopop_icon_mini", .card = kClothesCell, .inTheSeam = true},
                                        {.picture = "lock_s", .card = kClothesCell, .inTheSeam = true}},
                            .apart = {{"cost", "icon_gold"}, {"cost", "icon_cash"}, {"earns", "shopdeco_level_5"}},
                            .oneSize = {"Lebih dari level"},
                            .lists = {{kClothesCell}}};
// The options, whose switches' captions each stand over their switch, clear of its knob and of the knobs of the row
// above.
const LayoutCheck kOptions{.frame = "Image_UI/phone/main_window.png",
                           .exceptions = {kCloseOnTheCorner},
                           .apart = {{"Musik background", "btn_pink_s"},
                                     {"Suara efek", "btn_pink_s"},
                                     {"フレンド追加", "btn_pink_s"},
                                     {"衣装オーダー", "btn_pink_s"},
                                     {"衣装販売", "btn_pink_s"},
                                     {"AP回復", "btn_pink_s"}}};
// The same with the first top chosen, whose cell carries the buy button clear of the top's picture.
const LayoutCheck kDressingChosen = [] {
    LayoutCheck check = kDressing;
    check.apart.push_back({"btn_category", "Icon_top_f02"});
    return check;
}();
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
// The screens with a text in the game's light colour that reaches a contrast of 3.0 on no ground its picture can give
// it, judged by every rule but that one. Each colour is at its best on white already, and the ground dark enough
// for it would sink the dark text that the same picture carries at the same place:
// - hud-action-points: the blue "AP" (52, 165, 233) measures 2.73 on the bubble's white. It reaches 3.0 only on a
//   ground of luminance 0.078 or less, where the popularity bubble's brown guests line (63, 50, 53), on the same
//   bubble at the same height, would measure 1.5.
// - levelup-cash-reward-paid: the cash reward's blue note (67, 157, 220) measures 2.76 on the window's cream and
//   would measure 2.96 on white. It needs 0.068 or less, where the gold prize's brown line (72, 31, 11), at the same
//   place of the same window, would measure 1.6.
// - promotion, staff-hire-people: the hired people's orange "Selesai mempekerjakan" (255, 124, 88) measures 2.54 on
//   the boxes' white. It needs 0.088 or less, where the brown cost of the people not hired, on the same row of the
//   same box, would measure under 2.
const std::set<std::string, std::less<>> kFaintTexts = {"hud-action-points", "levelup-cash-reward-paid", "promotion",
                                                        "staff-hire-people"};
// The edit mode over the floor: everything from its popularity bar on. The quest column is put away, so that no
// quest stands on a piece's circle of buttons.
const LayoutCheck kEditMode{.from = "top_R"};
// The ring around a piece may reach past the window's edge; its buttons stay on it.
const LayoutException kRingPastTheEdge{"cursor_circle", "the ring reaches past the window, its buttons do not"};
// A piece of the edit mode near the screen's foot: its ring and the ring's buttons keep off the tip's words.
const LayoutCheck kEditModeLow{.exceptions = {kRingPastTheEdge},
                               .from = "top_R",
                               .apart = {{"cursor_circle", "tip"},
                                         {"btn_x", "tip"},
                                         {"btn_furnish", "tip"},
                                         {"btn_rotate", "tip"},
                                         {"btn_keep", "tip"},
                                         {"btn_all", "tip"}}};
// A piece bought from the list, over the floor: the money bar leaves the popularity frame in sight, and the bought
// piece's picture, kept at hand for another one, stands clear of "Kembali" (a picture drawn to its foot would seem to
// stand on the button) and under its arrow, which leaves the piece in sight.
const LayoutCheck kBuying{
    .exceptions = {kRingPastTheEdge},
    .from = "top_R",
    .apart = {{"top_back", "top_R"}, {"deco_back", "FurnitureIcon3304", 2}, {"relocate_arrow", "FurnitureIcon3304"}}};
// The purchase question of the plant, whose picture stands in the room under the question's letters.
const LayoutCheck kBuyingQuestion{.frame = "popup_main"};

// A name keeps this many points from its card's sides: 4 points clear of the stitched seam 4 points in.
constexpr float kNameRoom = 8;
// The order panel of a friend's shop: on each card the radios and their counts, the time and the earnings stand
// beside their icons, and the orderer's photo clear of the bonus; the earnings' row stands off the order button
// under it and its caption clear of the card's seam.
const LayoutCheck kOrder{.frame = kFullScreen,
                         .onCards = {{.picture = "earns", .card = "box_normal2", .room = kNameRoom}},
                         .apart = {{"btn_normal_l", "gold", 1},
                                   {"btn_normal_l", "xp", 1},
                                   {"btn_radio_check", "X4"},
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
// A friend's shop: the visit's bar and buttons over the friend's floor; the friend's name and level on the bar. The
// bubbles of the cares to do, judged alone, stand each over its own piece of furniture, clear of one another.
const LayoutCheck kVisit{.from = "shop_info", .onCards = {{"Sari", "shop_info"}, {"LV.12", "shop_info"}}};
const LayoutCheck kCareBubbles{.apart = {{"care_bubble", "care_bubble"}}, .frameLines = false, .textContrast = false};
// The friend list under the HUD that stays over the shop with one tab chosen, whose cards scroll inside the list's
// frame; the own profile card, the search button and the promotion link stand in the plain column beside it.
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
// The quest window, whose reward button is drawn in its disabled look, caption and all, until the quest is done.
const LayoutCheck kQuestWindow{.frame = "quest_board", .icons = {"cash"}, .dimmed = {"btn_reward_off"}};
const LayoutCheck kReward{.frame = "popup_main", .until = "btn_friend"};

// A set of the collection, where a licence not yet seen offers its preview: the price's gem stands on the preview
// button's face, clear of its rim, and the licences' and the reward's boxes inside the set's stitched seam.
const LayoutCheck kCollectionSet{
    .frame = "collection_bg",
    .onCards = {{.picture = "cash_s", .card = "btn_default", .inTheSeam = true},
                {.picture = "Image_UI_license/phone/box_default.png", .card = "collection_bg", .inTheSeam = true},
                {.picture = "Image_UI_license/phone/box_reward.png", .card = "collection_bg", .inTheSeam = true}}};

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
                             .iconsAfterFigures = {"cash_s", "decopop_icon_mini"},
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
                                       {.picture = "earns", .card = "box_order", .room = kNameRoom},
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
// The wing boxes under the band of what wings do: each box's coin inside its rim, the band clear of the boxes.
const LayoutCheck kWingBoxes = [] {
    LayoutCheck check = fullScreenWith(kCurrencyTabs, {{"box"}});
    check.onCards = {{.picture = "cash", .card = "box", .inTheSeam = true}};
    check.apart = {{"effect_back", "box"}};
    return check;
}();
// Today's materials, whose boxes stand under the guide's portrait and cut none of it.
const LayoutCheck kMaterialsToday = [] {
    LayoutCheck check = fullScreenWith(kMaterialTabs);
    check.backdrops = {{"back_today", "npc_box"}};
    return check;
}();
// A full-screen panel whose list scrolls these cards inside the panel's frame.
LayoutCheck fullScreenList(std::vector<journey::ListCells> lists) {
    return {.frame = kFullScreen, .lists = std::move(lists)};
}
// The sets of a city, whose licence hearts stand inside the stitched seam of their set's platform, and whose arrows
// of the hint stand clear of the window's seam.
const LayoutCheck kCollectionCity = [] {
    LayoutCheck check = fullScreenList({{"platform"}});
    check.onCards = {{.picture = "platform_grade", .card = "platform", .inTheSeam = true},
                     {.picture = "platform_grade_back", .card = "platform", .inTheSeam = true},
                     {.picture = "◀", .card = kFullScreen, .room = kNameRoom},
                     {.picture = "▶", .card = kFullScreen, .room = kNameRoom}};
    return check;
}();
// The mystery-box shop's categories and a category's boxes, whose captions and box names keep clear of the cards'
// sides.
LayoutCheck boxCards(std::vector<journey::ListCells> lists) {
    LayoutCheck check = fullScreenList(std::move(lists));
    const std::pair<const char*, const char*> names[] = {{"Lisensi", "box_mystery_l"},
                                                         {"Kotak lisensi", "box_mystery_l"},
                                                         {"Kotak lisensi bintang", "box_mystery_l"},
                                                         {"Perabotan", "box_mystery_f"},
                                                         {"Kotak perabot", "box_mystery_f"},
                                                         {"Kotak perabot mewah", "box_mystery_f"},
                                                         {"Seragam karyawan", "box_mystery"},
                                                         {"Kotak seragam", "box_mystery"}};
    for (const auto& [name, card] : names) check.onCards.push_back({.picture = name, .card = card, .room = kNameRoom});
    return check;
}
// The decoration list, whose pieces' and themes' cards scroll inside the panel's frame, and whose figures ("+5")
// stand clear of the icons they follow.
const LayoutCheck kDecorationList = [] {
    LayoutCheck check = fullScreenWith(kDecorationTabs, {{"furniture_list"}, {"theme_banner_l"}});
    check.icons = {"xp", "hanger", "ap", "decopop_icon", "gold", "cash", "heart"};
    return check;
}();
// A card's name keeps this many points clear of the badge beside it, where it would seem jammed against it.
constexpr float kBadgeRoom = 4;
// The sewing panel, whose cards write each figure of what a piece earns or costs right after its icon, and whose
// captions end before the icons after them; a licence card's level badge stands inside the card's seam, and its
// name keeps clear of the badge.
const LayoutCheck kSewing{.frame = kFullScreen,
                          .onCards = {{.picture = "lv_back", .card = "box_mishin", .inTheSeam = true},
                                      {.picture = "lv_back_it", .card = "box_mishin", .inTheSeam = true}},
                          .icons = {"gold", "xp", "earns", "cost", "gold_s", "xp_s", "ap_s"},
                          .apart = {{"earns", "gold"},
                                    {"earns", "gold_s"},
                                    {"cost", "ap_s"},
                                    {"lv_back", "", kBadgeRoom},
                                    {"lv_back_it", "", kBadgeRoom}},
                          .tabs = {kCategoryTabs},
                          .lists = {{"box_mishin"}}};
// The licence book, whose ordinary and IT cards and the frame round a card share one shape.
const LayoutCheck kLicences{.frame = kFullScreen,
                            .exceptions = {kQuestArrow},
                            .cards = {"box_normal2", "box_it", "box3"},
                            .tabs = {kCategoryTabs},
                            .lists = {{"box_normal2"}, {"box_it"}}};
// The mannequin panel, whose clothes cards carry the stock count with its hanger just above the sell button; the
// rating with its gauge and the style set's card stand on the stage beside the figure.
const LayoutCheck kMannequin{.frame = kFullScreen,
                             .onCards = {{"mannequin_back", "back_char"},
                                         {"mannequin_good", "back_char"},
                                         {"mannequin_gage_back", "back_char"},
                                         {"mannequin_box", "back_char"}},
                             .apart = {{"hanger", "btn_normal_l"}},
                             .tabs = {kCategoryTabs},
                             .lists = {{"box_mannequin"}}};
// The hanger screen, whose stock cards have the mannequin panel's face, and the instant sale over it, whose figures
// stand beside their icons and the batch's size clear of both radios. The batch's size is written after three
// spaces from the hanger's centre, and the listing counts the spaces as letters: its hanger is not judged there.
constexpr const char* kHangerTitle = "hanger_title";
const LayoutCheck kHangerStock{
    .frame = kFullScreen, .apart = {{"hanger", "btn_normal_l"}}, .tabs = {kCategoryTabs}, .lists = {{"box_mannequin"}}};
// The sale question: a batch larger than the hanger holds is faded with its radio and its hanger, which the batch's
// size is written on. The radios' captions, the batch's size and its hanger between the two radios keep a little
// room from the radios' boxes, where they would read as touching them.
const LayoutCheck kSale{.frame = "popup_main",
                        .exceptions = {{"hanger_s", "under the three spaces that the batch's size is written after"}},
                        .icons = {"cash", "ap_s", "gold_s", "xp_s", "btn_radio_check"},
                        .apart = {{"btn_radio_check", "", 2}, {"hanger_s", "btn_radio_check", 2}},
                        .dimmed = {"hanger_s"}};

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

    // `settle`: the game seconds let pass after the tap, for the screen it opens.
    void tap(const Tap& where, double settle = 1) {
        const auto comma = where.find(',');
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (const auto by = where.find(" by "); where.starts_with("until ") && by != std::string::npos) {
            const std::string wanted = where.substr(6, by - 6), again = where.substr(by + 4);
            const bool atPoint =
                again.find_first_not_of("0123456789.,") == std::string::npos || again.starts_with("drag ");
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
        } else if (where.starts_with("shows ")) {
            const std::string text = where.substr(6);
            for (int step = 0; step < 50 && !player->sees(text); ++step) player->wait(0.1);
            if (!player->sees(text)) throw journey::PlayerError("no \"" + text + "\" on the screen");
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
        } else if (where.starts_with("new piece ")) {
            player->openFurnitureShop();
            player->tap("furniture_tab_main_01");
            player->tap("btn_menu_2");  // floor decorations
            shopjourney::pickAndDrop(*player, where.substr(10));
        } else if (where == "idle machine") {
            tapAnIdleMachine();
        } else if (where == "machine as its run ends") {
            tapTheMachineAsItsRunEnds();
        } else if (where == "made orders") {
            markTheReceivedOrdersMade();
        } else if (where == "orders at the limit") {
            acceptThirtyOrders();
        } else if (where == "courier") {
            tapThePickUpCourier();
        } else if (where.starts_with("held ")) {
            // The game's frames stop waiting for the held download, so that play goes on while it is held.
            m_hold = std::make_shared<server::ReplyHold>();
            server.faults().breakReply(server::Service::Content, where.substr(5), server::ReplyFault::held(m_hold));
            player->stallWorkers(true);
        } else if (where.starts_with("damaged ")) {
            // The file's next download arrives with some of its bytes inverted, as one spoilt on the way.
            server.faults().breakReply(server::Service::Content, where.substr(8), server::ReplyFault::flippedBytes(7),
                                       1);
        } else if (where == "released") {
            releaseTheHeldReplies();
            player->stallWorkers(false);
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
        player->wait(settle);
    }

    // The new-item window pops its pictures in one after another, holds them a second and fades them out again:
    // once `name` shows and no picture of the window's icons changes its size between two looks a game tenth of a
    // second apart, they all hold, and the screen is shot at once.
    void waitForThePoppedIcons(const std::string& name) {
        const auto sizes = [&] {
            std::vector<std::tuple<std::string, float, float>> icons;
            for (const auto& item : player->list())
                if (item.text.find("/Icon/") != std::string::npos)
                    icons.emplace_back(item.text, item.width, item.height);
            return icons;
        };
        // A picture that grows and shrinks back may show one size twice: the sizes hold over three looks.
        auto before = sizes();
        for (int step = 0, still = 0; step < 100; ++step) {
            player->wait(0.1);
            const auto now = sizes();
            const bool shows = std::ranges::any_of(
                now, [&](const auto& icon) { return std::filesystem::path(std::get<0>(icon)).stem() == name; });
            still = shows && now == before ? still + 1 : 0;
            if (still == 2) return;
            before = now;
        }
        throw journey::PlayerError("the new item pictures do not come to rest: " + name);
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

    // The first of a piece of the floor's spots that lies on the screen and where nothing drawn after it covers it,
    // passing over the first `skip` such spots (and counting them off); nothing when no spot is left.
    static std::optional<std::pair<float, float>> uncoveredSpot(const std::vector<journey::ScreenItem>& items,
                                                                std::vector<journey::ScreenItem>::const_iterator piece,
                                                                const Spots& spots, int& skip) {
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
            if (!journey::onTheScreen(x, y) || covered(x, y) || skip-- > 0) continue;
            return std::pair{x, y};
        }
        return std::nullopt;
    }

    // Taps a piece of the floor at its uncovered spot, as above; false when no spot is left.
    bool tapUncovered(const std::vector<journey::ScreenItem>& items,
                      std::vector<journey::ScreenItem>::const_iterator piece, const Spots& spots, int& skip) {
        const auto spot = uncoveredSpot(items, piece, spots, skip);
        if (spot) player->tap(spot->first, spot->second);
        return spot.has_value();
    }

    // A machine that no clerk sits at: the farthest from the sewing clerk's that stands free somewhere on the screen
    // (the day's gift box, a passer-by or the screen's edge may cut off the farthest), tapped as a player taps what
    // is seen: once the shop no longer waits for the server (a tap it would drop), where the machine shows and
    // nothing else takes the tap first.
    void tapAnIdleMachine() {
        const auto items = player->list();
        const auto staffed = shopjourney::staffedMachine(items);
        std::vector<std::pair<float, std::vector<journey::ScreenItem>::const_iterator>> machines;
        for (auto item = items.begin(); item != items.end(); ++item) {
            if (!item->isNamed("Furniture100.png")) continue;
            const float dx = staffed ? item->centreX() - staffed->centreX() : 0;
            const float dy = staffed ? item->centreY() - staffed->centreY() : 0;
            if (staffed && dx == 0 && dy == 0) continue;
            machines.emplace_back(dx * dx + dy * dy, item);
        }
        std::ranges::sort(machines, [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [distance, machine] : machines) {
            int first = 0;
            if (const auto spot = uncoveredSpot(items, machine, rows({0.5f, 0.6f, 0.4f, 0.7f}), first))
                return player->tap(machine->text, spot->first, spot->second);
        }
        throw journey::PlayerError("no idle sewing machine stands free on the shop floor");
    }

    // The sewing clerk's machine tapped as its run ends: the machine is free again, but its clerk still sits in the
    // sewing pose for two of the clerk's steps (a few frames) before getting up with the clothes. A run takes ten
    // seconds of game whatever its size, and this follows the tap that started it by a game second: eight more pass
    // at once, the rest a frame at a time, until the run's experience rises over the clerk. The machine is tapped
    // there and then where it shows, past the people who stand on the way in front of it; a tap that the run still
    // takes (the experience of something else) opens nothing, and the frames go on.
    void tapTheMachineAsItsRunEnds() {
        constexpr double kBeforeTheEnd = 8;
        constexpr int kFramesAtMost = 300;  // the last seconds of the run, at any frame rate the game takes
        const auto sewing = [](int animation) { return animation == 25 || animation == 125; };
        player->wait(kBeforeTheEnd);
        for (int frame = 0; frame < kFramesAtMost; ++frame) {
            player->playAFrame();
            const auto items = player->list();
            if (shopjourney::shows(items, "popup_main")) return;
            std::optional<shopjourney::Person> clerk;
            for (const auto& person : shopjourney::peopleOn(items))
                if (person.role == "sewer") clerk = person;
            if (!clerk) throw journey::PlayerError("no sewing clerk on the shop floor");
            if (!sewing(clerk->animation))
                throw journey::PlayerError("the sewing clerk got up (pose " + std::to_string(clerk->animation) +
                                           ") before the machine was tapped");
            const auto& box = clerk->item;
            const bool experience = std::ranges::any_of(items, [&](const journey::ScreenItem& item) {
                return item.isNamed("xp.png") && item.centreX() >= box.x && item.centreX() <= box.x + box.width &&
                       item.centreY() >= box.y && item.centreY() <= box.y + box.height;
            });
            if (!experience) continue;
            const auto machine = shopjourney::staffedMachine(items);
            if (!machine) throw journey::PlayerError("no machine beside the sewing clerk");
            player->tapNow(*machine);
        }
        throw journey::PlayerError("the sewing run did not end within " + std::to_string(kFramesAtMost) + " frames");
    }

    // Thirty received orders accepted and waiting to be sewn, beside those still to be answered: as many as a maker
    // may hold.
    void acceptThirtyOrders() {
        auto transaction = server.database().begin();
        transaction.execute(
            "UPDATE shops SET state = json_set(state, '$.orders', (SELECT json_group_array(json(o)) FROM (SELECT "
            "value AS o FROM json_each(shops.state, '$.orders') UNION ALL SELECT json_set(json_extract(shops.state, "
            "'$.orders[0]'), '$.row[0]', 9000 + n, '$.row[1]', '2') FROM (WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL "
            "SELECT n + 1 FROM c WHERE n < 30) SELECT n FROM c)))) WHERE " +
            std::string(journey::kPlayersShop));
        transaction.commit();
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
            // "held NAME", last: the screen is shot while the pictures that pop in hold, right after the taps.
            const bool held = !screen.taps.empty() && screen.taps.back().starts_with("held ");
            for (std::size_t t = 0; t + (held ? 1 : 0) < screen.taps.size(); ++t)
                tap(screen.taps[t], held && t + 2 == screen.taps.size() ? 0 : 1);
            if (held)
                waitForThePoppedIcons(screen.taps.back().substr(5));
            else
                player->wait(1.5);  // the page's pictures and its opening move
            const auto items = player->list();
            const std::string file = std::string(nameOf(m_account)) + "-" + screen.name;
            player->screenshot(folder() / (file + ".png"));
            writeListing(items, folder() / (file + ".txt"));
            const auto shot = journey::Picture::read(folder() / (file + ".png"));
            LayoutCheck check = screen.check;
            if (kFaintTexts.contains(screen.name)) check.textContrast = false;
            std::vector<journey::ScreenItem> judged;
            std::ranges::copy_if(items, std::back_inserter(judged),
                                 [&](const auto& item) { return screen.only.empty() || item.isNamed(screen.only); });
            // A screen judged on some of its items is searched for holes in all that it draws.
            check.holes = screen.only.empty();
            auto faults = journey::layoutFaults(judged, check, &shot);
            if (!check.holes) std::ranges::copy(journey::holeFaults(items, shot), std::back_inserter(faults));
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

    // Lets the replies go that a "held" tap holds back, and serves the file as usual from then on.
    void releaseTheHeldReplies() {
        if (m_hold) m_hold->release();
        server.faults().clear();
    }

    void TearDown() override { releaseTheHeldReplies(); }

    GameServer server;
    std::shared_ptr<server::ReplyHold> m_hold;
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
         {{"materials-today", {}, kMaterialsToday},
          {"materials-shop", {"mtrl_tab_main_02"}, fullScreenWith(kMaterialTabs, {{"npc_box"}})},
          {"materials-shop-dragged", {"drag 400,140,100,140"}, fullScreenWith(kMaterialTabs, {{"npc_box", "", true}})},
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
          {"staff-hire-friends", toTheFirstOpenSlot, fullScreenWith(kHeaderTabs, {{"f_box", "", true}})},
          {"staff-hire-people", {"Orang"}, fullScreenWith(kHeaderTabs, {{"npc_box"}})},
          {"staff-hire-question", {"pic_npc_6"}, kHireQuestion}},
         {"Batal", "btn_x", "btn_x"}},
        // The dressing room of the first staff card, its seven kinds of clothes and the wardrobe.
        {{"btn_menu", "menu_4", "shop"},
         {{"dressing", {}, kDressing},
          {"dressing-2", {"menu_1"}, kDressing},
          {"dressing-3", {"menu_2"}, kDressing},
          {"dressing-3-chosen", {"63,59"}, kDressingChosen},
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
          {"collection-city", {"thumb_0"}, kCollectionCity},
          {"collection-set", {"62,49"}, kCollectionSet}},
         {"btn_x"}},
        {{"btn_menu", "menu_6"}, {{"options", {}, kOptions}}, {"btn_x"}},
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
         // The map goes back to where it stood, so that the next panels show the shop whole.
         {"btn_furnish", "drag 400,110,400,250", "455,25"}},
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
          {"currency-wings", {"goldcash_sub_04"}, kWingBoxes}},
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
        panels.push_back({{"BoxIcon"},
                          {{"boxes", {}, boxCards({})},
                           {"boxes-licences", {"Lisensi"}, boxCards({{"box_mystery_l", "back_mysteryshop"}})}},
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
                       {"visit-shop-cares", {}, kCareBubbles, {}, "care_bubble"},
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
    // The floor dragged as far as it goes to the mall's top left corner, where the street behind the shop ends: the
    // long drags stop short of the bound, the short ones close up to it.
    panels.push_back({{},
                      {{"hud-floor-corner",
                        {"drag 100,200,420,40", "drag 100,200,420,40", "drag 100,200,420,40", "drag 200,150,220,140",
                         "drag 200,150,220,140", "drag 200,150,220,140", "drag 200,150,220,140"},
                        kHud}},
                      {}});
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

// A test of a group on an account is named for both: "EstablishedAccountMenus".
std::string groupCaseName(Account account, const char* group) {
    std::string name = nameOf(account);
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name + "Account" + group;
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Account, Group>>& info) {
    static constexpr const char* kGroups[] = {
        "Menus", "CollectionAndOptions", "Decoration", "Hud", "HelpAndFriends", "Events", "Visit", "Floor"};
    return groupCaseName(std::get<0>(info.param), kGroups[static_cast<int>(std::get<1>(info.param))]);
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
    const char* reward = nullptr;  // the message that closing the new-item window leaves, at the levels that pay
};

// The quest column of the HUD, its page arrows and its badge: a window that puts the HUD away puts them away too,
// where they would peek out from under its shade at the screen's left edge.
const std::vector<std::string> kQuestColumn = {"icon_story1",
                                               "icon_story2",
                                               "icon_story3",
                                               "icon_npc_01",
                                               "quest_bubble_newquest",
                                               "quest_icon_arrow_top",
                                               "quest_icon_arrow_bottom",
                                               "bm1"};

constexpr LevelUp kLevelUps[] = {
    {"three-unlocks", 4, 3'995, "Image_UI_popup/phone/levelup/back.png", "popup_main", "FurnitureIcon404", 1},
    {"one-unlock", 8, 29'995, "Image_UI_popup/phone/levelup/back.png", "popup_main", "FurnitureIcon308", 1},
    {"two-digits", 10, 49'995, "back_mini", "popup_main", "FurnitureIcon20112", 1},
    // Levels 12 and 16 pay cash and gold, told once the new items are seen.
    {"cash-reward", 11, 85'995, "back_mini", "popup_main", "FurnitureIcon412", 1, "OneButton::CashReward"},
    {"gold-reward", 15, 365'995, "back_mini", "popup_main", "FurnitureIcon312", 1, "OneButton::GoldReward"},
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
                  {"Konfirmasi", std::string("held ") + row.icon},
                  {.frame = row.newItems}}},
                {"Konfirmasi"}};
    if (row.reward)
        panel.screens.push_back(
            {std::string("levelup-") + row.name + "-paid", {"Konfirmasi"}, {.frame = "popup_main"}});
    if (const int reached = row.level + 1; reached > 4 && reached % 2 == 1) {
        panel.screens.push_back(
            {std::string("levelup-") + row.name + "-bonus",
             {"until Bonus level up by Konfirmasi"},
             {.frame = kFullScreen, .exceptions = {kQuestArrow}, .onCards = {{"Bonus level up", "tab_on"}}}});
        // Taking the free licence closes the book; from level 8 to 15 a player who has not rated the game yet is
        // asked to, and "Nanti" leaves the question for another time.
        const std::vector<Tap> takeTheLicence{"Belajar", "Ya", "Konfirmasi"};
        if (reached >= 8 && reached <= 15) {
            panel.screens.push_back({std::string("levelup-") + row.name + "-review",
                                     takeTheLicence,
                                     {.frame = "review_back"},
                                     kQuestColumn});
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
                       {name + "-items", {"Konfirmasi", std::string("held ") + row.furniture}, {.frame = "popup_main"}},
                       {name + "-next", {"Konfirmasi", std::string("see ") + row.nextChapter}, dialog}},
                      {}};
    visit(panel);
    player->finish();
}

INSTANTIATE_TEST_SUITE_P(PanelFrames, TutorialLevelUpFrames, ::testing::ValuesIn(kTutorialLevelUps),
                         [](const ::testing::TestParamInfo<TutorialLevelUp>& info) {
                             return std::string("Level") + info.param.name[6];
                         });

// --- the windows that the player's actions open ---

// A window that an action opens: its kind as the game's code names it ("OneButton::Name" for a message,
// "POPUP_TWO_NAME" for a question; a panel's own window by what it is), the taps from the screen before, a text
// that only this window shows, and what frames it.
struct ActionWindow {
    std::string name;  // of its screenshot
    std::string kind;
    std::vector<Tap> taps;
    std::string shows{};
    LayoutCheck check{.frame = "popup_main"};
};

// The actions go through in groups, as the panels do, each a game of its own.
enum class ActionGroup {
    Purchases,
    Boxes,
    Licences,
    Staff,
    Collection,
    Visit,
    Sewing,
    Shopping,
    Decoration,
    Options,
    Refusals,
    Extension,
    Designs,
    Shortages,
    Catalogue,
    Slots,
    Malls,
    FarMalls,
    Orders,
    CityExtension,
    FullShop,
    EditMode,
    RoomSlots,
    FreeLicence,
    ShowWindows,
    Downloads,
    SewingEnd
};
constexpr const char* kActionGroups[] = {
    "Purchases", "Boxes",      "Licences",    "Staff",       "Collection", "Visit",         "Sewing",
    "Shopping",  "Decoration", "Options",     "Refusals",    "Extension",  "Designs",       "Shortages",
    "Catalogue", "Slots",      "Malls",       "FarMalls",    "Orders",     "CityExtension", "FullShop",
    "EditMode",  "RoomSlots",  "FreeLicence", "ShowWindows", "Downloads",  "SewingEnd"};
static_assert(std::size(kActionGroups) == std::size_t(ActionGroup::SewingEnd) + 1, "a name for every group");

// An action on the accounts it is played on: the taps that lead to it from the shop, the windows it opens one
// after the other, and the taps back to the shop.
// The unsteady service's message that only closes.
constexpr const char* kTryAgainLater = "Keadaan service saat ini tidak stabil. Mohon coba beberapa saat lagi.";

// From the shop to the decoration list's tab of the shop's extensions.
const std::vector<Tap> kExtensionTab{"btn_menu", "menu_8", "menu_9", "furniture_tab_main_03"};

struct Action {
    ActionGroup group;
    std::vector<Account> accounts;
    std::vector<Tap> open;
    std::vector<ActionWindow> windows;
    std::vector<Tap> close;
};

constexpr std::initializer_list<Account> kEveryAccount = {Account::New, Account::Established, Account::Largest};
constexpr std::initializer_list<Account> kPlayedAccounts = {Account::Established, Account::Largest};

// Every window that a purchase, an upgrade, a hire, a prize, an order or a visit opens, as the accounts meet it.
const std::vector<Action>& actions() {
    static const std::vector<Action> table = {
        // Today's material for cash, and the notice of the purchase.
        {ActionGroup::Purchases,
         kEveryAccount,
         {"btn_menu", "menu_1"},
         {{"materials-question", "POPUP_TWO_BUY_MATERIAL_CASH", {"npc_box"}, "Ingin beli item ini?"},
          {"materials-bought", "OneButton::MaterialBought", {"Beli"}, "Pembelian item bahan selesai."}},
         {"Konfirmasi", "btn_x"}},
        // Gold, action points and wings for cash: each asked, then done. The seven cash that a new player keeps
        // after the material pay for the points only: the gold is refused at once, the wings by the server.
        {ActionGroup::Purchases,
         kPlayedAccounts,
         {"btn_menu", "menu_0"},
         {{"gold-question", "POPUP_TWO_GOLD_FOR_CASH", {"Beberapa emas"}},
          {"gold-bought", "OneButton::GoldBought", {"Ya"}, "Pembelian emas selesai."},
          {"points-question",
           "POPUP_TWO_AP_FOR_CASH",
           {"Konfirmasi", "goldcash_sub_03", "Pengisian point action 30%"},
           "Kancing berkurang. Ingin isi ulang AP?"},
          {"points-refilled", "OneButton::ApRefilled", {"Ya"}, "Pengisian ulang AP selesai"},
          {"wings-question",
           "POPUP_TWO_WINGS_FOR_CASH",
           {"Konfirmasi", "goldcash_sub_04", "60 menit"},
           "Kancing berkurang. Ingin membeli sayap?"},
          {"wings-bought", "OneButton::WingsBought", {"Ya"}}},
         {"Konfirmasi", "btn_x"}},
        {ActionGroup::Purchases,
         {Account::New},
         {"btn_menu", "menu_0"},
         {{"gold-short", "OneButton::CashShort", {"Beberapa emas"}, "Kancing yang dimiliki kurang"},
          {"points-question",
           "POPUP_TWO_AP_FOR_CASH",
           {"Konfirmasi", "goldcash_sub_03", "Pengisian point action 30%"},
           "Kancing berkurang. Ingin isi ulang AP?"},
          {"points-refilled", "OneButton::ApRefilled", {"Ya"}, "Pengisian ulang AP selesai"},
          {"wings-question",
           "POPUP_TWO_WINGS_FOR_CASH",
           {"Konfirmasi", "goldcash_sub_04", "60 menit"},
           "Kancing berkurang. Ingin membeli sayap?"},
          {"wings-short", "OneButton::CashShort", {"Ya"}, "Kancing yang dimiliki kurang"}},
         {"Konfirmasi", "btn_x"}},
        // The day's gift box of a played shop brings golden keys; a box opened with them shows its prize, and the last
        // key spent
        // says that the next box is paid in cash. The largest shop holds every licence that a licence box holds.
        {ActionGroup::Boxes,
         {Account::Established},
         {},
         {{"golden-key", "OneButton::GoldenKey", {"giftbox"}, "Perolehan kunci emas", {.frame = "getkey_back"}},
          {"box-prize",
           "OneButton::MagicBox",
           {"Pergi untuk melihat kotak misteri", "Lisensi", "Kotak lisensi", "Bayar Item acak"},
           "Buka kotak"},
          {"keys-used-up",
           "OneButton::KeysUsedUp",
           {"Konfirmasi"},
           "Semua kunci sudah terpakai. Bukalah menggunakan kancing."}},
         {"Konfirmasi", "btn_x"}},
        {ActionGroup::Boxes,
         {Account::Largest},
         {},
         {{"golden-key", "OneButton::GoldenKey", {"giftbox"}, "Perolehan kunci emas", {.frame = "getkey_back"}},
          {"all-licences",
           "OneButton::AllLicences",
           {"Pergi untuk melihat kotak misteri", "Lisensi", "Kotak lisensi", "Bayar Item acak"},
           "Semua lisensi telah didapatkan."}},
         {"Konfirmasi", "btn_x"}},
        // A refill of action points that are at their limit is refused.
        {ActionGroup::Boxes,
         kPlayedAccounts,
         {"btn_menu", "menu_0", "goldcash_sub_03"},
         {{"points-full-question",
           "POPUP_TWO_AP_FOR_CASH",
           {"Pengisian point action 30%"},
           "Kancing berkurang. Ingin isi ulang AP?"},
          {"points-full", "OneButton::ApFull", {"Ya"}, "AP sudah penuh. Kancing tidak terpakai."}},
         {"Konfirmasi", "btn_x"}},
        // A licence learnt from the book: the question, and what the book shows then.
        // The largest shop holds every licence.
        {ActionGroup::Licences,
         {Account::New, Account::Established},
         {"btn_menu", "menu_3"},
         {{"learn-question", "POPUP_TWO_LEARN_LICENSE", {"Belajar"}}, {"learnt", "the licence book's result", {"Ya"}}},
         {"Konfirmasi", "btn_x"}},
        // A licence of the book taken up a level, and up again to its top level (3), which grants its IT licence.
        {ActionGroup::Licences,
         {Account::Established},
         {"btn_menu", "menu_3"},
         {{"upgrade-materials",
           "the licence book's materials for an upgrade",
           {"until Upgrade by drag 60,120,420,120", "Upgrade"},
           "Kurang bahan",
           // Each material's price stands on the materials' box with its picture and name.
           {.frame = "popup_main", .onCards = {{"cash_s", "box_3"}}}},
          {"upgrade-done", "the licence book's level-up", {"Beli", "Upgrade"}},
          {"upgrade-top",
           "the licence book's maximum level",
           {"Konfirmasi", "Upgrade"},
           "Selamat atas peraihan It Lisensi!"}},
         {"Konfirmasi", "btn_x"}},
        // A person of the hiring tab, whom a new player's cash does not pay for.
        {ActionGroup::Staff,
         {Account::New},
         {"btn_menu", "menu_4", "label_hire", "Orang"},
         {{"hire-short", "POPUP_TWO_CASH_SHORT", {"pic_npc_6"}, "Kurang kancing. Ingin isi ulang?"}},
         {"Batal", "btn_x", "btn_x"}},
        // A clerk's dismissal asked and not given.
        {ActionGroup::Staff,
         kPlayedAccounts,
         {"btn_menu", "menu_4"},
         {{"dismiss-question", "POPUP_TWO_DISMISS_STAFF", {"444,54"}, "Yakin ingin memecat karyawan?"}},
         {"Tidak", "btn_x"}},
        // The collection's map, every shop in the first mall: a city that the player's level has not opened says
        // when it can be moved to, one that it has asks whether to move.
        {ActionGroup::Collection,
         {Account::New},
         {"btn_menu", "menu_5"},
         {{"city-1", "OneButton::MapLuxury", {"thumb_1"}, "Bisa pindah mulai dari level 16"},
          {"city-2", "OneButton::MapMilano", {"Konfirmasi", "thumb_2"}, "Sedang dalam persiapan update."},
          {"city-3", "OneButton::MapNewYork", {"Konfirmasi", "thumb_3"}, "Sedang dalam persiapan update."}},
         {"Konfirmasi", "btn_x"}},
        {ActionGroup::Collection,
         {Account::Established},
         {"btn_menu", "menu_5"},
         {{"city-1", "POPUP_TWO_MOVE_LUXURY", {"thumb_1"}, "Ingin pindah ke Luxury Mall?"},
          {"city-3", "OneButton::MapNewYork", {"Batal", "thumb_3"}, "Sedang dalam persiapan update."}},
         {"Konfirmasi", "btn_x"}},
        {ActionGroup::Collection,
         {Account::Largest},
         {"btn_menu", "menu_5"},
         {{"city-1", "POPUP_TWO_MOVE_LUXURY", {"thumb_1"}, "Ingin pindah ke Luxury Mall?"},
          {"city-3", "POPUP_TWO_MOVE_NEWYORK", {"Batal", "thumb_3"}, "Ingin pindah ke New York?"},
          // New York is sold from Mall Luxury only.
          {"city-3-refused", "OneButton::NeedLuxuryMall", {"Pindah"}, "Harus pindah dulu ke Mall Luxury"}},
         {"Konfirmasi", "btn_x"}},
        // The reward of the first set: a shop that holds its licences takes it, a new one is told what it lacks.
        {ActionGroup::Collection,
         kPlayedAccounts,
         {"btn_menu", "menu_5", "thumb_0", "62,49"},
         {{"set-reward", "OneButton::CollectionRewardTaken", {"Terima Reward"}, "Item koleksi hadiah sudah diambil."}},
         {"Konfirmasi", "btn_x"}},
        {ActionGroup::Collection,
         {Account::New},
         {"btn_menu", "menu_5", "thumb_0", "62,49"},
         {{"set-incomplete",
           "OneButton::CollectionIncomplete",
           {"Terima Reward"},
           "Bisa terima hadiah jika semua lisensi terkumpul."}},
         {"Konfirmasi", "btn_x"}},
        // A licence of the fifth set, which the established shop does not hold, seen for a cash and then asked for
        // in the book.
        {ActionGroup::Collection,
         {Account::Established},
         {"btn_menu", "menu_5", "thumb_0", "until Koleksi Klasik 1 by drag 400,150,200,150", "Koleksi Klasik 1"},
         {{"preview-question",
           "POPUP_TWO_PREVIEW_LICENSE",
           {"leftmost Lihat dahulu"},
           "Ingin lihat dulu dengan kancing?"},
          {"preview", "OneButton::CollectionLicence", {"Lihat dahulu"}},
          // The licence seen opens the book, where a licence of the next mall is learnt once the shop has moved
          // there.
          {"preview-learn",
           "OneButton::MoveToLuxury",
           {"Konfirmasi", "Belajar", "see license_title", "Belajar"},
           "Bisa dibeli jika pindah ke map Mall Luxury"}},
         {"Konfirmasi", "btn_x", "until btn_menu by btn_x"}},
        // An order placed at a friend's shop: the question, and the notice that it is registered.
        {ActionGroup::Visit,
         kEveryAccount,
         {"btn_friend", "Sari", "see btn_home", "loaded", "order"},
         {{"order-question", "the order panel's question", {"83,30"}},
          {"order-placed", "OneButton::OrderPlaced", {"Konfirmasi"}, "Pendaftaran pemesanan sudah berhasil!"}},
         {"Image_UI/phone/btn_pink.png", "btn_home", "loaded"}},
        {ActionGroup::Sewing,
         {Account::New},
         {"machine", "box_mishin", "1 set"},
         {{"producing",
           "OneButton::Producing",
           {"btn_friend"},
           "Tidak bisa digunakan pada saat proses produksi baju."}},
         {"Konfirmasi"}},
        // A piece chosen without the action points it takes (a new player's points are not set by the server's
        // options). The question stands over the shop, beside the HUD's side buttons.
        {ActionGroup::Refusals,
         kPlayedAccounts,
         {"machine", "box_mishin"},
         {{"points-short",
           "POPUP_TWO_AP_SHORT",
           {"1 set"},
           "Kurang action point. Ingin isi ulang?",
           {.frame = "popup_main", .until = "btn_friend"}}},
         {"Batal"}},
        // A piece set to sew: while the machine sews, the friend button and a clerk's dismissal say so.
        {ActionGroup::Sewing,
         kPlayedAccounts,
         {"machine", "box_mishin", "1 set"},
         {{"producing", "OneButton::Producing", {"btn_friend"}, "Tidak bisa digunakan pada saat proses produksi baju."},
          {"staff-while-sewing",
           "OneButton::StaffFixedWhileSewing",
           {"Konfirmasi", "btn_menu", "menu_4", "444,54"},
           "Keadaan asisten tidak bisa dirubah sewaktu produksi baju."}},
         {"Konfirmasi", "btn_x"}},
        // The instant sale of a hanger's first card, and its notice.
        {ActionGroup::Shopping,
         kPlayedAccounts,
         {"hanger", "mannequin_tab00", "Jual sekarang"},
         {{"sale-done", "OneButton::SaleDone", {"188,64"}, "Penjualan sudah selesai."}},
         {"Konfirmasi", "btn_x"}},
        // A top bought for the owner in the dressing room.
        {ActionGroup::Shopping,
         kEveryAccount,
         {"btn_menu", "menu_4", "shop", "menu_2", "63,59"},
         {{"clothes-question", "POPUP_TWO_BUY_CLOTHES_GOLD", {"Beli"}, "Ingin beli item ini?"},
          {"all-clothes-question",
           "POPUP_TWO_BUY_ALL_CLOTHES",
           {"Batal", "Beli semua"},
           "Ingin membeli semua item yang digunakan?"}},
         {"Batal", "btn_x"}},
        // A picture of the shop taken from the options.
        {ActionGroup::Options,
         kEveryAccount,
         {"btn_menu", "menu_6", "Foto"},
         {{"screenshot", "OneButton::Screenshot", {"240,220"}, "Screen shot sudah disimpan. Silakan dicek di album."}},
         {"Konfirmasi", "until btn_menu by Batal"}},
        // An extension of the shop from the decoration list's tab: a new player's cash does not pay for the next
        // one; a played shop is told to take the one before first, and a played shop of the first size is asked.
        {ActionGroup::Decoration,
         {Account::New},
         kExtensionTab,
         {{"extension-short", "POPUP_TWO_CASH_SHORT", {"expand_shop"}, "Kurang kancing. Ingin isi ulang?"}},
         {"Batal", "btn_x"}},
        {ActionGroup::Decoration,
         {Account::Established},
         kExtensionTab,
         {{"extension-size", "OneButton::ExtensionSize", {"expand_shop"}, "15 X 15 harus diperluas terlebih dahulu"}},
         {"Konfirmasi", "btn_x"}},
        {ActionGroup::Extension,
         {Account::Established},
         kExtensionTab,
         {{"extension-question", "POPUP_TWO_EXTEND_CASH", {"7 X 7"}, "Ingin memperluas toko?"}},
         {"Batal", "btn_x"}},
        {ActionGroup::Extension,
         {Account::Largest},
         kExtensionTab,
         {{"extension-score-short",
           "the scripted notice of a decoration score too low",
           {"8 X 8"},
           "Tidak bisa melakukan pembelian karena skor dekorasi toko kurang."}},
         {"Konfirmasi", "btn_x"}},
        // A top paid in cash, which a new player's level does not open yet.
        {ActionGroup::Shopping,
         kPlayedAccounts,
         {"btn_menu", "menu_4", "shop", "menu_2"},
         {{"clothes-cash-question", "POPUP_TWO_BUY_CLOTHES_CASH", {"169,59", "Beli"}, "Ingin beli item ini?"}},
         {"Batal", "btn_x"}},
        // A plant dropped on the floor and asked to be bought.
        {ActionGroup::Decoration,
         kEveryAccount,
         {"new piece FurnitureIcon3304"},
         {{"plant-question", "POPUP_TWO_BUY_ITEM_GOLD", {"btn_furnish"}, "Ingin beli item ini?"}},
         {"Batal", "455,25"}},
        // A floor design asked for the whole shop.
        {ActionGroup::Designs,
         kEveryAccount,
         {"btn_menu", "menu_8", "menu_9", "furniture_tab_main_01", "btn_menu_3", "FurnitureIcon21204",
          "drag 240,120,250,150"},
         {{"floor-question", "POPUP_TWO_BUY_ALL_GOLD", {"btn_all"}, "Ingin beli semua item ini?"}},
         {"Batal", "455,25"}},
        // The plant put away in the shop edit, and offered back from the own items for a tenth of its price.
        {ActionGroup::Designs,
         kPlayedAccounts,
         {"btn_menu", "menu_8", "menu_10", "see tip", "piece Furniture3304", "btn_keep", "455,25", "see btn_menu",
          "btn_menu", "menu_8", "menu_9", "furniture_tab_main_05", "btn_menu_2"},
         {{"sell-question", "POPUP_TWO_SELL_GOLD", {"Jual kembali"}, "Ingin jual item ini?"}},
         {"Batal", "btn_x"}},
        // A purse without cash or gold: a top paid in cash put on and all that is worn asked to be bought, and a
        // floor design laid on the whole shop.
        {ActionGroup::Shortages,
         kPlayedAccounts,
         {"btn_menu", "menu_4", "shop", "menu_2", "169,59"},
         {{"all-clothes-short",
           "POPUP_TWO_DRESSROOM_SHORT",
           {"Beli semua", "Beli"},
           "Kurang kancing atau emas. Ingin isi ulang?"}},
         {"Batal", "btn_x"}},
        // (The new shop's gold comes from the tutorial's bonuses, which no purse option takes away.)
        {ActionGroup::Shortages,
         kPlayedAccounts,
         {"btn_menu", "menu_8", "menu_9", "furniture_tab_main_01", "btn_menu_3", "FurnitureIcon21204",
          "drag 240,120,250,150", "btn_all", "shows Ingin beli semua item ini?"},
         {{"floor-gold-short", "POPUP_TWO_GOLD_SHORT", {"Beli"}, "Kurang emas. Ingin isi ulang?"}},
         {"Batal", "455,25"}},
        // Further on in the decoration list: a piece paid in cash, one paid in hearts from level 6, and from level
        // 26 a floor design paid in cash, laid on the whole shop.
        {ActionGroup::Catalogue,
         kEveryAccount,
         {"btn_menu", "menu_8", "menu_9", "furniture_tab_main_01", "btn_menu_2",
          "until FurnitureIcon3312 by drag 400,100,150,100", "FurnitureIcon3312", "drag 240,120,250,150"},
         {{"cash-piece-question", "POPUP_TWO_BUY_ITEM_CASH", {"btn_furnish"}, "Ingin beli item ini?"}},
         {"Batal", "455,25"}},
        {ActionGroup::Catalogue,
         kPlayedAccounts,
         {"btn_menu", "menu_8", "menu_9", "furniture_tab_main_01", "btn_menu_2",
          "until FurnitureIcon3316 by drag 400,100,150,100", "FurnitureIcon3316", "drag 240,120,250,150"},
         {{"heart-piece-question", "POPUP_TWO_BUY_ITEM_HEART", {"btn_furnish"}, "Ingin beli item ini?"}},
         {"Batal", "455,25"}},
        {ActionGroup::Catalogue,
         {Account::Largest},
         {"btn_menu", "menu_8", "menu_9", "furniture_tab_main_01", "btn_menu_3",
          "until FurnitureIcon21224 by drag 400,100,150,100", "FurnitureIcon21224", "drag 240,120,250,150"},
         {{"cash-floor-question", "POPUP_TWO_BUY_ALL_CASH", {"btn_all"}, "Ingin beli semua item ini?"}},
         {"Batal", "455,25"}},
        // A machine that no clerk sits at; then a machine bought takes the shop's last free sewing slot (the
        // server gives one more than stands on the floor), and the next one picked from the list is refused.
        {ActionGroup::Slots,
         kPlayedAccounts,
         {},
         {{"no-sewing-clerk",
           "OneButton::NoSewingStaff",
           {"idle machine"},
           "Mesin jahit tidak bisa beroperasi jika tidak ada karyawan untuk mesin jahit."}},
         {"Konfirmasi"}},
        {ActionGroup::Slots,
         {Account::New, Account::Established},
         {"btn_menu", "menu_8", "menu_9"},
         {{"sewing-slots-full",
           "OneButton::SewingSlotsFull",
           {"FurnitureIcon100", "drag 200,100,210,130", "btn_furnish", "Beli", "deco_back", "FurnitureIcon100"},
           "번역안됨"}},
         {"Konfirmasi", "btn_x"}},
        // A shop of a high level still in Mall Luxury, which has learnt the licences of Mall Luxury's levels only:
        // the licences of the higher levels are sold in the malls it has not moved to.
        {ActionGroup::Malls,
         {Account::Largest},
         {"btn_menu", "menu_3"},
         {{"licence-milano", "OneButton::MoveToMilano", {"Belajar"}, "Bisa dibeli jika pindah ke map Milano"}},
         {"Konfirmasi", "btn_x"}},
        {ActionGroup::FarMalls,
         {Account::Largest},
         {"btn_menu", "menu_3"},
         {{"licence-new-york", "OneButton::MoveToNewYork", {"Belajar"}, "Bisa dibeli jika pindah ke map New York"}},
         {"Konfirmasi", "btn_x"}},
        // A received order accepted while thirty accepted ones wait to be sewn is refused.
        {ActionGroup::Orders,
         kEveryAccount,
         {"orders at the limit", "Image_UI_main/phone/order.png"},
         {{"order-limit", "OneButton::OrderLimit", {"Terima"}, "Jumlah pesanan baju melebihi batas maksimum."}},
         {"Konfirmasi", "462,302"}},
        // A shop of the last size before the city, whose player has not reached the city's level, is told to move
        // first.
        {ActionGroup::CityExtension,
         {Account::Established},
         kExtensionTab,
         {{"extension-after-city-move",
           "OneButton::ExtensionAfterCityMove",
           {"12 X 12"},
           "Perluasan dapat dilakukan setelah pindah ke map kota di level 16"}},
         {"Konfirmasi", "btn_x"}},
        // The largest shop's seven hangers are full of clothes, less the few that its customers carry about: the
        // largest batch of a top set to sew finds no room for it (a piece for an order is sewn all the same).
        {ActionGroup::FullShop,
         {Account::Largest},
         {"machine", "mannequin_tab01", "box_mishin"},
         {{"hanger-too-small", "OneButton::HangerTooSmall", {"5 set"}, "Kurang volume gantungan"}},
         {"Konfirmasi", "until btn_menu by btn_x"}},
        // The largest shop's seven sewing machines are as many as a shop takes: another one picked from the list is
        // refused.
        {ActionGroup::FullShop,
         {Account::Largest},
         {"btn_menu", "menu_8", "menu_9"},
         {{"machines-full", "OneButton::CannotRearrange", {"FurnitureIcon100"}, "Tidak bisa ditata ulang"}},
         {"Konfirmasi", "btn_x"}},
        // The shop's only door put away in the edit mode: a shop keeps one door, hanger and sewing machine.
        {ActionGroup::EditMode,
         kEveryAccount,
         {"btn_menu", "menu_8", "menu_10"},
         {{"last-door",
           "OneButton::Furniture",
           {"piece Furniture300", "btn_keep"},
           "Pintu, gantungan, mesin jahit masing-masing harus tersedia satu di toko"}},
         {"Konfirmasi", "btn_furnish", "455,25"}},
        // A hanger bought takes the shop's last free hanger slot: the next one picked from the list is told so.
        {ActionGroup::RoomSlots,
         {Account::Established},
         {"btn_menu", "menu_8", "menu_9", "btn_menu_7", "FurnitureIcon5000", "drag 240,120,250,150", "btn_furnish",
          "Beli", "deco_back"},
         {{"hanger-slots-full", "OneButton::HangerSlotsFull", {"FurnitureIcon5000"}, "번역안됨"}},
         {"Konfirmasi", "btn_x"}},
        // So does a fitting room, whose slots a player below level 9 has two of.
        {ActionGroup::RoomSlots,
         {Account::Established},
         {"btn_menu", "menu_8", "menu_9", "btn_menu_8", "FurnitureIcon6000", "drag 240,120,200,190", "btn_furnish",
          "Beli", "deco_back"},
         {{"fitting-room-slots-full", "OneButton::DressRoomSlotsFull", {"FurnitureIcon6000"}, "번역안됨"}},
         {"Konfirmasi", "btn_x"}},
        // The level-up to level 7, whose free licence is taken in the book that the level opens: closing the book
        // tells of the cash that the level gives.
        {ActionGroup::FreeLicence,
         {Account::Established},
         {"btn_menu", "menu_3", "Belajar", "Ya", "Konfirmasi", "until Bonus level up by Konfirmasi"},
         {{"free-cash",
           "OneButton::FreeCash",
           {"Belajar", "Ya", "Konfirmasi", "see freecash_popup_cash-hd"},
           "번역안됨"}},
         {"Konfirmasi"}},
        // The largest shop of the seventh size asks hearts for its next extension once three large mirrors at the
        // front of its floor have brought the decoration score up to what the extension asks.
        {ActionGroup::Extension,
         {Account::Largest},
         {"btn_menu",
          "menu_8",
          "menu_9",
          "furniture_tab_main_01",
          "btn_menu_2",
          "until FurnitureIcon3420 by drag 400,100,150,100",
          "FurnitureIcon3420",
          "drag 240,120,215,70",
          "btn_furnish",
          "Beli",
          "deco_back",
          "FurnitureIcon3420",
          "drag 240,120,168,94",
          "btn_furnish",
          "Beli",
          "deco_back",
          "FurnitureIcon3420",
          "drag 240,120,264,94",
          "btn_furnish",
          "Beli",
          "deco_back",
          "furniture_tab_main_03"},
         {{"extension-heart-question", "POPUP_TWO_EXTEND_HEART", {"8 X 8"}, "Ingin memperluas toko?"}},
         {"Batal", "btn_x"}},
        // A show window bought against a wall and dressed takes the shop's last free mannequin slot: the next
        // mannequin picked from the list is told so.
        {ActionGroup::ShowWindows,
         {Account::Established},
         {"btn_menu", "menu_8", "menu_9", "btn_menu_6", "FurnitureIcon4000", "drag 160,60,167,200", "btn_furnish",
          "Beli", "deco_back", "MannequinIcon2000", "btn_furnish", "Beli", "deco_back"},
         {{"mannequin-slots-full", "OneButton::MannequinSlotsFull", {"MannequinIcon2000"}, "번역안됨"}},
         {"Konfirmasi", "btn_x"}},
        // A floor design whose picture arrives damaged on the way: the player is told, and the design goes back to the
        // list, to be picked again; the next action fetches it again.
        {ActionGroup::Downloads,
         kEveryAccount,
         {"btn_menu", "menu_8", "menu_9", "furniture_tab_main_01", "btn_menu_3", "see FurnitureIcon21204",
          "damaged patch_new/Tile/Furniture21204.png"},
         {{"download-damaged",
           "OneButton::TryAgainLater",
           {"FurnitureIcon21204", "shows " + std::string(kTryAgainLater)},
           kTryAgainLater}},
         {"Konfirmasi", "btn_x"}},
        // A floor design picked whose picture the content server holds back: the floor dragged meanwhile says that
        // the piece is still being downloaded.
        {ActionGroup::Downloads,
         kEveryAccount,
         {"btn_menu", "menu_8", "menu_9", "furniture_tab_main_01", "btn_menu_3", "see FurnitureIcon21204",
          "held patch_new/Tile/Furniture21204.png", "FurnitureIcon21204"},
         {{"downloading",
           "OneButton::Downloading",
           {"drag 240,120,250,150"},
           "Mohon tunggu. Sedang proses unduh perabotan."}},
         {"Konfirmasi", "released", "455,25"}},
        // A machine tapped as its run ends, while its clerk still sits sewing, says that it is busy. A game of its
        // own, whose machine is free when the run starts.
        {ActionGroup::SewingEnd,
         kEveryAccount,
         {"machine", "box_mishin", "1 set"},
         {{"sewing-busy", "OneButton::SewingBusy", {"machine as its run ends"}, "Sedang proses produksi~"}},
         {"Konfirmasi"}},
    };
    return table;
}

bool playedOn(const Action& action, Account account) {
    return std::ranges::find(action.accounts, account) != action.accounts.end();
}

// An action as the panels' tour goes through it: each window a screen, reached by its taps and told by its text.
Panel panelOf(const Action& action) {
    Panel panel{action.open, {}, action.close};
    for (const ActionWindow& window : action.windows) {
        std::vector<Tap> taps = window.taps;
        if (!window.shows.empty()) taps.push_back("shows " + window.shows);
        panel.screens.push_back({"action-" + window.name, taps, window.check});
    }
    return panel;
}

class ActionFrames : public PanelFrames, public ::testing::WithParamInterface<std::tuple<Account, ActionGroup>> {};

TEST_P(ActionFrames, EveryWindowStaysInsideItsFrame) {
    const auto [account, group] = GetParam();
    std::vector<const Action*> played;
    for (const Action& action : actions())
        if (action.group == group && playedOn(action, account)) played.push_back(&action);
    if (group == ActionGroup::Purchases) setOption("account ap", "20");  // below the limit, for a refill to give some
    if (group == ActionGroup::Collection) setOption("account city", "0");
    if (group == ActionGroup::Refusals) setOption("account ap", "0");
    if (group == ActionGroup::Shortages) {
        setOption("account cash", "0");
        setOption("account gold", "0");
    }
    // The new shop's size, whose next extension is paid in cash; the one after it is paid in hearts and takes a
    // higher decoration score than a shop brought down to that size has.
    if (group == ActionGroup::Extension) setOption("account size", account == Account::Largest ? "7" : "5");
    // A shop still in Mall Luxury that has learnt the first 64 licences, up to Mall Luxury's levels; the book opens at
    // the player's level, of Milano's levels for the one shop and of New York's for the other.
    if (group == ActionGroup::Malls || group == ActionGroup::FarMalls) {
        setOption("account city", "1");
        setOption("account licences", "64");
        if (group == ActionGroup::Malls) setOption("account level", "40");
    }
    // A shop of eleven tiles, the last size that a mall takes, under the level that moves it to the city.
    if (group == ActionGroup::CityExtension) {
        setOption("account level", "15");
        setOption("account size", "11");
    }
    // A level whose fitting-room slots are one more than the shop's one fitting room, with no experience towards
    // the next.
    if (group == ActionGroup::RoomSlots) {
        setOption("account level", "8");
        setOption("account exp", "0");
    }
    // A player a few points short of level 7, the level that gives a free licence and cash, with a licence still to
    // learn.
    if (group == ActionGroup::FreeLicence) {
        setOption("account level", "6");
        setOption("account exp", "13995");
        setOption("account licences", "8");
    }
    enter(account);
    for (const Action* action : played) visit(panelOf(*action));
    player->finish();
}

// The groups that each account plays: those with an action on it.
std::vector<std::tuple<Account, ActionGroup>> playedGroups() {
    std::vector<std::tuple<Account, ActionGroup>> played;
    for (const Account account : kEveryAccount)
        for (int group = 0; group < int(std::size(kActionGroups)); ++group)
            if (std::ranges::any_of(actions(), [&](const Action& action) {
                    return int(action.group) == group && playedOn(action, account);
                }))
                played.emplace_back(account, ActionGroup(group));
    return played;
}

INSTANTIATE_TEST_SUITE_P(PanelFrames, ActionFrames, ::testing::ValuesIn(playedGroups()),
                         [](const ::testing::TestParamInfo<std::tuple<Account, ActionGroup>>& info) {
                             return groupCaseName(std::get<0>(info.param),
                                                  kActionGroups[static_cast<int>(std::get<1>(info.param))]);
                         });

// The windows that the other tests of this journey stop on: the panel kinds that open whole windows of their own.
constexpr std::pair<const char*, const char*> kFramedElsewhere[] = {
    {"OneButton::LevelUp", "the level-up windows (LevelUpFrames, TutorialLevelUpFrames)"},
    {"OneButton::CashReward", "the level-up to level 12 (LevelUpFrames)"},
    {"OneButton::GoldReward", "the level-up to level 16 (LevelUpFrames)"},
    {"OneButton::Account", "the options' account window (the panels' options-account)"},
    {"OneButton::CoordinationLevel", "the coordination game that raises its level (the rewards journey)"},
};

// The windows that the code can open and no player of these three accounts meets on the local servers, each with
// the reason.
constexpr std::pair<const char*, const char*> kNotMet[] = {
    {"OneButton::VisitBonus", "nothing opens it: arriving at a friend's shop gives no bonus"},
    {"OneButton::CouponResult", "only the coupon window opens it, and nothing opens that window"},
    {"OneButton::EventAlert", "the local game server holds no system alert"},
    {"POPUP_TWO_EVENT_NOTICE", "the local game server holds no system alert"},
    {"OneButton::DailyBonus", "the day's first sign-in opens it, before any tap"},
    {"OneButton::EventNotice", "the shop's loading opens it on the first sign-in of a day, before any tap"},
    {"OneButton::SignedInElsewhere", "the server tells it to an account signed in on another device"},
    {"OneButton::ConnectionLost", "a dropped connection shows it (the broken-transport journey)"},
    {"OneButton::ServiceUnstable", "a broken or missing reply shows it (the broken-answer journeys)"},
    {"OneButton::PurchaseError", "a box purchase that the server fails"},
    {"OneButton::MaterialsChanged", "the day's materials change with the date, under an open panel"},
    {"OneButton::EventOver", "the staff event ends under its open hiring panel"},
    {"OneButton::CollectionRewardReceived", "a set's reward button goes once the reward is taken: none asks twice"},
    {"OneButton::NeedMilano", "a shop in Mall Luxury is sold New York, and Milano is sold to nobody"},
    {"OneButton::DecorationButton", "a player below level 3: the newest account is at level 4"},
    {"OneButton::FromLevel4", "a player below level 4: the newest account is at level 4"},
    {"OneButton::FreeWingRefused", "only a refused free wing shows it, and the local game server refuses none"},
    {"OneButton::FurnitureLimit",
     "the server refuses a slot only at the kind's cap, and the slot box takes no tap once the count the server gave "
     "on opening the list is there"},
    {"POPUP_GAME_END", "no key or button of the desktop asks to leave the game"},
    {"POPUP_TWO_BUY_MATERIAL_GOLD", "answered, but asked by no panel: materials are sold for cash"},
    {"POPUP_TWO_SELL_CASH", "answered, but asked by no panel: a piece sold is paid in gold"},
    {"POPUP_TWO_LIMIT_HANGER", "answered, but asked by no panel"},
    {"POPUP_TWO_LIMIT_DRESSROOM", "answered, but asked by no panel"},
    {"POPUP_TWO_LIMIT_MANNEQUIN", "answered, but asked by no panel"},
    {"POPUP_TWO_LIMIT_SEWING", "answered, but asked by no panel"},
    {"OneButton::KeysFull",
     "the gift box stands only for a player under 20 keys, and only opening it brings keys: it goes with the tap"},
    {"OneButton::KeysShort",
     "a box is paid in keys only when the keys that the server reported cover it, and nothing else spends them"},
    {"OneButton::LicenceOwned",
     "the local game server draws a box's licence among those not held, and never "
     "answers that it is held"},
    {"OneButton::NeedMachineAndHanger",
     "every shop starts with a machine and a hanger, and the last of each can be neither kept nor sold"},
};

// The kinds that the library's code opens or answers: every message kind named in a source that pushes messages,
// and every question named outside the question's own sources. The popups' own folders only build them.
std::set<std::string> kindsInTheCode(const std::filesystem::path& sources) {
    static const std::regex message(R"((?:^|[^A-Za-z0-9_])(OneButton::[A-Z][A-Za-z0-9]*))");
    static const std::regex question(R"(POPUP_TWO_[A-Z0-9_]+|POPUP_GAME_END)");
    std::set<std::string> kinds;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const auto& file = entry.path();
        const std::string folder = file.parent_path().lexically_relative(sources).generic_string();
        if (!entry.is_regular_file() || (file.extension() != ".cpp" && file.extension() != ".h") ||
            folder == "ui/popups" || folder == "ui/questions")
            continue;
        std::ifstream in(file);
        const std::string code{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (code.find("pushPopupOneButton(") != std::string::npos)
            for (std::sregex_iterator m(code.begin(), code.end(), message), end; m != end; ++m) kinds.insert((*m)[1]);
        for (std::sregex_iterator m(code.begin(), code.end(), question), end; m != end; ++m)
            if (m->str() != "POPUP_TWO_TYPE") kinds.insert(m->str());
    }
    return kinds;
}

TEST(ActionWindows, EveryWindowThatTheCodeOpensIsStoppedOnOrSaidWhyNoPlayerMeetsIt) {
    const std::filesystem::path sources = GLIMORA_LIBRARY_SOURCES;
    if (!std::filesystem::is_directory(sources)) GTEST_SKIP() << "the library's sources are not beside this build";
    std::set<std::string> accounted;
    for (const Action& action : actions())
        for (const ActionWindow& window : action.windows) accounted.insert(window.kind);
    for (const auto& [kind, where] : kFramedElsewhere) accounted.insert(kind);
    for (const auto& [kind, reason] : kNotMet) {
        EXPECT_FALSE(accounted.contains(kind)) << kind << " is stopped on and said to be met by no player";
        accounted.insert(kind);
    }
    const auto inCode = kindsInTheCode(sources);
    EXPECT_GT(inCode.size(), 40u) << "the sources were not read";
    std::string unaccounted;
    for (const std::string& kind : inCode)
        if (!accounted.contains(kind)) unaccounted += "\n  " + kind;
    EXPECT_TRUE(unaccounted.empty()) << "windows that no action of the journey stops on:" << unaccounted;
    // A kind named here that the code no longer opens is a stale line.
    for (const std::string& kind : accounted)
        if (kind.starts_with("OneButton::") || kind.starts_with("POPUP_")) {
            EXPECT_TRUE(inCode.contains(kind)) << kind << " is no window that the code opens";
        }
}

}  // namespace
