// A data folder that is full or cannot be written: the window says which, over whatever runs, and the settings
// that could not be written are kept and written once there is room.
#include <cstdio>
#include <optional>
#include <string>

#include "ScenesTestSupport.h"
#include "app/StorageNotice.h"

namespace scenestest {
namespace {

class StorageFaults : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        m_disk.emplace(writable(), 64);
        if (!m_disk->mounted()) GTEST_SKIP() << "this machine mounts no disk for the test";
        StorageNotice::listen();  // as the game does at launch
        engine::Director::shared().runWithScene(engine::Scene::create().get());
        engine::UserDefault::shared().reload();
        runFrames(1);
    }
    void TearDown() override {
        SceneTest::TearDown();
        engine::UserDefault::shared().reload();
    }
    // Fills the disk to the last byte.
    void fill() {
        std::FILE* file = std::fopen((writable() / "filler").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        const std::string block(4096, 'f');
        while (std::fwrite(block.data(), 1, block.size(), file) == block.size() && std::fflush(file) == 0) {
        }
        std::fclose(file);
    }
    std::string shownMessage() {
        StorageNotice* notice = StorageNotice::shown();
        return notice ? notice->popup().message()->getString() : "(no notice)";
    }
    void close() {
        ASSERT_NE(StorageNotice::shown(), nullptr);
        tap(centreOf(StorageNotice::shown()->popup().confirmButton()));
        runFrames(1);
        EXPECT_EQ(StorageNotice::shown(), nullptr);
    }
    // What the settings file on the disk holds for the key, read afresh.
    std::string storedValue(const std::string& key) {
        engine::UserDefault::shared().reload();
        return engine::UserDefault::shared().getStringForKey(key, "(none)");
    }

    std::optional<SmallDisk> m_disk;
};

TEST_F(StorageFaults, TheWindowSaysFullOrUnwritableAndTheSettingsAreWrittenOnceThereIsRoom) {
    auto& settings = engine::UserDefault::shared();
    settings.setStringForKey("before", "kept");
    fill();
    settings.setStringForKey("OPTION_BGM", "false");
    settings.flush();
    runFrames(1);
    EXPECT_EQ(shownMessage(), "Ruang penyimpanan penuh. Kosongkan sebagian lalu coba lagi");
    EXPECT_EQ(settings.getStringForKey("OPTION_BGM"), "false") << "the change stays in the game";

    // Room is made and the window closed: the next flush writes what was held.
    fs::remove(writable() / "filler");
    close();
    settings.flush();
    EXPECT_EQ(storedValue("OPTION_BGM"), "false");
    EXPECT_EQ(storedValue("before"), "kept");

    // A folder that can no longer be written says so, and the game keeps the value.
    ASSERT_TRUE(m_disk->makeReadOnly());
    settings.setStringForKey("OPTION_SOUND_EFFECT", "false");
    runFrames(1);
    EXPECT_EQ(shownMessage(), "Penyimpanan tidak dapat ditulis. Periksa penyimpanan lalu coba lagi");
    EXPECT_EQ(settings.getStringForKey("OPTION_SOUND_EFFECT"), "false");
    close();
}

}  // namespace
}  // namespace scenestest
