// The mall background sheets that the package ships name a frame for every pavement tile and every building
// that the mall layouts lay, so that no cell of the street is left without its picture.
#include <gtest/gtest.h>

#include <ResourcePaths.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "map/CTileMng.h"
#include "map/MallLayouts.h"

namespace {

std::string frameList(int mallType) {
    std::ifstream in(std::string(resource_paths::kPackageResources) + "/" + CTileMng::sheetPath(mallType, ".plist"));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(MallSheets, NameAFrameForEveryTileAndBuildingOfTheirMall) {
    for (int mallType = mall::kMultiplex; mallType <= mall::kNewYork; ++mallType) {
        const std::string frames = frameList(mallType);
        ASSERT_FALSE(frames.empty()) << CTileMng::sheetPath(mallType, ".plist");
        for (const mall::TileRow& row : mall::tileLayout(mallType)) {
            EXPECT_NE(frames.find("<key>Tile" + std::to_string(row.number) + ".png</key>"), std::string::npos)
                << "mall " << mallType << " tile " << row.number;
        }
        for (const mall::BuildingRow& row : mall::buildingLayout(mallType)) {
            EXPECT_NE(frames.find("<key>Furniture" + std::to_string(row.number) + ".png</key>"), std::string::npos)
                << "mall " << mallType << " building " << row.number;
        }
    }
}

// Where the sheet cuts a frame: its left, top, width and height in the picture; none when the list has no such frame.
std::optional<std::array<int, 4>> frameOf(const std::string& frames, int number) {
    const std::string key = "<key>Furniture" + std::to_string(number) + ".png</key>";
    const std::size_t at = frames.find(key);
    if (at == std::string::npos) return std::nullopt;
    std::array<int, 4> rect{};
    std::sscanf(frames.c_str() + frames.find("<string>{{", at), "<string>{{%d,%d},{%d,%d}}", &rect[0], &rect[1],
                &rect[2], &rect[3]);
    return rect;
}

// The full rows of the background art above the shop stand before shop fronts that hide the street behind them;
// the pieces elsewhere stand free on the pavement. Where a row leaves a cell open in sight, the fronts on either
// side of it reach half a cell over it (their frames twice as wide), and pave the street seen through the opening.
// The back row rises a storey higher (its frames taller, on a row of the sheet of their own), up to where the view
// can be dragged, and so does the Luxurymall's front at (0, 8) before its open corner cell (0, 4).
TEST(MallSheets, TheFullRowsOfTheArtStandBeforeShopFrontsAndNoOtherBuildingDoes) {
    for (int mallType : {mall::kMultiplex, mall::kLuxurymall}) {
        SCOPED_TRACE(mallType);
        const std::string frames = frameList(mallType);
        std::map<int, std::map<int, int>> perRow;  // row, column: number
        for (const mall::BuildingRow& row : mall::buildingLayout(mallType))
            if (!row.ownShopOnly) perRow[row.y][row.x] = row.number;
        std::set<int> frontTops, otherTops, besideTheGap;
        for (const auto& [y, row] : perRow) {
            if (y >= 24 || int(row.size()) != CIsometricMap::kWidth - 1) continue;
            // The open cell of a row of the art, which the Multiplex's last row leaves at (8, 22).
            int open = 0;
            while (row.contains(open)) ++open;
            if (mallType != mall::kMultiplex) continue;  // the Luxurymall's (0, 4), at the corner, has one side
            EXPECT_EQ(std::pair(open, y), std::pair(8, 22));
            for (int side : {open - 1, open + 1}) {
                const auto frame = frameOf(frames, row.at(side));
                ASSERT_TRUE(frame) << row.at(side);
                EXPECT_EQ((*frame)[2], 2 * (*frameOf(frames, row.at(open == 0 ? 1 : 0)))[2]) << row.at(side);
                besideTheGap.insert(row.at(side));
            }
        }
        std::set<int> tallTops, frontHeights, tallHeights;
        for (const mall::BuildingRow& row : mall::buildingLayout(mallType)) {
            if (row.ownShopOnly || besideTheGap.contains(row.number)) continue;
            const bool artRow = row.y < 24 && int(perRow[row.y].size()) >= CIsometricMap::kWidth - 1;
            const bool tall =
                artRow && (row.y == 0 || (mallType == mall::kLuxurymall && MapCell{row.x, row.y} == MapCell{0, 8}));
            const auto frame = *frameOf(frames, row.number);
            (tall ? tallTops : artRow ? frontTops : otherTops).insert(frame[1]);
            if (artRow) (tall ? tallHeights : frontHeights).insert(frame[3]);
        }
        EXPECT_EQ(besideTheGap.size(), mallType == mall::kMultiplex ? 2u : 0u);
        ASSERT_EQ(frontTops.size(), 1u);
        ASSERT_EQ(tallTops.size(), 1u);
        EXPECT_FALSE(otherTops.contains(*frontTops.begin()));
        EXPECT_FALSE(otherTops.contains(*tallTops.begin()));
        ASSERT_EQ(frontHeights.size(), 1u);
        ASSERT_EQ(tallHeights.size(), 1u);
        EXPECT_GT(*tallHeights.begin(), *frontHeights.begin());
    }
}

}  // namespace
