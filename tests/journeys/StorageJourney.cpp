// A data folder that cannot take what the game writes, met at the start: the window says so over the title, and
// once the folder can be written again and the window is closed the game goes on into the shop with nothing lost.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <string>

#include "support/GameServer.h"
#include "support/Player.h"

namespace {

namespace fs = std::filesystem;
using journey::GameServer;
using journey::Player;

constexpr const char* kCannotWrite = "Penyimpanan tidak dapat ditulis. Periksa penyimpanan lalu coba lagi";

// The folder seen through a read-only bind of itself for as long as this lives: every write in it fails as on a
// read-only disk, even for a process that may write anywhere.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : m_folder(std::move(folder)) {
        m_bound = ::mount(m_folder.c_str(), m_folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
        m_readOnly =
            m_bound && ::mount(nullptr, m_folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() { release(); }
    bool readOnly() const { return m_readOnly; }
    void release() {
        if (m_bound) ::umount2(m_folder.c_str(), MNT_DETACH);
        m_bound = m_readOnly = false;
    }

private:
    fs::path m_folder;
    bool m_bound = false, m_readOnly = false;
};

TEST(StorageJourney, AFolderThatCannotBeWrittenIsSaidInTheWindowAndTheGameGoesOnOnceItCan) {
    if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    GameServer server;
    server.setOption("account start", "established");
    Player player(server, {.shop = journey::Shop::Established});
    const fs::path files = player.dataFolder() / "files";
    ReadOnlyFolder folder(files);
    if (!folder.readOnly()) GTEST_SKIP() << "this machine binds no folder read-only for the test";

    player.expect(kCannotWrite);
    player.wait(5);
    EXPECT_TRUE(player.sees(kCannotWrite)) << "the window stays until it is closed";

    folder.release();
    player.tap("Konfirmasi");
    player.wait(1);
    EXPECT_FALSE(player.sees(kCannotWrite));
    // Whatever the start-up could not do meanwhile it does again, and the shop is reached with no other window.
    EXPECT_FALSE(player.sees("Penyambungan network tidak lancar"));
    for (int second = 0; second < 60 && !player.sees(journey::kOrderButton); ++second) player.wait(1);
    std::string screen;
    for (const auto& item : player.list()) screen += item.text + "\n";
    ASSERT_TRUE(player.sees(journey::kOrderButton)) << "the shop is not reached; the screen:\n" << screen;
    player.restartGame();
    player.expect(journey::kOrderButton);  // the shop, ready to play
    EXPECT_TRUE(fs::exists(files / "UserDefault.xml")) << "the settings held meanwhile were written";
    player.finish();
}

// With its own servers, whose store lives in the data folder too, the game says the same when the store cannot
// be written, and nothing it sent meanwhile is half kept.
TEST(StorageJourney, ItsOwnServersStoreThatCannotBeWrittenIsSaidInTheWindowToo) {
    if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    Player player({.shop = journey::Shop::Established});
    player.expect(journey::kOrderButton);
    ReadOnlyFolder folder(player.dataFolder() / "server");  // the store alone: the game's own files stay writable
    if (!folder.readOnly()) GTEST_SKIP() << "this machine binds no folder read-only for the test";

    // Back from the background, the game tells its server, which cannot write that down.
    player.background();
    player.wait(1);
    player.foreground();
    player.expect(kCannotWrite);
    EXPECT_TRUE(player.isRunning());

    folder.release();
    player.tap("Konfirmasi");
    player.restartGame();
    for (int second = 0; second < 60 && !player.sees(journey::kOrderButton); ++second) player.wait(1);
    EXPECT_TRUE(player.sees(journey::kOrderButton)) << "the account's shop is there again";
    player.finish();
}

}  // namespace
