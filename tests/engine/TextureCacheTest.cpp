// Images, textures and the texture cache: pixels in and out, sharing by path, lifetime of removed textures,
// dropping unused ones, reloading, and background loads that never answer a requester that is gone.
#include <cstdlib>
#include <filesystem>

#include "GLTestEnvironment.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/Storage.h"

namespace engine::testing {
namespace {

using Textures = DrawingTest;

// Reading outside the picture gives transparent black and writing there does nothing.
TEST(ImagePixels, ReadAndChangeFromTheTopLeftIgnoringOutOfRange) {
    auto image = Image::create(3, 2, Color4B{1, 2, 3, 4});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixel(2, 1), (Color4B{1, 2, 3, 4}));
    image->setPixel(2, 0, Color4B{9, 8, 7, 6});
    EXPECT_EQ(image->pixel(2, 0), (Color4B{9, 8, 7, 6}));
    // Row 0, column 2: bytes 8 to 11.
    EXPECT_EQ(image->data()[8], 9);
    EXPECT_EQ(image->data()[11], 6);
    // One step past each of the four sides. By plain row arithmetic column 3 of row 0 would be the
    // first pixel of row 1, so both coordinates have to be checked, not just the final offset.
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) {
        image->setPixel(x, y, Color4B{255, 255, 255, 255});
        EXPECT_EQ(image->pixel(x, y), (Color4B{0, 0, 0, 0}));
    }
    EXPECT_EQ(image->pixel(0, 0), (Color4B{1, 2, 3, 4}));
}

// PNG is lossless, so its pixels are compared exactly, including the colour under a
// half-transparent alpha. JPEG is lossy and has no alpha, so its colour need only be near and its
// alpha must read as 255.
TEST_F(Textures, PngKeepsEveryPixelAndJpegKeepsTheColours) {
    auto image = Image::create(8, 4, Color4B{0, 0, 0, 0});
    image->setPixel(0, 0, Color4B{255, 0, 0, 255});
    image->setPixel(7, 3, Color4B{10, 20, 30, 128});
    ASSERT_TRUE(image->saveToFile(m_resources + "a.png", false));
    auto png = Image::createWithFile("a.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 8);
    EXPECT_EQ(png->height(), 4);
    EXPECT_EQ(png->pixel(0, 0), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(png->pixel(7, 3), (Color4B{10, 20, 30, 128}));
    EXPECT_EQ(png->pixel(3, 2).a, 0);

    auto blue = Image::create(16, 16, Color4B{0, 0, 255, 255});
    ASSERT_TRUE(blue->saveToFile(m_resources + "b.jpg", false));  // by extension
    // Here the name says nothing about the format, so the flag asks for JPEG, and reading it back
    // cannot depend on the extension either.
    ASSERT_TRUE(blue->saveToFile(m_resources + "b.bin", true));
    for (const char* name : {"b.jpg", "b.bin"}) {
        auto jpeg = Image::createWithFile(name);
        ASSERT_TRUE(jpeg) << name;
        EXPECT_TRUE(colorNear(jpeg->pixel(8, 8), kBlue)) << name;
        EXPECT_EQ(jpeg->pixel(8, 8).a, 255) << name;
    }
    EXPECT_FALSE(Image::createWithFile("missing.png"));
    // Saving into a folder that does not exist fails with false.
    EXPECT_FALSE(image->saveToFile(m_resources + "no/such/folder/a.png", false));
}

// 64 x 32 pixels are 32 x 16 points. The cache hands out the same object for a relative name and
// for the full path of that file, so the count stays at one.
TEST_F(Textures, OnePathGivesOneTextureSizedInPoints) {
    writePicture("Image_UI/btn.png", 64, 32, kRed);
    Texture2D* texture = TextureCache::shared().addImage("Image_UI/btn.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->pixelsWide(), 64);
    EXPECT_EQ(texture->getContentSize(), (Size{32, 16}));
    EXPECT_EQ(texture->sourceName(), "Image_UI/btn.png");
    EXPECT_EQ(TextureCache::shared().addImage("Image_UI/btn.png"), texture);
    // The same file by its full path is the same texture.
    EXPECT_EQ(TextureCache::shared().addImage(m_resources + "Image_UI/btn.png"), texture);
    EXPECT_EQ(TextureCache::shared().textureForKey("Image_UI/btn.png"), texture);
    EXPECT_EQ(TextureCache::shared().count(), 1u);
    // A failed load leaves no entry behind, as the unchanged count shows.
    EXPECT_FALSE(TextureCache::shared().addImage("Image_UI/none.png"));
    EXPECT_EQ(TextureCache::shared().count(), 1u);
}

// The handler gets the name just as it was asked for, not a resolved path.
TEST_F(Textures, MissingPicturesReachTheMissingResourceHandler) {
    std::vector<std::string> missing;
    FileUtils::shared().setMissingResourceHandler([&](const std::string& name) { missing.push_back(name); });
    EXPECT_FALSE(TextureCache::shared().addImage("Image_UI/none.png"));
    EXPECT_EQ(missing, std::vector<std::string>{"Image_UI/none.png"});
}

TEST_F(Textures, ARemovedTextureLivesOnInTheSpriteThatUsesIt) {
    writePicture("red.png", 40, 40, kRed);
    auto sprite = Sprite::create("red.png");
    // A weak pointer, so that the test can watch the texture without keeping it alive.
    WeakPtr<Texture2D> texture = sprite->getTexture();
    TextureCache::shared().removeTextureForKey("red.png");
    EXPECT_EQ(TextureCache::shared().count(), 0u);
    ASSERT_TRUE(texture);
    auto root = Scene::create();
    sprite->setPosition(100, 100);
    root->addChild(sprite);
    render(*root);
    EXPECT_TRUE(colorNear(pixelAt(200, 200), kRed));

    // Asking again loads a new one; the old one goes with its last sprite.
    Texture2D* fresh = TextureCache::shared().addImage("red.png");
    // The comparison means something because the sprite still holds the old texture, so its
    // address cannot have been used again for the new one.
    EXPECT_NE(fresh, texture.get());
    // The scene and the local pointer each hold the sprite; both must let go before the old
    // texture can be freed.
    root->removeAllChildrenWithCleanup(true);
    sprite = nullptr;
    EXPECT_FALSE(texture);
}

// A texture counts as unused when only the cache holds it. The sprite's reference saves the first
// picture, and the weak pointer to the second adds none.
TEST_F(Textures, DroppingUnusedKeepsTexturesThatSpritesHold) {
    writePicture("used.png", 4, 4, kRed);
    writePicture("unused.png", 4, 4, kBlue);
    auto sprite = Sprite::create("used.png");
    WeakPtr<Texture2D> unused = TextureCache::shared().addImage("unused.png");
    TextureCache::shared().removeUnusedTextures();
    EXPECT_FALSE(unused);
    EXPECT_EQ(TextureCache::shared().count(), 1u);
    EXPECT_EQ(TextureCache::shared().textureForKey("used.png"), sprite->getTexture());

    // Unlike the clean-up above, naming a texture removes it from the cache even while a sprite
    // uses it.
    TextureCache::shared().removeTexture(sprite->getTexture());
    EXPECT_EQ(TextureCache::shared().count(), 0u);
    // Null is accepted and does nothing.
    TextureCache::shared().removeTexture(nullptr);
}

// Reloading gives the existing texture objects new GL names, so sprites that hold them draw again
// without being touched. A texture with a file is read from it; one made from memory has to be
// rebuilt from the pixels it kept.
TEST_F(Textures, ReloadingMakesEveryTextureDrawableAgain) {
    writePicture("red.png", 40, 40, kRed);
    auto fromFile = Sprite::create("red.png");
    auto green = Image::create(40, 40, kGreen);
    auto fromMemory = Sprite::createWithTexture(TextureCache::shared().addUIImage(*green, "generated-green"));
    ASSERT_TRUE(fromMemory);
    // Only what no file holds stays in memory: a texture from a file reads its file again.
    EXPECT_FALSE(fromFile->getTexture()->keepsPixels());
    EXPECT_TRUE(fromMemory->getTexture()->keepsPixels());
    const unsigned oldName = fromFile->getTexture()->glName();
    TextureCache::shared().reloadAllTextures();
    // GL reserves 0 for no texture, so a different name alone would not prove that the upload took
    // place.
    EXPECT_NE(fromFile->getTexture()->glName(), 0u);
    EXPECT_NE(fromFile->getTexture()->glName(), oldName);

    auto root = Scene::create();
    fromFile->setPosition(100, 100);
    fromMemory->setPosition(200, 100);
    root->addChild(fromFile);
    root->addChild(fromMemory);
    render(*root);
    EXPECT_TRUE(colorNear(pixelAt(200, 200), kRed));
    EXPECT_TRUE(colorNear(pixelAt(400, 200), kGreen));
}

// An object with nothing in it but its lifetime, to stand for whoever asks for a picture.
class Requester : public Object {};

// Several requests for one file each get their own answer, in the order they were made, except
// where the requester has since been destroyed. A null requester has no lifetime to follow and is
// answered even when the load fails, with a null texture.
TEST_F(Textures, BackgroundLoadsAnswerOnTheFrameLoopAndNeverAGoneRequester) {
    writePicture("a.png", 8, 8, kRed);
    Clock::useSimulatedClock(1'700'000'000);
    auto kept = make<Requester>();
    auto gone = make<Requester>();
    std::vector<std::string> answers;
    TextureCache::shared().addImageAsync("a.png", kept.get(),
                                         [&](Texture2D* t) { answers.push_back(t ? "a" : "null"); });
    TextureCache::shared().addImageAsync("a.png", gone.get(), [&](Texture2D*) { answers.push_back("gone"); });
    TextureCache::shared().addImageAsync("none.png", nullptr,
                                         [&](Texture2D* t) { answers.push_back(t ? "?" : "none"); });
    EXPECT_TRUE(answers.empty());  // never from inside the request
    // Drops the last reference after the request but before the frame that would answer it.
    gone = nullptr;

    Director::shared().mainLoop();  // a simulated frame waits for the worker, then answers
    EXPECT_EQ(answers, (std::vector<std::string>{"a", "none"}));
    ASSERT_TRUE(TextureCache::shared().textureForKey("a.png"));
    EXPECT_FALSE(TextureCache::shared().textureForKey("a.png")->keepsPixels());

    // An already cached file is answered by the next frame too.
    answers.clear();
    TextureCache::shared().addImageAsync("a.png", kept.get(),
                                         [&](Texture2D* t) { answers.push_back(t ? "a" : "null"); });
    Director::shared().mainLoop();
    EXPECT_EQ(answers, std::vector<std::string>{"a"});
    // The clock is shared by the whole process, so the simulated one must not be left for later
    // tests.
    Clock::useRealClock();
}

// A picture kept warm returns on the frame after it was dropped, whichever call dropped it. Other
// textures stay away until they are asked for again.
TEST_F(Textures, AKeptWarmPictureIsReadAgainWheneverItLeavesTheCache) {
    writePicture("window.png", 8, 8, kRed);
    Clock::useSimulatedClock(1'700'000'000);
    std::vector<std::string> missing;
    FileUtils::shared().setMissingResourceHandler([&](const std::string& name) { missing.push_back(name); });
    auto& cache = TextureCache::shared();
    cache.keepWarm("window.png");
    cache.keepWarm("gone.png");
    EXPECT_FALSE(cache.textureForKey("window.png"));  // read in the background
    Director::shared().mainLoop();
    Texture2D* first = cache.textureForKey("window.png");
    ASSERT_TRUE(first);

    // A sprite that goes takes its picture out of the cache (as the game's own sprites do).
    auto shown = Sprite::createWithTexture(first);
    // `shown` still holds the texture, so the later check for a different address cannot be fooled
    // by reused memory.
    cache.removeTexture(first);
    EXPECT_FALSE(cache.textureForKey("window.png"));
    Director::shared().mainLoop();
    ASSERT_TRUE(cache.textureForKey("window.png"));
    EXPECT_NE(cache.textureForKey("window.png"), first) << "a new entry, while the sprite keeps its own";
    for (auto drop :
         {+[] { TextureCache::shared().removeAllTextures(); }, +[] { TextureCache::shared().removeUnusedTextures(); },
          +[] { TextureCache::shared().removeTextureForKey("window.png"); }}) {
        // The three functions go through the shared cache instead of capturing it, because only
        // lambdas without captures convert to the plain pointers that let them stand in one list.
        // Unused textures are dropped too: the new entry is held by the cache alone.
        drop();
        Director::shared().mainLoop();
        EXPECT_TRUE(cache.textureForKey("window.png"));
    }
    // Several frames have run by now, so a retry on each would have added more entries.
    EXPECT_EQ(missing, std::vector<std::string>{"gone.png"}) << "a missing picture is reported once";

    Director::shared().reset();
    // The cache is emptied after the reset, so that a warm list which had survived would read the
    // picture again in the next frame.
    cache.removeAllTextures();
    Director::shared().mainLoop();
    EXPECT_FALSE(cache.textureForKey("window.png")) << "a reset forgets the pictures kept warm";
    Clock::useRealClock();
}

// A reset must leave neither answers nor textures from reads begun before it, and must not block
// new ones. Asking for b.png again shows that a cancelled read does not stand in the way of the
// next.
TEST_F(Textures, AResetDropsTheReadsUnderWayAndTheNextReadStartsAfresh) {
    writePicture("a.png", 8, 8, kRed);
    writePicture("b.png", 8, 8, kGreen);
    Clock::useSimulatedClock(1'700'000'000);
    auto& cache = TextureCache::shared();
    std::vector<std::string> answers;
    for (const char* name : {"a.png", "b.png"})
        cache.addImageAsync(name, nullptr, [&, name](Texture2D*) { answers.push_back(name); });
    Director::shared().reset();
    // Checked before any frame runs, since a simulated frame waits for pending jobs and a dropped
    // one still counted could hold it up.
    EXPECT_EQ(WorkTracker::shared().pendingJobs(), 0) << "a dropped read leaves no job for the frames to wait on";
    Director::shared().mainLoop();
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(cache.textureForKey("a.png")) << "nothing read for the world before the reset lands after it";
    EXPECT_FALSE(cache.textureForKey("b.png"));

    // Exactly one answer may come, from the new callback; the earlier one for the same file stays
    // silent.
    cache.addImageAsync("b.png", nullptr, [&](Texture2D* t) { answers.push_back(t ? "b again" : "null"); });
    Director::shared().mainLoop();
    EXPECT_EQ(answers, std::vector<std::string>{"b again"});
    Clock::useRealClock();
}

TEST_F(Textures, ATextureLeavingTheCacheDuringExitStartsNoRead) {
    // This style starts the test program again for the child instead of only forking, which
    // matters because a loader thread may already be running and a fork copies just the calling
    // thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    writePicture("window.png", 8, 8, kRed);
    // The child's exit code carries the result: 0 for no read left waiting, 100 if the picture was
    // never loaded and the test proved nothing, otherwise the number of pending jobs.
    EXPECT_EXIT(
        {
            // Registered before the loader's own handler, so it runs after it, as a late destructor would.
            std::atexit([] {
                auto& cache = TextureCache::shared();
                // Tries both ways to start a read: removing a picture kept warm, which would
                // normally have it read again, and the direct request on the next line.
                cache.removeTextureForKey("window.png");
                cache.addImageAsync("window.png", nullptr, nullptr);
                // _Exit ends the process at once, without further exit handlers, and replaces the
                // code passed to std::exit by the count.
                std::_Exit(WorkTracker::shared().pendingJobs());
            });
            Clock::useSimulatedClock(1'700'000'000);
            TextureCache::shared().keepWarm("window.png");
            Director::shared().mainLoop();
            if (!TextureCache::shared().textureForKey("window.png")) std::_Exit(100);
            std::exit(0);  // the handler's code: the reads that the exit left to a worker
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine::testing
