// The portraits of people without a photo: the HUD's and the owner's staff card show the owner as they stand in
// the shop, in the clothes they wear; a clerk of the game's own people is shown by that person's emblem alone, the
// card's large figure being the one dressed as in the shop. The screenshots are left in the test's folder
// ("portraits/") to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/GameServer.h"
#include "support/Picture.h"
#include "support/Player.h"

namespace {

using journey::Colour;
using journey::GameServer;
using journey::Picture;
using journey::Player;

// A rectangle of a screenshot in pixels, from the top left.
struct Area {
    int left, top, width, height;
};

// How many pixels of an area are within a few steps of a colour.
int pixelsNear(const Picture& picture, const Area& area, Colour colour) {
    int count = 0;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x) {
            const Colour c = picture.pixel(x, y);
            if (std::abs(c.r - colour.r) <= 12 && std::abs(c.g - colour.g) <= 12 && std::abs(c.b - colour.b) <= 12)
                ++count;
        }
    return count;
}

// The owner's bought top 5.
constexpr Colour kOwnersTop{0x7E, 0x2A, 0x3A, 255};

TEST(Portraits, TheHudAndTheStaffCardsShowThePeopleAsTheyAreDressed) {
    if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    GameServer server;
    server.setOption("account start", "established");
    Player player(server, {.shop = journey::Shop::Established, .drawEvery = journey::kEveryFrame});
    player.expect("btn_menu");
    player.wait(2);
    player.takeTheGreetings();
    player.wait(1);
    const auto folder = std::filesystem::current_path() / "portraits";
    std::filesystem::create_directories(folder);

    // The HUD's picture, 38 points at (7, 275) from the lower left.
    player.screenshot(folder / "hud.png");
    const Area hud{14, 14, 76, 76};
    EXPECT_GT(pixelsNear(Picture::read(folder / "hud.png"), hud, kOwnersTop), 20) << "the owner's top in the HUD";

    // The staff cards: the owner's first, the clerk Vela's beside it, each with its picture in the upper left
    // corner.
    player.tap("btn_menu");
    player.wait(1);
    player.tap(372, 35);  // "Staf"
    player.expect("Pemilik");
    player.wait(1);
    player.screenshot(folder / "staff.png");
    const Picture cards = Picture::read(folder / "staff.png");
    EXPECT_GT(pixelsNear(cards, {24, 156, 76, 76}, kOwnersTop), 20) << "the owner's top on the owner's card";
    EXPECT_EQ(pixelsNear(cards, {340, 156, 76, 76}, kOwnersTop), 0) << "Vela's card shows someone else";
    // Vela's picture is her emblem, with nothing laid over it.
    const auto items = player.list();
    const auto emblem =
        std::find_if(items.begin(), items.end(), [](const auto& item) { return item.isNamed("npc_vela"); });
    ASSERT_NE(emblem, items.end()) << "Vela's card has no emblem";
    for (const auto& item : items) {
        const bool over = item.centreX() > emblem->x && item.centreX() < emblem->x + emblem->width &&
                          item.centreY() > emblem->y && item.centreY() < emblem->y + emblem->height;
        EXPECT_FALSE(over && (item.isNamed("pic_person_back") || item.isPerson())) << item.text << " over the emblem";
    }
    player.finish();
}

}  // namespace
