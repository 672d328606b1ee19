// The mall background sheets that the package ships name a frame for every pavement tile and every building
// that the mall layouts lay, so that no cell of the street is left without its picture.
#include <gtest/gtest.h>

#include <ResourcePaths.h>

#include <fstream>
#include <map>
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

// Where the sheet cuts a frame: its top in the picture, or -1 when the list has no such frame.
int frameTop(const std::string& frames, int number) {
    const std::string key = "<key>Furniture" + std::to_string(number) + ".png</key>";
    const std::size_t at = frames.find(key);
    if (at == std::string::npos) return -1;
    const std::size_t open = frames.find("<string>{{", at);
    const std::size_t comma = frames.find(',', open);
    return std::stoi(frames.substr(comma + 1));
}

// The full rows of the background art above the shop stand before shop fronts that hide the street behind them;
// the pieces elsewhere stand free on the pavement.
TEST(MallSheets, TheFullRowsOfTheArtStandBeforeShopFrontsAndNoOtherBuildingDoes) {
    for (int mallType : {mall::kMultiplex, mall::kLuxurymall}) {
        SCOPED_TRACE(mallType);
        const std::string frames = frameList(mallType);
        std::map<int, int> perRow;
        for (const mall::BuildingRow& row : mall::buildingLayout(mallType)) ++perRow[row.y];
        std::set<int> frontTops, otherTops;
        for (const mall::BuildingRow& row : mall::buildingLayout(mallType)) {
            if (row.ownShopOnly) continue;
            const bool artRow = row.y < 24 && perRow[row.y] >= CIsometricMap::kWidth - 1;
            (artRow ? frontTops : otherTops).insert(frameTop(frames, row.number));
        }
        ASSERT_EQ(frontTops.size(), 1u);
        EXPECT_FALSE(otherTops.contains(*frontTops.begin()));
    }
}

}  // namespace
