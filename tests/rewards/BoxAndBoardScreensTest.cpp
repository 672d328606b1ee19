// The mystery-box pages and the mall's notice board as the player reads them, drawn from the game's own pictures:
// each is shot into the build folder ("ui-screenshots") for a look and checked with the journeys' layout check,
// and where a line of the art could run through a text, the pixels under the text are looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "../ui/ScreenCheck.h"
#include "UITestSupport.h"
#include "app/PivGameData.h"
#include "app/PivPlistManager.h"
#include "app/PivUtility.h"
#include "rewards/boxes/CPannelMagicBox.h"
#include "rewards/boxes/CPannelMagicBoxItem.h"
#include "rewards/notices/CPannelMapBoard.h"
#include "shopscene/GameScene.h"
#include "ui/buttons/cUIButton.h"

namespace {

using journey::ScreenItem;

constexpr const char* kFullScreen = "Image_UI/phone/main_back.png";

class BoxAndBoardScreens : public uitest::PackagedShopTest {
protected:
    // The first box of a kind (1 licences, 2 furniture, 3 uniforms) of the game's box list.
    static engine::Dictionary* boxOfKind(int kind) {
        engine::Array* boxes = cPivPlistManager::GetInstance().getBoxList();
        for (std::size_t i = 0; boxes && i < boxes->count(); ++i)
            if (auto* row = boxes->at<engine::Dictionary>(i); PivUtility::valueForKeyInt("BoxType", row) == kind)
                return row;
        return nullptr;
    }

    // The label of that text on the screen.
    static std::optional<ScreenItem> labelOf(const std::string& text) {
        for (const auto& item : uitest::listScreen())
            if (item.kind == journey::kLabelKind && item.text == text) return item;
        return std::nullopt;
    }
    // How many pixels under a label's letters, with the label hidden, are of another colour than the first: none
    // where nothing is drawn under the letters but a plain ground.
    int strokesUnder(engine::LabelTTF& label, const ScreenItem& item) {
        label.setVisible(false);
        drawScene();
        const auto& l = *item.letters;
        // In pixels, a point inside the letters' rectangle each way.
        const int x0 = int(l.x * 2) + 2, x1 = int((l.x + l.width) * 2) - 2;
        // Up and down, the middle of the letters' rows, where a line would strike them through: the rest is
        // the blank of the line's box.
        const int y0 = int((l.y + l.height * 0.3f) * 2), y1 = int((l.y + l.height * 0.7f) * 2);
        const engine::Color4B ground = pixelAt(x0, y0);
        int others = 0;
        for (int y = y0; y <= y1; y += 2)
            for (int x = x0; x <= x1; x += 2) {
                const auto p = pixelAt(x, y);
                others += std::abs(p.r - ground.r) + std::abs(p.g - ground.g) + std::abs(p.b - ground.b) > 12;
            }
        label.setVisible(true);
        return others;
    }
    // The label node whose text that is, below `root`.
    static engine::LabelTTF* labelNode(engine::Node& root, const std::string& text) {
        for (const auto& child : root.getChildren()) {
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child.get()); label && label->getString() == text)
                return label;
            if (auto* found = labelNode(*child, text)) return found;
        }
        return nullptr;
    }
    void expectLaidOut(const std::string& name, journey::LayoutCheck check) {
        SCOPED_TRACE(name);
        screenshot(name);
        const auto faults = uitest::layoutFaultsOnScreen(check);
        EXPECT_TRUE(faults.empty()) << journey::describeFaults(faults);
    }
    // The headline of a box page stands clear of the page's divider, which is drawn under it.
    void expectHeadlineOverItsDivider(const std::string& headline) {
        SCOPED_TRACE(headline);
        const auto item = labelOf(headline);
        ASSERT_TRUE(item && item->letters);
        engine::LabelTTF* label = labelNode(scene(), headline);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(strokesUnder(*label, *item), 0) << "a line runs through the headline";
    }
};

// The main page: each category's name stands clear of the "new" badge in the tile's corner. The page of a kind:
// its prompt is not struck through by the divider under it.
TEST_F(BoxAndBoardScreens, TheBoxShopsNamesAndPromptStandClearOfTheBadgesAndTheDivider) {
    CPannelMagicBox* shop = m_shop->getM_pannelMagicBox();
    shop->ShowMagicBox();
    frame(3);
    expectLaidOut("box_shop_main", {.frame = kFullScreen,
                                    .apart = {{"new", "Lisensi"}, {"new", "Perabotan"}, {"new", "Seragam karyawan"}}});
    for (const char* name : {"Lisensi", "Perabotan", "Seragam karyawan"}) EXPECT_TRUE(labelOf(name)) << name;

    ASSERT_TRUE(shop->touchEndedBoxWithLocation({181, 124}));  // the furniture tile
    frame(3);
    screenshot("box_shop_furniture");
    expectHeadlineOverItsDivider("Pilih kotak misteri yang akan dibeli!");
    shop->BackToGamePlay();
}

// A box's page: the headline clear of the divider; on each open button the price and "Buka" a blank apart, and
// the lines under them on the button's face, above the rim along its foot.
TEST_F(BoxAndBoardScreens, ABoxsButtonsWriteThePriceThenBukaAndKeepTheirLinesOnTheirFace) {
    struct Case {
        int kind;
        std::vector<const char*> cashLines;
    };
    const Case cases[] = {
        {1, {"Peningkatan", "kemungkinan Lisensi"}},
        {2, {"Bayar perabotan", "100%"}},
        {3, {"Bayar seragam", "karyawan 100%"}},
    };
    // A blank of the price's font.
    const auto width = [](const char* text) {
        return engine::LabelTTF::create(text, ui::kFont, 13)->getContentSize().width;
    };
    const float blank = width("x x") - width("xx");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        engine::Dictionary* row = boxOfKind(c.kind);
        ASSERT_NE(row, nullptr);
        const std::string keyPrice = std::to_string(PivUtility::valueForKeyInt("Price1", row));
        const std::string cashPrice = std::to_string(PivUtility::valueForKeyInt("Price2", row));
        CPannelMagicBoxItem* panel = m_shop->getM_pannelMagicBoxItem();
        panel->setM_boxType(c.kind);
        panel->ShowMagicBoxItem(row);
        frame(3);
        expectLaidOut("box_contents_" + std::to_string(c.kind), {.frame = kFullScreen,
                                                                 .onCards = {{"Bayar Item acak", "btn_pink"},
                                                                             {keyPrice, "btn_pink"},
                                                                             {cashPrice, "btn_orange"},
                                                                             {c.cashLines[0], "btn_orange"},
                                                                             {c.cashLines[1], "btn_orange"}}});
        if (c.kind == 1) expectHeadlineOverItsDivider("Buka kotak! Item spesial keluar bersemburan!");

        const auto items = uitest::listScreen();
        for (const char* buttonName : {"btn_pink", "btn_orange"}) {
            SCOPED_TRACE(buttonName);
            const auto button = std::ranges::find_if(items, [&](const ScreenItem& i) { return i.isNamed(buttonName); });
            ASSERT_NE(button, items.end());
            const auto onIt = [&](const ScreenItem& i) {
                return i.kind == journey::kLabelKind && i.x >= button->x && i.x < button->x + button->width &&
                       i.y >= button->y - 2 && i.y < button->y + button->height;
            };
            const ScreenItem* price = nullptr;
            const ScreenItem* buka = nullptr;
            for (const auto& item : items) {
                if (!onIt(item)) continue;
                if (item.text == "Buka") buka = &item;
                if (item.text == (std::string(buttonName) == "btn_pink" ? keyPrice : cashPrice)) price = &item;
                // The rim along the button's foot is 3 points high.
                if (item.text != "Buka" && item.text.find_first_not_of("0123456789") != std::string::npos) {
                    EXPECT_GE(item.letters->y, button->y + 3 - journey::kLayoutTolerance) << item.text;
                }
            }
            ASSERT_TRUE(price && buka) << "the price and \"Buka\" are two texts" << [&] {
                std::string on;
                for (const auto& item : items)
                    if (onIt(item)) on += " \"" + item.text + "\"";
                return on;
            }();
            const float gap = buka->letters->x - (price->letters->x + price->letters->width);
            EXPECT_NEAR(gap, blank, 1.0f);
        }
        panel->BackToGamePlay();
    }
}

// The board of each mall writes its line left to right, its texts a blank apart and clear of the button, on a plain
// ground at the foot of the mall's picture, not over the picture's coins and gift.
TEST_F(BoxAndBoardScreens, TheMallBoardsLineReadsInOrderOnAPlainGround) {
    // Where each text starts on the board (which stands 4 points in), as long as the text before it leaves room
    // and it ends short of the button; 0 where it cannot stand there.
    struct Case {
        int city;
        std::vector<const char*> texts;
        std::vector<float> places;
    };
    const Case cases[] = {
        {0, {"Level 16", "dicapai", "Mall Luxury", "bisa pindah ke.....!"}, {21, 89, 150, 250}},
        {1, {"level 30", "ke jalan Fashion", "Milano", "bisa pindah ke.....!"}, {55, 123, 0, 0}},
        {2, {"Level 46", "dicapai", "New York", "bisa pindah ke....!"}, {33, 101, 161, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city);
        PivGameData::sharedData()->setM_cityLevel(c.city);
        m_shop->setGamePopupState(PopupState::MapBoard, false, false);
        auto board = engine::make<CPannelMapBoard>();
        board->initWithScene();
        board->showMapBoard();
        frame(2);
        journey::LayoutCheck check{.frame = "notice_back"};
        for (const char* text : c.texts) check.apart.push_back({text, "btn_pink"});
        for (std::size_t i = 0; i + 1 < c.texts.size(); ++i)
            for (std::size_t j = i + 1; j < c.texts.size(); ++j) check.apart.push_back({c.texts[i], c.texts[j]});
        expectLaidOut("map_board_" + std::to_string(c.city), check);

        // Read as lines from the top and left to right in each, the texts come in their order.
        std::optional<ScreenItem> before;
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            const char* text = c.texts[i];
            const auto item = labelOf(text);
            ASSERT_TRUE(item && item->letters) << text;
            if (c.places[i] > 0) {
                EXPECT_FLOAT_EQ(item->x, 4 + c.places[i]) << text << " away from its place";
            }
            if (before) {
                const bool sameLine = std::abs(item->y - before->y) < 1;
                EXPECT_TRUE((sameLine && item->x > before->x) || item->y < before->y - 1) << text << " out of order";
            }
            before = item;
            engine::LabelTTF* label = labelNode(*board, text);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(strokesUnder(*label, *item), 0) << "the picture shows under \"" << text << "\"";
        }
        board->BackToGamePlay();
    }
}

}  // namespace
