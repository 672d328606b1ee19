// Shared set-up of the shop-scene tests: a simulated clock, a fresh player state, private folders, and a shop
// scene built as the title scene builds it (a plain layer, the map layer and the shop layer on a running scene).
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "app/PivGameData.h"
#include "app/WZUserData.h"
#include "engine/Engine.h"
#include "net/PVCurl.h"
#include "shopscene/GameScene.h"
#include "ui/popups/PopupManager.h"

namespace shoptest {

// 1 March 2026, 12:00:00 UTC, in epoch seconds.
inline constexpr double kWallStart = 1'772'366'400;

class ShopSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useSimulatedClock(kWallStart);
        engine::Director::shared().reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "glimora-shop-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern + "/";
        auto& files = engine::FileUtils::shared();
        files.setWritablePath(m_folder);
        files.setResourceRoot(m_folder + "data/");
        files.setCachePath(m_folder + "cache/");
        engine::UserDefault::shared().reload();
        PivGameData::removesharedData();
        WZUserData::sharedWZUserData()->setServerLevel(10);
        PopupManager::sharedManager()->removeAllPopupWindow();
    }
    void TearDown() override {
        m_root = nullptr;
        m_shop = nullptr;
        PopupManager::sharedManager()->removeAllPopupWindow();
        engine::Director::shared().reset();
        PivGameData::removesharedData();
        // The requests the shop sent have no server here. Their worker may be waiting out a retry gap on the
        // simulated clock, so the clock runs on until the worker has stopped; it must not outlive the clock.
        std::atomic<bool> stopped{false};
        std::thread ticker([&stopped] {
            while (!stopped) {
                engine::advanceSimulatedTime(10);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        PVCurl::sharedPVCurl()->kill();
        stopped = true;
        ticker.join();
        engine::Clock::useRealClock();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // The shop as the title scene enters it: game state 0, popup state 1.
    GameScene& enterShop() {
        m_root = GameScene::scene();
        m_root->addChild(engine::Layer::create().get(), 0, SceneTag::PlainLayer);
        m_map = engine::Layer::create();
        m_root->addChild(m_map.get(), 1, SceneTag::MapLayer);
        m_shop = GameScene::node();
        EXPECT_TRUE(m_shop);
        m_root->addChild(m_shop.get(), 3, SceneTag::ShopScene);
        m_shop->initVariable();
        engine::Director::shared().runWithScene(m_root.get());
        return *m_shop;
    }

    static engine::RefPtr<engine::Dictionary> record(std::initializer_list<std::pair<const char*, const char*>> pairs) {
        auto result = engine::Dictionary::create();
        for (const auto& [key, value] : pairs) result->setString(value, key);
        return result;
    }

    std::string m_folder;
    engine::RefPtr<engine::Scene> m_root;
    engine::RefPtr<engine::Layer> m_map;
    engine::RefPtr<GameScene> m_shop;
};

}  // namespace shoptest
