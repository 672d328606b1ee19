// The game's own paths through its screens, taken one tap at a time as a player does.
#include "support/Player.h"

namespace journey {
namespace {

// The close button of decoration mode, at the top right of the screen.
constexpr float kCloseShopEditX = 455, kCloseShopEditY = 25;
// The order panel: its close button, and the first licence's third size and "Pesan" button.
constexpr float kCloseOrdersX = 462, kCloseOrdersY = 302;
constexpr float kThirdSizeX = 110, kThirdSizeY = 90;
constexpr float kOrderX = 83, kOrderY = 30;
// A tap that comes while the shop waits for the server is dropped, as on the phone; the player taps again.
constexpr int kTapAttempts = 5;
constexpr double kPanelSlideSeconds = 3;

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

void Player::takeTheGreetings() {
    for (int i = 0; i < 4; ++i) {
        if (sees("Konfirmasi"))
            tap("Konfirmasi");
        else if (sees("Terima hari ini"))
            tap("Terima hari ini");
        else
            break;
        wait(1.5);
    }
}

void Player::openOrderPanel(std::string_view shows) {
    tap(kOrderButton);
    expect(shows);
    wait(1);  // the panel slides in
}

void Player::closeOrderPanel() {
    // The lists reload after an order is taken or placed, and the close button takes no tap meanwhile.
    for (int attempt = 0; attempt < kTapAttempts; ++attempt) {
        tap(kCloseOrdersX, kCloseOrdersY);
        // The panel slides out, and the HUD's button comes back.
        for (double waited = 0; waited < kPanelSlideSeconds && !sees(kOrderButton); waited += 0.1) wait(0.1);
        if (sees(kOrderButton)) break;
    }
    expect(kOrderButton);
}

void Player::orderTheFirstLicence(OrderSize size) {
    if (size == OrderSize::Third) {
        tap(kThirdSizeX, kThirdSizeY);
        wait(1);
    }
    tap(kOrderX, kOrderY);
    expect("Konfirmasi");
    wait(1);
    tap("Konfirmasi");
}

void Player::closeOrderNotice() {
    expect("Pendaftaran pemesanan sudah berhasil!");
    wait(2);
    tap("Image_UI/phone/btn_pink.png");  // the notice's button, drawn over everything
    wait(1);
}

void Player::acceptTheFirstOrder() {
    openOrderPanel("Terima");
    tap("Terima");
    expect("Mohon produksi dengan meja jahit!");
}

}  // namespace journey
