// The game's own paths through its screens, taken one tap at a time as a player does.
#include "support/Player.h"

namespace journey {
namespace {

// The close button of decoration mode, at the top right of the screen.
constexpr float kCloseShopEditX = 455, kCloseShopEditY = 25;

}  // namespace

void Player::openShopEdit() {
    tap("btn_menu");
    tap("menu_8");
    tap("menu_10");
    expect("tip");
}

void Player::openFurnitureShop() {
    tap("btn_menu");
    tap("menu_8");
    tap("menu_9");
    expect(kFurnitureList);
}

void Player::closeShopEdit(double settle) {
    tap(kCloseShopEditX, kCloseShopEditY);
    if (settle > 0) wait(settle);
}

}  // namespace journey
