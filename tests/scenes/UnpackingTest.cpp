// The first-run copy of the package: which entries land where, what the count and the percentage say, the marker,
// and what a damaged package leaves behind.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "ScenesTestSupport.h"
#include "app/StorageNotice.h"
#include "app/logo/GameLogoScene.h"
#include "app/logo/UnzipApkScene.h"
#include "app/logo/UnzipUtil.h"
#include "app/title/MenuScene.h"

namespace scenestest {
namespace {

// Waits for the extractor's result, as its owner's 0.25 s poll would see it. The copy runs on a thread of its own
// in real time, so the wait is bounded by the clock on the wall, with room for a fully loaded machine, not by a count
// of frames that a fast main loop runs through before the thread has been given any time.
int finish(UnzipUtil& unzip) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (unzip.getState() == UnzipUtil::Working && std::chrono::steady_clock::now() < deadline) {
        engine::Director::shared().mainLoop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return unzip.getState();
}

class Unpacking : public ServerSceneTest {
protected:
    void SetUp() override {
        ServerSceneTest::SetUp();
        setClientInfo({{4, "0"}});  // without the app's Java part the client version reads as 0
    }

    // The title scene that took over runs its start-up to the end, so that no request is left on its way when the
    // test ends.
    bool titleSettles() {
        return runUntil([&] {
            auto* title = runningScene() ? dynamic_cast<MenuScene*>(runningScene()->getChildByTag(MenuScene::kLayerTag))
                                         : nullptr;
            return title && title->getCurrentState() == MenuScene::eMENU_UI_PATCH_COMPLETE;
        });
    }
    fs::path package() const { return root() / "package.apk"; }
    UnzipApkScene* runUnpacking() {
        engine::FileUtils::shared().setPackagePath(package().string());
        engine::Director::shared().runWithScene(UnzipApkScene::scene().get());
        runFrames(1);
        return dynamic_cast<UnzipApkScene*>(runningScene()->getChildren().front().get());
    }
    bool titleRuns() { return runningScene() && runningScene()->getChildByTag(MenuScene::kLayerTag); }

    std::optional<SmallDisk> m_disk;  // outlives the scenes, which the tear-down ends

    // Starts the copy of `package()` as the unpacking scene does.
    engine::RefPtr<UnzipUtil> startCopy() {
        auto unzip = engine::make<UnzipUtil>();
        const std::vector<std::string> filters{"assets/Resources/"};
        unzip->setRemoveString("assets/Resources/");
        EXPECT_TRUE(unzip->unzip(package().c_str(), "data", &filters));
        return unzip;
    }
};

TEST_F(Unpacking, SelectedEntriesLandBelowTheResourceRootAndNothingClimbsOut) {
    writeZip(package(), {
                            {"META-INF/MANIFEST.MF", "manifest"},  // outside the filter, and first
                            {"assets/Resources/Plist/x.plist", "<plist/>"},
                            {"assets/Resources/empty.txt", ""},
                            {"assets/Resources/a/assets/Resources/b.txt", "twice"},
                            {"assets/Resources/../../escaped.txt", "out"},
                            {"assets/Resources/Plist/../../../escaped-too.txt", "out"},
                            {"/assets/Resources/abs.txt", "absolute"},
                            {"classes.dex", "code"},
                        });
    auto unzip = startCopy();
    ASSERT_EQ(finish(*unzip), UnzipUtil::Complete);

    EXPECT_EQ(filesBelow(writable()),
              (std::vector<std::string>{"data/Plist/x.plist", "data/a/b.txt", "data/abs.txt", "data/empty.txt"}));
    EXPECT_EQ(readFile(resources() / "Plist/x.plist"), "<plist/>");
    EXPECT_EQ(readFile(resources() / "a/b.txt"), "twice") << "every occurrence of the remove text is cut";
    for (const auto& file : filesBelow(root())) EXPECT_EQ(file.find("escaped"), std::string::npos) << file;
    EXPECT_EQ(readFile(resources() / "abs.txt"), "absolute") << "an absolute name stays below the folder";
    EXPECT_EQ(unzip->getMaxCount(), 4) << "entries that climb out are not counted either";
    EXPECT_EQ(unzip->getCount(), 4);
}

TEST_F(Unpacking, TheSceneCountsUpToAHundredWritesTheMarkerAndHandsOverToTheTitle) {
    std::vector<ZipEntry> entries;
    for (int i = 0; i < 40; ++i)
        entries.push_back({"assets/Resources/Images/p" + std::to_string(i), std::string(4000, 'x')});
    writeZip(package(), entries);
    engine::FileUtils::shared().setPackagePath(package().string());

    engine::Director::shared().runWithScene(UnzipApkScene::scene().get());
    runFrames(1);
    auto* layer = dynamic_cast<UnzipApkScene*>(runningScene()->getChildren().front().get());
    ASSERT_NE(layer, nullptr);
    engine::RefPtr<UnzipApkScene> held(layer);
    std::vector<int> seen;
    ASSERT_TRUE(runUntil([&] {
        if (held->percentLabel()) seen.push_back(std::atoi(held->percentLabel()->getString().c_str()));
        return runningScene() && runningScene()->getChildByTag(MenuScene::kLayerTag);
    }));
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(std::ranges::is_sorted(seen)) << "the percentage never goes back";
    EXPECT_LE(seen.back(), 100);
    EXPECT_EQ(held->extractor()->getCount(), 40);
    EXPECT_EQ(held->extractor()->getMaxCount(), 40) << "so the last percentage is 100";
    EXPECT_TRUE(fs::exists(writable() / "1.0.0.dat"));
    EXPECT_EQ(filesBelow(resources() / "Images").size(), 40u);
    EXPECT_TRUE(titleSettles());
}

TEST_F(Unpacking, WithTheMarkerPresentTheTitleTakesOverAtOnceAndNothingIsCopied) {
    writeZip(package(), {{"assets/Resources/Plist/x.plist", "<plist/>"}});
    engine::FileUtils::shared().setPackagePath(package().string());
    writeFile(writable() / "1.0.0.dat", "");
    fs::create_directories(resources());  // as an earlier copy left it

    auto scene = UnzipApkScene::scene();
    auto* layer = dynamic_cast<UnzipApkScene*>(scene->getChildren().front().get());
    engine::Director::shared().runWithScene(scene.get());
    ASSERT_TRUE(runUntil([&] { return runningScene() && runningScene()->getChildByTag(MenuScene::kLayerTag); }, 10));
    EXPECT_EQ(layer->extractor(), nullptr);
    EXPECT_FALSE(fs::exists(resources() / "Plist/x.plist"));
    EXPECT_TRUE(titleSettles());
}

TEST_F(Unpacking, ADamagedEntryEndsTheCopyWithoutMarkerAndKeepsWhatWasWritten) {
    writeZip(package(),
             {{"assets/Resources/first.txt", "first", true}, {"assets/Resources/second.txt", "second entry", true}});
    // Spoil the stored bytes of the second entry, so that its CRC no longer matches.
    std::string bytes = readFile(package());
    const auto at = bytes.find("second entry");
    ASSERT_NE(at, std::string::npos);
    bytes[at] = 'S';
    writeFile(package(), bytes);

    auto unzip = startCopy();
    EXPECT_EQ(finish(*unzip), UnzipUtil::Error);
    EXPECT_EQ(readFile(resources() / "first.txt"), "first");
    EXPECT_EQ(unzip->getCount(), 1);

    // The scene on the same package stays, and the next launch copies again.
    engine::FileUtils::shared().setPackagePath(package().string());
    engine::Director::shared().runWithScene(UnzipApkScene::scene().get());
    runSeconds(2);
    EXPECT_EQ(runningScene()->getChildByTag(MenuScene::kLayerTag), nullptr);
    EXPECT_FALSE(fs::exists(writable() / "1.0.0.dat"));
}

TEST_F(Unpacking, ADiskTooSmallSaysSoAndClosingTheMessageCopiesAgain) {
    std::vector<ZipEntry> entries;
    for (int i = 0; i < 40; ++i)
        entries.push_back({"assets/Resources/Images/p" + std::to_string(i), std::string(4000, 'x')});
    writeZip(package(), entries);
    m_disk.emplace(writable(), 64);
    if (!m_disk->mounted()) GTEST_SKIP() << "this machine mounts no disk for the test";

    engine::RefPtr<UnzipApkScene> layer(runUnpacking());
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(runUntil([&] { return StorageNotice::shown(); })) << "stuck at " << layer->percentLabel()->getString();
    const StartPopup& popup = StorageNotice::shown()->popup();
    EXPECT_EQ(popup.message()->getString(), "Ruang penyimpanan penuh. Kosongkan sebagian lalu coba lagi");
    EXPECT_TRUE(popup.confirmButton()->isVisible());
    EXPECT_LT(std::atoi(layer->percentLabel()->getString().c_str()), 100);
    EXPECT_FALSE(fs::exists(writable() / "1.0.0.dat"));
    runSeconds(1);
    EXPECT_FALSE(titleRuns()) << "the message stays until it is closed";

    // Room is made, the message closed: the copy runs again to its end.
    ASSERT_TRUE(m_disk->grow(64 * 1024));
    tap(centreOf(popup.confirmButton()));
    EXPECT_EQ(StorageNotice::shown(), nullptr);
    ASSERT_TRUE(runUntil([&] { return titleRuns(); }));
    EXPECT_TRUE(fs::exists(writable() / "1.0.0.dat"));
    EXPECT_EQ(filesBelow(resources() / "Images").size(), 40u);
    EXPECT_EQ(readFile(resources() / "Images/p39"), std::string(4000, 'x'));
    EXPECT_TRUE(titleSettles());
}

TEST_F(Unpacking, AMissingPackageLeavesTheLabelAtZero) {
    engine::FileUtils::shared().setPackagePath((root() / "no-such.apk").string());
    engine::Director::shared().runWithScene(UnzipApkScene::scene().get());
    runSeconds(1);
    auto* layer = dynamic_cast<UnzipApkScene*>(runningScene()->getChildren().front().get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->percentLabel()->getString(), "0%");
    EXPECT_FALSE(fs::exists(writable() / "1.0.0.dat"));
}

TEST_F(Unpacking, TheLogoStaysTwoAndAHalfSecondsThenTheUnpackingSceneFollows) {
    writeFile(writable() / "1.0.0.dat", "");  // so that the unpacking scene hands over at once
    fs::create_directories(resources());
    engine::Director::shared().runWithScene(GameLogoScene::scene().get());
    runSeconds(2.4);
    EXPECT_NE(runningScene()->getChildByTag(GameLogoScene::kLayerTag), nullptr);
    runSeconds(0.2);
    EXPECT_EQ(runningScene()->getChildByTag(GameLogoScene::kLayerTag), nullptr);
    EXPECT_TRUE(titleSettles());
}

}  // namespace
}  // namespace scenestest
