// Small data tables written into the resource folder and loaded through the data-table manager, as a patch run
// would load them, for the tests of the catalogue and model code.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "../app/AppTestSupport.h"
#include "app/PivPlistManager.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"

namespace tabletest {

// One record: keys and text values in file order.
using Row = std::vector<std::pair<std::string, std::string>>;

inline std::string plistOf(const std::vector<Row>& rows) {
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><array>)";
    for (const Row& row : rows) {
        xml += "<dict>";
        for (const auto& [key, value] : row) xml += "<key>" + key + "</key><string>" + value + "</string>";
        xml += "</dict>";
    }
    return xml + "</array></plist>";
}

// A running scene, kept in `holder`, with an (empty) shop layer in it, as the game has while the shop is up.
inline GameScene* addShopSceneTo(engine::RefPtr<engine::Scene>& holder) {
    holder = engine::Scene::create();
    engine::Director::shared().runWithScene(holder.get());
    auto shop = engine::make<GameScene>();
    holder->addChild(shop.get(), 0, SceneTag::ShopScene);
    return shop.get();
}

class TableTest : public apptest::FrameTest {
protected:
    void TearDown() override {
        cPivPlistManager::GetInstance().init();
        apptest::FrameTest::TearDown();
    }
    // Writes "Plist/<name>" under the resource root; call loadTables() after the last one.
    void writeTable(const std::string& name, const std::vector<Row>& rows) {
        apptest::writeFile(resourceRoot() + "Plist/" + name, plistOf(rows));
    }
    static void loadTables() { cPivPlistManager::GetInstance().loadAllPlistFiles(); }
    GameScene* addShopScene() { return addShopSceneTo(m_scene); }

private:
    engine::RefPtr<engine::Scene> m_scene;
};

}  // namespace tabletest
