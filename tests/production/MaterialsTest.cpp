// Materials: catalogue lookups, inventory changes, the level-up choice, the drop bands and pools, and the daily
// gift.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "ProductionTestSupport.h"
#include "ResourcePaths.h"
#include "app/WZUserData.h"
#include "production/CMtrlDropTable.h"
#include "production/CmtrlItem.h"
#include "production/CmyMtrlInven.h"
#include "support/Picture.h"

namespace {

using prodtest::licence;
using prodtest::ProductionTest;
using tabletest::Row;

// The extra pairs are appended behind the four standard ones and replace none of them. The picture
// name follows from the name: "kain" gives "mtrl_kain".
Row material(int code, const char* name, const char* pb, Row more = {}) {
    Row row{{"m_cd", std::to_string(code)}, {"m_nm", name}, {"ImageName", std::string("mtrl_") + name}, {"pb", pb}};
    row.insert(row.end(), more.begin(), more.end());
    return row;
}

// Code and count travel as text in a two-element array, the form in which oneTimeInitWithData
// takes one material.
engine::RefPtr<engine::Array> pair(const char* code, const char* count) {
    auto out = engine::Array::create();
    out->addObject(engine::String::create(code));
    out->addObject(engine::String::create(count));
    return out;
}

using Materials = ProductionTest;

TEST_F(Materials, InventoryChanges) {
    CmyMtrlInven inventory;
    inventory.oneTimeInitWithData(pair("5", "3"));
    EXPECT_EQ(inventory.countOf(5), 3);
    inventory.oneTimeInitWithData(pair("5", "3"));  // a code already held gains exactly one
    EXPECT_EQ(inventory.countOf(5), 4);
    inventory.oneTimeInitWithData(pair("9", "1"));
    // Two entries, although five units are held by now: entries count different codes, not units.
    EXPECT_EQ(inventory.entryCount(), 2);

    EXPECT_FALSE(inventory.addMtrl(nullptr));
    EXPECT_FALSE(inventory.addMtrl(engine::make<SmyMtrl>()));  // code -1
    inventory.oneTimeInitWithData(engine::Array::create());    // an empty pair adds nothing
    EXPECT_EQ(inventory.entryCount(), 2);

    EXPECT_TRUE(inventory.delMtrl(9));  // the last unit takes the entry with it
    EXPECT_EQ(inventory.isExist(9), -1);
    EXPECT_EQ(inventory.entryCount(), 1);
    // Removing a material that is no longer held reports false and changes nothing.
    EXPECT_FALSE(inventory.delMtrl(9));
    EXPECT_TRUE(inventory.delMtrl(5));
    EXPECT_EQ(inventory.countOf(5), 3);
    // isExist gives a position, not a yes or no: 0 means found in first place and -1 means not
    // held. Testing it as a boolean would turn both answers round.
    EXPECT_EQ(inventory.isExist(5), 0);
}

TEST_F(Materials, OnlyOneLevelUpChoiceAtATime) {
    CmyMtrlInven inventory;
    EXPECT_TRUE(inventory.setLvLicense(12));
    // The refused call must also leave the first choice as it was; only killLicense makes room for
    // another.
    EXPECT_FALSE(inventory.setLvLicense(30));
    EXPECT_EQ(inventory.getLvLicense(), 12);
    inventory.killLicense();
    EXPECT_TRUE(inventory.setLvLicense(30));
    EXPECT_EQ(inventory.getLvLicense(), 30);
}

TEST_F(Materials, CatalogueAndPriceLookups) {
    // Code 2 is left out, so code 3 sits at index 2. A lookup by position instead of by m_cd would
    // give "renda" for 3.
    writeTable("MTRLData.plist", {material(0, "kosong", "0"), material(1, "benang", "0.5"), material(3, "kain", "0.4"),
                                  Row{{"m_cd", "4"}, {"m_nm", "renda"}, {"ImageName", "../../../x"}, {"pb", "0.4"}},
                                  Row{{"m_cd", "5"}, {"m_nm", "pita"}, {"ImageName", "/etc/x"}, {"pb", "0.4"}}});
    writeTable("MtrlItemSprice.plist", {{{"level", "1"}, {"buyGold", "100"}, {"buyCash", "5"}},
                                        {{"level", "2"}, {"buyGold", "120"}, {"buyCash", "5"}}});
    loadTables();
    EXPECT_EQ(CmtrlItem::getName(3)->text(), "kain");
    EXPECT_EQ(CmtrlItem::getUrl(3)->text(), "mtrl_kain");
    EXPECT_EQ(CmtrlItem::getName(77), nullptr);
    // A picture name that would leave the material pictures' folder names no picture; the material stays.
    EXPECT_EQ(CmtrlItem::getName(4)->text(), "renda");
    // Material 4 leaves the folder by climbing up from it, material 5 by naming an absolute path;
    // both ways must end in null.
    EXPECT_EQ(CmtrlItem::getImageName(4), nullptr);
    EXPECT_EQ(CmtrlItem::getUrl(5), nullptr);
    // Prices are looked up by level, not by material code. A level with no row, such as 61, gives
    // null.
    EXPECT_EQ(CmtrlItem::getGold(2)->text(), "120");
    EXPECT_EQ(CmtrlItem::getCash(1)->text(), "5");
    EXPECT_EQ(CmtrlItem::getGold(61), nullptr);
}

TEST_F(Materials, MissingOrEmptyMaterialTablesFindNothingAndAGiftHandsOutNothing) {
    // The first pass has no material tables at all, the second has tables without rows; both must
    // behave alike.
    for (bool write : {false, true}) {
        if (write) {
            writeTable("MTRLData.plist", {});
            writeTable("MtrlItemSprice.plist", {});
        }
        loadTables();
        EXPECT_EQ(CmtrlItem::getName(1), nullptr);
        EXPECT_EQ(CmtrlItem::getImageName(1), nullptr);
        EXPECT_EQ(CmtrlItem::getGold(1), nullptr);
        EXPECT_EQ(CmtrlItem::getCash(1), nullptr);
        // With no row to draw from, the draws answer 0, so a caller must not take that for a
        // material won.
        EXPECT_EQ(CmtrlItem::getRandomVaildMtrl(), 0);
        EXPECT_EQ(CmtrlItem::getRandomVaildMtrlByGold(), 0);
        CmyMtrlInven inventory;
        inventory.oneTimeInitWithData(nullptr);
        inventory.giveFreeMtrlPrcWithCount(7, -1, 1);  // six draws, valid and invalid, from no rows
        EXPECT_EQ(inventory.freeMtrls()->count(), 0u) << (write ? "empty tables" : "no tables");
        EXPECT_EQ(inventory.entryCount(), 0);
        CMtrlDropTable drops;
        drops.setDrawnKind(DropPool::Any);  // a drop from the whole catalogue, which has no row
        // A drop never passes that 0 on: it turns an empty catalogue into the fallback code.
        EXPECT_EQ(drops.getRandomMtrlCD(), CMtrlDropTable::kFallbackCode);
    }
}

TEST_F(Materials, ValidDrawSkipsUndrawableRowsAndFallsBackToTheLastRow) {
    writeTable("MTRLData.plist",
               {material(0, "kosong", "0"), material(1, "benang", "0.9", {{"m_type", "4"}}), material(2, "kain", "0")});
    loadTables();
    // Material 1 is ruled out by its m_type in spite of its 0.9, and the other two have a pb of 0.
    // Material 2 comes back only because it is the last row. The draw is random, hence the
    // repeats.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(CmtrlItem::getRandomVaildMtrl(), 2);

    writeTable("MTRLData.plist", {material(0, "kosong", "0"), material(1, "benang", "0.9")});
    loadTables();
    // Material 1 is now both the only drawable row and the last one, so a hit and a fallback give
    // the same answer.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(CmtrlItem::getRandomVaildMtrl(), 1);  // 0.81 at most
}

TEST_F(Materials, BandsFollowThePlayerLevel) {
    struct Case {
        int level, band, any, own;
    };
    // These values fit a band of (level - 1) / 5 in whole numbers, held between 0 and 10: level 26
    // gives 5, and level 60 would give 11 but stays at 10. The share of Any is ten times the band,
    // and OwnLicences gets 60 percent of the rest, so band 1 splits into 10, 54 and 36.
    const Case cases[] = {{0, 0, 0, 60},   {1, 0, 0, 60},  {5, 0, 0, 60},    {6, 1, 10, 54},
                          {26, 5, 50, 30}, {50, 9, 90, 6}, {51, 10, 100, 0}, {60, 10, 100, 0}};
    CMtrlDropTable drops;
    for (const Case& c : cases) {
        EXPECT_EQ(CMtrlDropTable::bandOfLevel(c.level), c.band) << c.level;
        std::map<int, int> kinds;
        // A band is a list of kinds, one entry per percent, so counting the entries gives the
        // chances directly. A kind that does not occur reads as 0 from the map.
        for (int kind : drops.band(c.band)) ++kinds[kind];
        EXPECT_EQ(kinds[DropPool::Any], c.any) << c.level;
        EXPECT_EQ(kinds[DropPool::OwnLicences], c.own) << c.level;
        EXPECT_EQ(kinds[DropPool::TopLicences], 100 - c.any - c.own) << c.level;
    }
    WZUserData::sharedWZUserData()->setServerLevel(55);
    // Random draws can be checked for certain at both ends: at level 55 the band holds nothing but
    // Any, and at level 1 it holds none. The level is read at the time of the draw.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(drops.shakeMtrlRandom(), DropPool::Any);
    WZUserData::sharedWZUserData()->setServerLevel(1);
    for (int i = 0; i < 50; ++i) EXPECT_NE(drops.shakeMtrlRandom(), DropPool::Any);
}

TEST_F(Materials, PoolsComeFromOwnRecipesAndEmptyPoolsGiveMaterialOne) {
    useLicences({
        licence(0, 1, 3, {{"mtrl", "5^11,12,13"}}),
        licence(1, 1, 9, {{"mtrl", "5^13,14,15"}}),
        licence(2, 1, 9, {{"mtrl", "5^90,91,92"}, {"lcType", "1"}}),  // IT recipes give nothing
        licence(3, 1, 9, {{"mtrl", "51,52"}}),                        // no piece after "^"
        licence(4, 1, 9, {{"mtrl", "7"}}),
    });
    // All five licences are owned, so whatever is missing from the pool was left out because of
    // its recipe or type.
    GameSceneLicenses::setOwnLicenseList({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    CMtrlDropTable drops;
    drops.rebuildPools(GameSceneLicenses::getMyOwnLicense());
    // Material 13 is in both usable recipes but enters the pool once, so six codes become five.
    EXPECT_EQ(drops.ownPool(), (std::vector<int>{11, 12, 13, 14, 15}));
    EXPECT_EQ(drops.topPool().size(), 5u);

    // Rebuilding from an empty list must also clear the pools filled above, or the old materials
    // would still drop.
    drops.rebuildPools(engine::Array::create());
    // The bare 7 is tried next to the two named kinds and must end in the same fallback.
    for (int kind : {DropPool::OwnLicences, DropPool::TopLicences, 7}) {
        drops.setDrawnKind(kind);
        EXPECT_EQ(drops.getRandomMtrlCD(), CMtrlDropTable::kFallbackCode) << kind;
    }
    // Pool 0 with no material table at all.
    drops.setDrawnKind(DropPool::Any);
    EXPECT_EQ(drops.getRandomMtrlCD(), CMtrlDropTable::kFallbackCode);
}

TEST_F(Materials, TopLicenceMaterialsComeFromTheSevenHighestOwnedLicences) {
    // Licence i needs level i + 1 and the materials 10i, 10i + 1, 10i + 2; the player owns all nine.
    std::vector<Row> rows;
    std::vector<std::pair<int, int>> owned;
    for (int i = 0; i < 9; ++i) {
        const std::string codes =
            std::to_string(10 * i) + "," + std::to_string(10 * i + 1) + "," + std::to_string(10 * i + 2);
        rows.push_back(licence(i, 1, i + 1, {{"mtrl", "5^" + codes}}));
        // Every licence is owned at level 1, so the order of the top pool can only come from the
        // level each licence needs.
        owned.push_back({i, 1});
    }
    useLicences(rows);
    GameSceneLicenses::setOwnLicenseList(owned);
    CMtrlDropTable drops;
    drops.rebuildPools(GameSceneLicenses::getMyOwnLicense());
    // Nine licences with three materials each and no code in common make 27.
    EXPECT_EQ(drops.ownPool().size(), 27u);
    std::vector<int> top;
    // Licences 8 down to 2 give 21 codes, from 80, 81, 82 to 20, 21, 22. The whole vector is
    // compared, so the order counts as well.
    for (int i = 8; i >= 2; --i)
        for (int k = 0; k < 3; ++k) top.push_back(10 * i + k);
    EXPECT_EQ(drops.topPool(), top) << "highest level first, licences 0 and 1 left out";
}

TEST_F(Materials, EachDailyGiftHandsOutOnlyItsOwnMaterials) {
    // Material 7 is the only row that can be drawn and also the last one, so every random draw
    // gives 7 and the counts below are exact.
    writeTable("MTRLData.plist", {material(0, "kosong", "0"), material(7, "renda", "0.9")});
    loadTables();
    CmyMtrlInven inventory;
    inventory.oneTimeInitWithData(nullptr);

    // A gift hands out one material less than its day number. It only fills the list of free
    // materials; the inventory changes when addFreeMtrls is called.
    inventory.giveFreeMtrlPrcWithCount(4, -1, 0);  // day 4: three materials
    ASSERT_EQ(inventory.freeMtrls()->count(), 3u);
    inventory.addFreeMtrls();
    EXPECT_EQ(inventory.countOf(7), 3);

    inventory.giveFreeMtrlPrcWithCount(2, -1, 0);  // the next day: one, not four
    // The list has to start afresh with each gift. If the three from before stayed in it, they
    // would be added again and material 7 would end at 7 instead of 4.
    EXPECT_EQ(inventory.freeMtrls()->count(), 1u);
    inventory.addFreeMtrls();
    EXPECT_EQ(inventory.countOf(7), 4);

    inventory.giveFreeMtrlPrcWithCount(1, -1, 0);  // day 1 hands out nothing and records the day
    EXPECT_EQ(inventory.freeMtrls()->count(), 0u);
    ASSERT_TRUE(state().getM_getFreeItemString());
    // The record starts with the combo count and a slash. Two characters are enough only while
    // that count has one digit.
    EXPECT_EQ(state().getM_getFreeItemString()->text().substr(0, 2),
              std::to_string(state().getM_nDailyBonusCombo()) + "/");
}

}  // namespace

namespace {

// A button of the sewing materials is a round button with its holes and thread, and nothing across it: a white
// stroke over it, or one that runs out past its rim, reads as a "no" sign.
TEST(MaterialPictures, AButtonIsDrawnWithNothingAcrossItOrPastItsRim) {
    for (const char* name : {"mtrl_03", "mtrl_06"}) {  // "Kancing toska", "Manik-manik cokelat"
        SCOPED_TRACE(name);
        const auto picture = journey::Picture::read(std::filesystem::path(resource_paths::kPackageResources) / "Mtrl" /
                                                    (std::string(name) + ".png"));
        // The button's rim, in its 100-unit box: a circle of 40 round (50, 52), its line 3 wide.
        const float unit = float(picture.width()) / 100, rim = 43 * unit;
        int white = 0, outside = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const auto pixel = picture.pixel(x, y);
                // Only fully transparent pixels are skipped, so even a faint trace beyond the rim
                // counts as outside.
                if (pixel.a == 0) continue;
                // The half pixel measures from the pixel's centre instead of its corner, which
                // keeps the test even on all sides of the circle.
                if (std::hypot(x + 0.5f - 50 * unit, y + 0.5f - 52 * unit) > rim) ++outside;
                // White has to be nearly opaque and bright in all three channels, so pale or
                // half-transparent edge pixels do not count.
                if (pixel.a > 200 && pixel.r > 230 && pixel.g > 230 && pixel.b > 230) ++white;
            }
        EXPECT_EQ(outside, 0) << "pixels drawn past the rim";
        EXPECT_EQ(white, 0) << "white pixels over the button";
    }
}

}  // namespace
