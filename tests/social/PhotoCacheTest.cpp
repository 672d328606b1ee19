// The member photo cache against the local content server: one download per member, the picture filling every
// sprite that waits for it, the file kept for later, and addresses of other schemes refused.
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "../net/NetTestSupport.h"
#include "engine/Engine.h"
#include "server/LocalServer.h"
#include "social/UserPhotoManager.h"
#include "social/cFriendManager.h"
#include "support/OffscreenDirector.h"

namespace {

// Drives the member photo manager with pictures written to a folder that the local content server
// serves. A test registers a member's address with the friend manager, asks the photo manager for
// a sprite of a given size, then runs frames until the download has ended and the sprite has left
// its placeholder. The results are read from the sprite, the cache folder on disk, the texture
// cache and the number of requests the server recorded. The managers and the texture cache are
// shared by the whole process, so each test starts with a released photo manager and ends by
// emptying both.
class PhotoCache : public nettest::ServerTest {
protected:
    void SetUp() override {
        // The context comes first because the sprites under test carry textures; without one the
        // test stops here.
        ASSERT_TRUE(testsupport::openOffscreenGL());
        ServerTest::SetUp();
        engine::FileUtils::shared().setResourceRoot(m_folder.dir() + "data/");
        // The resource root now points into the test's folder, so the placeholder pictures have to
        // be created there, at the same relative paths the last test looks for.
        for (const char* placeholder :
             {"Image_UI_main/phone/pic_empty.png", "Image_UI_friend/Image_UI_friend_sub/thumbnail_empty_90.png",
              "Image_UI_friend/Image_UI_friend_sub/top_info_pic_dummy.png"})
            writePicture(m_folder.dir() + "data/" + placeholder, 45);
        UserPhotoManager::releaseManager();
    }
    // Background work ends before the manager it reports to is released, and the server goes last
    // because a download may still be talking to it. The wait is an EXPECT, so a failure there
    // does not skip the cleanup below.
    void TearDown() override {
        EXPECT_TRUE(engine::WorkTracker::shared().waitUntilIdle(20));
        UserPhotoManager::releaseManager();
        engine::TextureCache::shared().removeAllTextures();
        ServerTest::TearDown();
    }
    // A fatal assertion needs a function returning void, which is why servePicture leaves the
    // writing to this one. A failure returns from here only; the caller carries on.
    static void writePicture(const std::string& path, int width) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(engine::Image::create(width, width, {200, 90, 120, 255})->saveToFile(path, false));
    }
    // A picture on the content server; its address.
    std::string servePicture(const std::string& name, int width) {
        writePicture(m_folder.dir() + "content/" + name, width);
        return server().contentBaseUrl() + std::string(server::kContentPath) + "/" + name;
    }
    int contentRequests() { return int(server().recorder().requests(server::Service::Content).size()); }
    // Frames until the condition holds: workers are polled and finished loads handed out.
    template <class Condition>
    bool framesUntil(Condition condition) {
        // The condition is tested after the scheduler and the texture cache have had their turn,
        // so it sees what this round delivered. The 1/30 is the time step told to the scheduler,
        // not a pause.
        return nettest::eventually([&] {
            engine::Director::shared().getScheduler().tick(1.0f / 30);
            engine::TextureCache::shared().pollAsync();
            return condition();
        });
    }
};

TEST_F(PhotoCache, PictureIsFetchedOnceCachedAndShown) {
    cFriendManager::sharedFriendManager()->addPhotoList("123456789012", servePicture("foto/budi.png", 96));
    UserPhotoManager* photos = UserPhotoManager::sharedManager();
    // The member is given once as a number and once as text, and both forms have to lead to the
    // same download. No frame runs between the two calls, so the first cannot have been delivered
    // yet.
    auto first = photos->getUserPhoto(std::int64_t(123456789012), 48);
    auto second = photos->getUserPhoto("123456789012", 70);  // asked again before the download ends
    auto* a = dynamic_cast<UserPhotoSprite*>(first.get());
    auto* b = dynamic_cast<UserPhotoSprite*>(second.get());
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->isDefaultImg());
    ASSERT_TRUE(framesUntil([&] { return !a->isDefaultImg() && !b->isDefaultImg(); }));
    // Content width times scale is the width shown: the 96 wide picture must come out 48 wide here
    // and 70 wide on the other sprite.
    EXPECT_FLOAT_EQ(a->getContentSize().width * a->getScale(), 48);
    EXPECT_FLOAT_EQ(b->getContentSize().width * b->getScale(), 70);
    EXPECT_EQ(contentRequests(), 1);
    const std::string file = photos->getUserPhotoPath(123456789012);
    EXPECT_EQ(file, engine::FileUtils::shared().getWritablePath() + "cache/userPhoto/123456789012.png");
    EXPECT_TRUE(std::filesystem::exists(file));

    // Asked for later, the picture comes from the cache without another download.
    auto third = photos->getUserPhoto(std::int64_t(123456789012), 34);
    // Even a cached picture may need some frames to load, so the test waits; the unchanged request
    // count proves that it came from disk.
    ASSERT_TRUE(framesUntil([&] { return !static_cast<UserPhotoSprite*>(third.get())->isDefaultImg(); }));
    EXPECT_EQ(contentRequests(), 1);
}

TEST_F(PhotoCache, AKeptPictureIsShownAtOnceAndLeavesTheTextureCacheWithItsSprite) {
    // A picture kept from an earlier run: found on disk, shown without a download.
    const std::string file = engine::FileUtils::shared().getWritablePath() + "cache/userPhoto/777.jpg";
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    ASSERT_TRUE(engine::Image::create(40, 40, {20, 90, 200, 255})->saveToFile(file, true));
    cFriendManager::sharedFriendManager()->addPhotoList("777", servePicture("foto/lama.png", 40));
    UserPhotoManager* photos = UserPhotoManager::sharedManager();
    auto sprite = photos->getUserPhoto(std::int64_t(777), 48);
    // Checked without running a single frame: a picture already on disk has to be in the sprite
    // when getUserPhoto returns.
    ASSERT_FALSE(static_cast<UserPhotoSprite*>(sprite.get())->isDefaultImg());
    EXPECT_EQ(photos->getUserPhotoPath(777), file);
    EXPECT_NE(engine::TextureCache::shared().textureForKey(file), nullptr);
    EXPECT_EQ(contentRequests(), 0);

    // This is the test's only reference to the sprite. Once it is dropped, the texture cache must
    // no longer hold the picture under its path.
    sprite.reset();
    EXPECT_EQ(engine::TextureCache::shared().textureForKey(file), nullptr);
}

TEST_F(PhotoCache, OnlyHttpAndHttpsAddressesAreFetched) {
    const std::string secret = m_folder.dir() + "secret.png";
    writePicture(secret, 20);
    cFriendManager* friends = cFriendManager::sharedFriendManager();
    friends->addPhotoList("31", "file://" + secret);
    friends->addPhotoList("32", "FILE:" + secret);
    friends->addPhotoList("33", "gopher://127.0.0.1/x");
    UserPhotoManager* photos = UserPhotoManager::sharedManager();
    for (std::int64_t member : {31, 32, 33}) {
        auto sprite = photos->getUserPhoto(member, 38);
        EXPECT_TRUE(static_cast<UserPhotoSprite*>(sprite.get())->isDefaultImg()) << member;
        EXPECT_EQ(photos->getUserPhotoPath(member), "") << member;
    }
    // No worker exists even though no frame has run, so the addresses were turned down before a
    // download started, not after one failed.
    EXPECT_EQ(photos->workerCount(), 0u);
    const std::string cache = engine::FileUtils::shared().getWritablePath() + "cache/userPhoto/";
    for (const char* name : {"31.png", "31.tmp", "32.png", "33.tmp"})
        EXPECT_FALSE(std::filesystem::exists(cache + name)) << name;

    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is compared without regard to case and as a whole: "HTTPS" passes, while "httpx"
    // is refused although it begins with "http". An empty address is refused too.
    const Case cases[] = {{"http://a/b.png", true},
                          {"HTTPS://a/b.png", true},
                          {"file:///etc/passwd", false},
                          {"ftp://a/b", false},
                          {"", false},
                          {"httpx://a", false}};
    for (const Case& c : cases) EXPECT_EQ(UserPhotoDownloadWorker::isAllowedUrl(c.url), c.allowed) << c.url;
}

TEST_F(PhotoCache, RedirectsAreFollowedOnlyToHttpAndHttps) {
    const std::string secret = m_folder.dir() + "secret.png";
    writePicture(secret, 20);
    const std::string picture = servePicture("foto/sari.png", 64);
    httplib::Server redirector;
    // The address asked for is plain http and passes the first check, so only a check of the
    // redirect's target can stop this one.
    redirector.Get("/to-file", [&](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("file://" + secret);
    });
    redirector.Get("/to-picture",
                   [&](const httplib::Request&, httplib::Response& response) { response.set_redirect(picture); });
    const int port = redirector.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    // listen_after_bind blocks until the server is stopped, hence the thread. The port is bound
    // beforehand, so the addresses below are already valid.
    std::thread serving([&] { redirector.listen_after_bind(); });
    const std::string base = "http://127.0.0.1:" + std::to_string(port);

    cFriendManager::sharedFriendManager()->addPhotoList("51", base + "/to-file");
    cFriendManager::sharedFriendManager()->addPhotoList("52", base + "/to-picture");
    UserPhotoManager* photos = UserPhotoManager::sharedManager();
    auto refused = photos->getUserPhoto(std::int64_t(51), 48);
    auto followed = photos->getUserPhoto(std::int64_t(52), 48);
    const bool arrived = framesUntil([&] { return !static_cast<UserPhotoSprite*>(followed.get())->isDefaultImg(); });
    // The refused download must have ended as well; otherwise its sprite would still show the
    // placeholder merely because nothing had arrived yet.
    ASSERT_TRUE(framesUntil([&] { return photos->workerCount() == 0; }));
    // stop() lets listen_after_bind return, and join waits for that. The handlers use secret and
    // picture by reference, so the thread has to end before those go out of scope.
    redirector.stop();
    serving.join();

    EXPECT_TRUE(arrived);
    EXPECT_TRUE(static_cast<UserPhotoSprite*>(refused.get())->isDefaultImg());
    EXPECT_EQ(photos->getUserPhotoPath(51), "");
    const std::string cache = engine::FileUtils::shared().getWritablePath() + "cache/userPhoto/";
    EXPECT_FALSE(std::filesystem::exists(cache + "51.png"));
    EXPECT_TRUE(std::filesystem::exists(cache + "52.png"));
}

TEST_F(PhotoCache, BuiltInMemberAndMissingPicturesKeepTheirPlaceholder) {
    UserPhotoManager* photos = UserPhotoManager::sharedManager();
    auto builtIn = photos->getUserPhoto(std::int64_t(1004), 48);
    // Member 1004 gets a plain sprite of another type, already at the size asked for, so there is
    // no isDefaultImg to ask.
    EXPECT_EQ(dynamic_cast<UserPhotoSprite*>(builtIn.get()), nullptr);
    EXPECT_FLOAT_EQ(builtIn->getContentSize().width * builtIn->getScale(), 48);

    cFriendManager::sharedFriendManager()->addPhotoList("40", servePicture("foto/none.txt", 10));
    // The file is removed after its address was made, so the server is asked once and has nothing
    // to give.
    std::filesystem::remove(m_folder.dir() + "content/foto/none.txt");
    auto missing = photos->getUserPhoto(std::int64_t(40), 38);
    ASSERT_TRUE(framesUntil([&] { return photos->workerCount() == 0; }));
    EXPECT_TRUE(static_cast<UserPhotoSprite*>(missing.get())->isDefaultImg());
    EXPECT_EQ(photos->getUserPhotoPath(40), "");
    EXPECT_EQ(contentRequests(), 1);  // 1004 never asks

    // The phone's own placeholder at its size 38, the friend window's at every other size.
    const auto placeholderOf = [&](int size) {
        auto sprite = photos->getUserPhoto(std::int64_t(41), size);
        return sprite->getTexture() ? sprite->getTexture()->path() : std::string("<none>");
    };
    EXPECT_NE(placeholderOf(38).find("Image_UI_main/phone/pic_empty.png"), std::string::npos);
    for (int size : {32, 34, 48, 70, 80})
        EXPECT_NE(placeholderOf(size).find("Image_UI_friend_sub/thumbnail_empty_90.png"), std::string::npos) << size;
    ASSERT_TRUE(framesUntil([&] { return photos->workerCount() == 0; }));
}

}  // namespace
