// The portraits of people without a photo: the HUD's and the staff cards' show each person as they stand in the
// shop, in the clothes they wear. The screenshots are left in the test's folder ("portraits/") to be looked at.
#include <gtest/gtest.h>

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

// The tops of the established shop's people: the owner's bought top 5 and the clerk Vela's free top 1.
constexpr Colour kOwnersTop{0x7E, 0x2A, 0x3A, 255}, kVelasTop{0x4F, 0x6F, 0xA8, 255};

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

    // The staff cards: the owner's first, Vela's beside it, each with its picture in the upper left corner.
    player.tap("btn_menu");
    player.wait(1);
    player.tap(372, 35);  // "Staf"
    player.expect("Pemilik");
    player.wait(1);
    player.screenshot(folder / "staff.png");
    const Picture cards = Picture::read(folder / "staff.png");
    EXPECT_GT(pixelsNear(cards, {24, 156, 76, 76}, kOwnersTop), 20) << "the owner's top on the owner's card";
    EXPECT_GT(pixelsNear(cards, {340, 156, 76, 76}, kVelasTop), 20) << "Vela's top on Vela's card";
    EXPECT_EQ(pixelsNear(cards, {340, 156, 76, 76}, kOwnersTop), 0) << "Vela's card shows someone else";
    player.finish();
}

}  // namespace
