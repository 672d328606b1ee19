// The coordination game's rules over a small catalogue: the theme's targets, the offers that always hold the
// target, what the picks score and what a score pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/PivGameData.h"
#include "app/WZUserData.h"
#include "rewards/minigame/CgameWindow.h"
#include "rewards/minigame/CmainProccess.h"
#include "rewards/minigame/Cmaneq.h"
#include "rewards/minigame/CoordinationWindow.h"
#include "rewards/minigame/SmainVars.h"

namespace {

engine::RefPtr<engine::Dictionary> row(std::initializer_list<std::pair<const char*, std::string>> cells) {
    auto record = engine::Dictionary::create();
    for (const auto& [key, value] : cells) record->setString(value, key);
    return record;
}

// Licence rows: number, licence-table kind, themes, types, sex, block, subtype.
engine::RefPtr<engine::Dictionary> licence(int number, int kind, const char* themes, const char* types, int block = 0,
                                           int subtype = 0) {
    return row({{"LicenseNum", std::to_string(number)},
                {"Kind", std::to_string(kind)},
                {"_THEME", themes},
                {"_TYPE", types},
                {"_SEX", "0"},
                {"_POSE", "a"},
                {"Mpose", "0"},
                {"_SUBTYPE", std::to_string(subtype)},
                {"Block", std::to_string(block)}});
}

class Coordination : public ::testing::Test {
protected:
    void SetUp() override {
        WZUserData::sharedWZUserData()->setServerLevel(5);
        auto licences = engine::Array::create();
        // The theme "Pantai" type 1 has a top, a bottom and shoes: three targets.
        licences->addObject(licence(0, 1, "Pantai,Kantor", "1,1"));
        licences->addObject(licence(1, 2, "Pantai", "1"));
        licences->addObject(licence(2, 4, "Pantai", "1"));
        licences->addObject(licence(3, 1, "Kantor", "1"));
        for (int i = 4; i < 12; ++i) licences->addObject(licence(i, 1, "Kantor", "1"));  // many other tops
        licences->addObject(licence(12, 2, "Kantor", "1", 1));                           // a blocked bottom
        auto themes = engine::Array::create();
        themes->addObject(row({{"_GRADE", "1"}, {"_THEME", "Pantai"}, {"Type", "1"}, {"_SEX", "0"}}));
        vars = engine::make<SmainVars>();
        vars->initData(licences.get(), themes.get());
        vars->setUser(engine::make<Suser>(0, 0).get());
        vars->randomizeByTheme();
    }
    // The offered item of that licence, and of the theme when `target` (licence 0 is in both themes).
    engine::Dictionary* offered(int category, int licenceNumber, bool target = true) {
        for (const auto& entry : *vars->m_offerItems->at<engine::Array>(std::size_t(category))) {
            auto* item = dynamic_cast<engine::Dictionary*>(entry.get());
            if (item && item->valueForKey("LicenseNum") == std::to_string(licenceNumber) &&
                (item->valueForKey("FLAG") == "1") == target)
                return item;
        }
        return nullptr;
    }
    engine::RefPtr<SmainVars> vars;
};

TEST_F(Coordination, TheDrawnThemeMarksOneTargetACategoryAndTheOffersHoldItAmongTheirFirstSix) {
    ASSERT_EQ(vars->seedTheme->text(), "Pantai");
    EXPECT_EQ(vars->m_targetCount, 3);
    EXPECT_EQ(vars->CATEGORYINFO->count(), 3u);
    auto* tops = vars->m_offerItems->at<engine::Array>(SmainVars::kTop);
    ASSERT_GE(tops->count(), 6u);
    bool targetShown = false;
    for (std::size_t i = 0; i < 6; ++i) targetShown |= tops->at<engine::Dictionary>(i)->valueForKey("FLAG") == "1";
    EXPECT_TRUE(targetShown) << "the target top is not among the first six icons";
}

TEST_F(Coordination, PicksScoreByTargetCountAndThreeRightMakeOneHundred) {
    ASSERT_EQ(vars->m_targetCount, 3);
    vars->wearItem(offered(SmainVars::kTop, 0));
    vars->wearItem(offered(SmainVars::kBottom, 1));
    EXPECT_EQ(vars->getResult(), 34 + 34);
    vars->wearItem(offered(SmainVars::kShoes, 2));
    EXPECT_EQ(vars->getResult(), 100);  // 102, held to 100
    // A wrong top replaces the right one: 34 + 34 + 12.
    vars->wearItem(offered(SmainVars::kTop, 5, false));
    EXPECT_EQ(vars->getResult(), 80);
}

TEST_F(Coordination, AccessoriesOfDifferentSubtypesAreWornTogether) {
    auto ring = row({{"LicenseNum", "20"}, {"Kind", "3"}, {"_SUBTYPE", "1"}, {"FLAG", "0"}});
    auto bag = row({{"LicenseNum", "21"}, {"Kind", "3"}, {"_SUBTYPE", "2"}, {"FLAG", "0"}});
    auto otherRing = row({{"LicenseNum", "22"}, {"Kind", "3"}, {"_SUBTYPE", "1"}, {"FLAG", "0"}});
    vars->wearItem(ring.get());
    vars->wearItem(bag.get());
    vars->wearItem(otherRing.get());
    auto* worn = vars->m_wornItems->at<engine::Array>(SmainVars::kAccessory);
    ASSERT_EQ(worn->count(), 2u);
    std::set<std::string> numbers;
    for (const auto& item : *worn)
        numbers.insert(dynamic_cast<engine::Dictionary*>(item.get())->valueForKey("LicenseNum"));
    EXPECT_EQ(numbers, (std::set<std::string>{"21", "22"}));
}

TEST_F(Coordination, TheCustomerPutsOnEveryPickedGarmentButAnAccessoryThatStaysOnTheMannequin) {
    // A one-piece follows the chest's pose on the mannequin, so its subtype is 1 like a ring's; the customer still
    // leaves in it.
    struct Pick {
        const char* licence;
        int category;
        const char* subtype;
        bool putOn;
    } const picks[] = {
        {"23", SmainVars::kOnePiece, "1", true},  {"24", SmainVars::kShoes, "0", true},
        {"1", SmainVars::kBottom, "2", true},     {"20", SmainVars::kAccessory, "1", false},
        {"21", SmainVars::kAccessory, "3", true},
    };
    vars->CATEGORYINFO->removeAllObjects();
    for (int category :
         {int(SmainVars::kOnePiece), int(SmainVars::kBottom), int(SmainVars::kShoes), int(SmainVars::kAccessory)})
        vars->CATEGORYINFO->addObject(row({{"Kind", std::to_string(category)}}));
    for (const Pick& pick : picks)
        vars->wearItem(row({{"LicenseNum", pick.licence},
                            {"Kind", std::to_string(pick.category)},
                            {"_SUBTYPE", pick.subtype},
                            {"FLAG", "0"}})
                           .get());
    std::vector<std::string> expected, outfit;
    // In the order of the categories, as the customer puts them on.
    for (const char* licence : {"23", "1", "24", "21"}) expected.push_back(licence);
    for (engine::Dictionary* item : vars->customerOutfit()) outfit.push_back(item->valueForKey("LicenseNum"));
    EXPECT_EQ(outfit, expected);
    for (const Pick& pick : picks)
        EXPECT_EQ(std::find(outfit.begin(), outfit.end(), pick.licence) != outfit.end(), pick.putOn) << pick.licence;
}

TEST(CoordinationShuffle, EveryItemLeavesItsPlace) {
    auto list = engine::Array::create();
    for (int i = 0; i < 6; ++i) list->addObject(engine::String::create(std::to_string(i)));
    SmainVars::randomizeArray(list.get(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_NE(list->at<engine::String>(std::size_t(i))->text(), std::to_string(i));
}

TEST(CoordinationOutcome, TheScoreBandsPayByTheMiniGameLevel) {
    struct Case {
        int score, level, gold, exp, value, grade, reaction;
    };
    const Case cases[] = {
        {0, 1, 0, 0, 0, 0, 195},        {58, 1, 100, 200, 5, 1, 195},
        {69, 1, 100, 200, 5, 1, 195},   {70, 1, 140, 280, 7, 2, 205},
        {100, 1, 200, 400, 10, 3, 200}, {70, 5, 251, 503, 7, 2, 205},  // 360 x 0.7 is cut in double precision
    };
    for (const auto& c : cases) {
        const auto outcome = CmainProccess::outcomeOf(c.score, c.level);
        EXPECT_EQ(outcome.gold, c.gold) << c.score << " at " << c.level;
        EXPECT_EQ(outcome.exp, c.exp) << c.score << " at " << c.level;
        EXPECT_EQ(outcome.value, c.value) << c.score;
        EXPECT_EQ(outcome.grade, c.grade) << c.score;
        EXPECT_EQ(outcome.reaction, c.reaction) << c.score;
    }
}

TEST(CoordinationWindows, TheTimeLimitGrowsWithTheTargetsAndAShortThemeStillGetsOne) {
    // The bar divides by the limit, so a theme of fewer than three pieces must not leave it at zero.
    const std::pair<int, float> cases[] = {{0, 30}, {2, 30}, {3, 30}, {4, 35}, {5, 40}};
    for (const auto& [targets, limit] : cases) EXPECT_EQ(CgameWindow::limitFor(targets), limit) << targets;
}

TEST(CoordinationWindows, TabsFollowTheCategoriesWithAOnePieceFirst) {
    using V = std::vector<int>;
    EXPECT_EQ(CgameWindow::tabOrder({SmainVars::kShoes, SmainVars::kTop, SmainVars::kBottom}), (V{0, 1, 2}));
    EXPECT_EQ(CgameWindow::tabOrder({SmainVars::kAccessory, SmainVars::kOnePiece, SmainVars::kShoes}), (V{4, 2, 3}));
    EXPECT_EQ(CgameWindow::tabOrder({}), V{});
    // Each tab keeps the caption of its own category.
    const std::pair<int, int> captions[] = {{SmainVars::kTop, 1},
                                            {SmainVars::kBottom, 2},
                                            {SmainVars::kOnePiece, 3},
                                            {SmainVars::kShoes, 4},
                                            {SmainVars::kAccessory, 5}};
    for (const auto& [category, picture] : captions) EXPECT_EQ(CgameWindow::tabPictureOf(category), picture);
}

TEST(CoordinationWindows, TheLevelStepsShowTheLevelInRowsOfFiveAndCutTheLastByTheExp) {
    struct Case {
        int level, exp, steps, firstLabel;
        float share;
    };
    const Case cases[] = {
        {1, 0, 1, 1, 0.0f},  {3, 12, 3, 1, 0.5f},                                  // 12 of the 24 that fill level 3
        {5, 39, 5, 1, 1.0f}, {6, 10, 1, 6, 10.0f / 47.0f}, {10, 100, 5, 6, 1.0f},  // never more than full
    };
    for (const auto& c : cases) {
        EXPECT_EQ(coordination::shownSteps(c.level), c.steps) << c.level;
        EXPECT_EQ(coordination::stepLabelBase(c.level), c.firstLabel) << c.level;
        EXPECT_FLOAT_EQ(coordination::stepFillShare(c.level, c.exp), c.share) << c.level;
    }
}

TEST(CoordinationWindows, AGarmentFollowsThePoseOfItsPartOfTheBody) {
    // Hip garments by hip pose, chest garments by chest pose (their codes run 3, 1, 5), others have one picture.
    struct Case {
        int subtype, chest, hip, code;
    };
    const Case cases[] = {{2, 0, 0, 2}, {2, 2, 1, 4}, {2, 0, 2, 6}, {1, 0, 2, 3},
                          {1, 1, 0, 1}, {1, 2, 2, 5}, {0, 2, 2, 0}, {3, 1, 1, 0}};
    for (const auto& c : cases) EXPECT_EQ(Cmaneq::clothCode(c.subtype, c.chest, c.hip), c.code) << c.subtype;
    // A man has no third pose: that body part is left out.
    EXPECT_EQ(Cmaneq::bodyPicture(1, 1, 2), "");
    EXPECT_EQ(Cmaneq::bodyPicture(1, 2, 1), "M_m_hip_1_b");
    EXPECT_EQ(Cmaneq::bodyPicture(0, 1, 2), "M_chest_0_c");
}

}  // namespace
