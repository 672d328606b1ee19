// The texture-lookup worker: newest requests first, a bounded queue, and results that reach a part only on the
// main thread and never after the part is gone.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AvatarFixture.h"
#include "characters/avatar/CbaseSprite.h"

using namespace avatartest;

namespace {

void waitUntilServed(CtextureManager& manager) {
    for (int i = 0; i < 5000 && manager.pendingLookups() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The last request taken may still be looked up; the worker holds the lock while it does.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

PivdataFiles garments(int count) {
    std::vector<_TEXTUREINFO> records;
    for (int i = 0; i < count; ++i) records.push_back(info(9, 100 + i));
    PivdataFiles files;
    files.textureInfo = bytesOf(records);
    return files;
}

}  // namespace

TEST(LookupQueue, NewestFirstAndAtMost1300) {
    TextureLookupQueue queue;
    ASSERT_TRUE(queue.push({9, 1, nullptr}));
    ASSERT_TRUE(queue.push({9, 2, nullptr}));
    TextureLookupQueue::Request taken;
    ASSERT_TRUE(queue.takeNewest(taken));
    EXPECT_EQ(taken.item, 2);
    ASSERT_TRUE(queue.takeNewest(taken));
    EXPECT_EQ(taken.item, 1);
    EXPECT_FALSE(queue.takeNewest(taken));

    for (std::size_t i = 0; i < TextureLookupQueue::kCapacity; ++i) ASSERT_TRUE(queue.push({9, int(i), nullptr}));
    EXPECT_FALSE(queue.push({9, 9999, nullptr}));
    EXPECT_EQ(queue.size(), 1300u);
    ASSERT_TRUE(queue.takeNewest(taken));
    EXPECT_EQ(taken.item, 1299);  // the dropped request never entered
}

TEST(LookupWorker, RecordsReachThePartsOnlyWhenTheMainThreadTakesThem) {
    CtextureManager manager;
    manager.loadTables(garments(50));
    std::vector<engine::RefPtr<CbaseSprite>> parts;
    for (int i = 0; i < 60; ++i) {
        parts.push_back(engine::make<CbaseSprite>());
        parts.back()->setTextureManager(&manager);
        manager.getTextureInfoByKindTypeThread(9, 100 + i, parts.back().get());  // the last ten have no record
    }
    waitUntilServed(manager);
    for (const auto& part : parts) EXPECT_EQ(part->getTextureInfo(), nullptr);  // untouched by the worker

    manager.deliverFinishedLookups();
    for (int i = 0; i < 60; ++i) {
        const _TEXTUREINFO* record = parts[std::size_t(i)]->getTextureInfo();
        if (i < 50) {
            ASSERT_NE(record, nullptr) << i;
            EXPECT_EQ(record->item, 100 + i);
            EXPECT_TRUE(parts[std::size_t(i)]->isTextureNeeded());
            EXPECT_TRUE(parts[std::size_t(i)]->isRecordChanged());
        } else {
            EXPECT_EQ(record, nullptr) << i;
        }
    }
}

TEST(LookupWorker, APartDestroyedBeforeItsLookupIsServedIsForgotten) {
    CtextureManager manager;
    manager.loadTables(garments(1300));
    auto survivor = engine::make<CbaseSprite>();
    survivor->setTextureManager(&manager);
    {
        // Many lookups for a part that goes at once, while the worker is busy with them.
        auto doomed = engine::make<CbaseSprite>();
        doomed->setTextureManager(&manager);
        for (int i = 0; i < 1000; ++i) manager.getTextureInfoByKindTypeThread(9, 100 + i, doomed.get());
    }
    manager.getTextureInfoByKindTypeThread(9, 100, survivor.get());
    waitUntilServed(manager);
    manager.deliverFinishedLookups();  // would write into the destroyed part if it were not withdrawn
    ASSERT_NE(survivor->getTextureInfo(), nullptr);
    EXPECT_EQ(survivor->getTextureInfo()->item, 100);
}
