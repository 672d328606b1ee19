// The mall background sheets that the package ships name a frame for every pavement tile and every building
// that the mall layouts lay, so that no cell of the street is left without its picture.
#include <gtest/gtest.h>

#include <ResourcePaths.h>

#include <fstream>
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

}  // namespace
