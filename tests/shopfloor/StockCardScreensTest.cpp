// The stock cards of the hanger screen, drawn from the game's own pictures: each is shot into the build folder
// ("ui-screenshots") for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../ui/ScreenCheck.h"
#include "UITestSupport.h"
#include "app/PivIcon.h"
#include "app/PivUtility.h"
#include "shopfloor/GameSceneHanger.h"
#include "shopfloor/orders/CPannelSales.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/buttons/cPivSprite.h"

namespace {

using journey::ScreenItem;

class StockCardScreens : public uitest::PackagedShopTest {};

// "Jual sekarang" stands in the middle of its button, which carries nothing else: on every card, as on the
// mannequin panel's.
TEST_F(StockCardScreens, TheHangersSellCaptionStandsInTheMiddleOfItsButton) {
    engine::Array* stock = m_shop->getStackHanger();
    ASSERT_TRUE(stock);
    for (const char* licence : {"0", "1"}) {
        auto record = engine::Dictionary::create();
        record->setString(licence, "LicenseNum");
        record->setString("1", "Kind");
        record->setString("4", "EA");
        record->setString("Blus santai merah", "Name");
        stock->addObject(record);
    }
    m_shop->setGamePopupState(PopupState::Playing, false, false);
    m_shop->onStartHanger();
    frame(5);
    screenshot("hanger_cards");
    std::vector<ScreenItem> buttons, captions;
    for (const auto& item : uitest::listScreen()) {
        if (item.isNamed("btn_normal_l")) buttons.push_back(item);
        if (item.kind == journey::kLabelKind && item.text == "Jual sekarang") captions.push_back(item);
    }
    ASSERT_EQ(buttons.size(), 2u);
    ASSERT_EQ(captions.size(), buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_NEAR(captions[i].centreX(), buttons[i].centreX(), 0.5f) << "card " << i;
        EXPECT_LT(captions[i].x + captions[i].width, buttons[i].x + buttons[i].width) << "card " << i;
    }
    if (GameSceneHanger* hanger = m_shop->getM_gameHanger()) hanger->BackToGamePlay();
}

// The sale window of a stock of four pairs of boots, over the shop as a hanger card opens it.
engine::RefPtr<CPannelSales> openSale(GameScene& shop) {
    auto record = engine::Dictionary::create();
    record->setString("2", "LicenseNum");
    record->setString("4", "Kind");
    record->setString("4", "EA");
    record->setString("Sepatu bot santai putih", "Name");
    auto sale = engine::make<CPannelSales>();
    sale->ShowSalesWithLicense(record.get());
    shop.addChild(sale.get(), 6, 44);
    return sale;
}

// The sale window's title stands where the other windows of its size begin theirs, a dozen points in from the
// window's left on its head band.
TEST_F(StockCardScreens, TheSaleWindowsTitleStandsAtTheTitlePlaceOfItsWindow) {
    auto sale = openSale(*m_shop);
    frame(5);
    screenshot("sale_window");
    std::vector<ScreenItem> windows, titles;
    for (const auto& item : uitest::listScreen()) {
        if (item.isNamed("Image_UI_popup/phone/pop_l/popup_main.png")) windows.push_back(item);
        if (item.kind == journey::kLabelKind && item.text == "Jual sekarang") titles.push_back(item);
    }
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_FALSE(titles.empty());
    const auto& window = windows.front();
    const auto& title = *std::ranges::max_element(titles, {}, &ScreenItem::y);  // the button's caption is lower
    EXPECT_GE(title.x - window.x, 8);
    EXPECT_LE(title.x - window.x, 14);
    EXPECT_GT(title.y, window.y + window.height - 40) << "the title is off the window's head band";
    sale->removeFromParentAndCleanup(true);
}

// The batch's hanger is drawn at its picture's own size, the picture being as small as the window needs: it and the
// batch's size stand between the two radios.
TEST_F(StockCardScreens, TheSalesBatchHangerIsDrawnAtItsPicturesOwnSize) {
    auto sale = openSale(*m_shop);
    frame(5);
    std::vector<ScreenItem> hangers, radios;
    for (const auto& item : uitest::listScreen()) {
        if (item.isNamed("Image_UI/phone/hanger_s.png")) hangers.push_back(item);
        if (item.isNamed("Image_UI_sewing/phone/btn_radio_check.png")) radios.push_back(item);
    }
    ASSERT_EQ(hangers.size(), 1u);
    ASSERT_EQ(radios.size(), 2u);
    auto picture = PivUtility::initPivSprite("Image_UI/phone/hanger_s");
    ASSERT_TRUE(picture);
    const ScreenItem& hanger = hangers.front();
    EXPECT_NEAR(hanger.width, picture->getContentSize().width, 0.05f);
    EXPECT_NEAR(hanger.height, picture->getContentSize().height, 0.05f);
    const auto& [left, right] =
        std::minmax(radios[0], radios[1], [](const auto& a, const auto& b) { return a.x < b.x; });
    EXPECT_GT(hanger.x, left.x + left.width);
    EXPECT_LT(hanger.x + hanger.width, right.x);
    sale->removeFromParentAndCleanup(true);
}

}  // namespace
