/*
 * Picks a dropped material in two steps: shakeMtrlRandom draws a pool kind from the player's level
 * band and keeps it in m_kind, then getRandomMtrlCD draws a code from that pool. Two of the pools
 * hold the recipe materials of the owned licences and are rebuilt on demand; the third is the
 * whole catalogue. The shared instance keeps pools, bands and kind between calls, so a shake has
 * to come before each draw that should have a new kind.
 */
#include <algorithm>
#include <string>

#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "production/CMtrlDropTable.h"
#include "production/ClicenseData.h"
#include "production/CmtrlItem.h"
#include "shopscene/GameScene.h"

namespace {

engine::RefPtr<CMtrlDropTable> gShareData;

// Pool kinds of each band, out of 100: any material, own-licence materials; the rest are top-licence materials.
struct BandShare {
    int any;
    int own;
    int top;
};
// Each row adds up to 100. The higher the band, the more often the whole catalogue is used, and up
// to the last row the remainder is split 3 to 2 between own and top.
constexpr BandShare kBandShares[CMtrlDropTable::kBandCount] = {
    {0, 60, 40},  {10, 54, 36}, {20, 48, 32}, {30, 42, 28}, {40, 36, 24}, {50, 30, 20},
    {60, 24, 16}, {70, 18, 12}, {80, 12, 8},  {90, 6, 4},   {100, 0, 0},
};
constexpr int kBandWidth = 5;  // player levels per band
constexpr int kShuffleSwaps = 50;

// The cast to unsigned keeps the result of % from being negative, as it is used as an index.
unsigned randomUnsigned() {
    return unsigned(engine::Random::shared().nextRaw());
}

// The three codes after "^" of a licence's recipe; nothing for an IT licence or a recipe without that piece.
void addRecipeCodes(const engine::Dictionary* owned, std::vector<int>& pool) {
    if (PivUtility::valueForKeyInt("lcType", owned) == 1) return;
    const engine::String* recipe = ClicenseData::getMtrl(PivUtility::valueForKeyInt("LicenseNum", owned));
    if (!recipe || recipe->length() <= 1) return;
    const std::string& text = recipe->text();
    const auto caret = text.find('^');
    if (caret == std::string::npos) return;
    const auto codes = PivUtility::ArrayByString(std::string_view(text).substr(caret + 1), ",");
    for (const auto& item : *codes) {
        const int code = static_cast<engine::String*>(item.get())->intValue();
        // A code enters a pool once, so a material shared by several recipes is no likelier than
        // the others.
        if (std::find(pool.begin(), pool.end(), code) == pool.end()) pool.push_back(code);
    }
}

int drawFrom(const std::vector<int>& pool) {
    if (pool.empty()) return CMtrlDropTable::kFallbackCode;
    return pool[randomUnsigned() % pool.size()];
}

}  // namespace

CMtrlDropTable* CMtrlDropTable::sharedData() {
    if (!gShareData) gShareData = engine::make<CMtrlDropTable>();
    return gShareData.get();
}

CMtrlDropTable::CMtrlDropTable() {
    for (int band = 0; band < kBandCount; ++band) {
        const BandShare& share = kBandShares[band];
        addRandomValue(band, share.any, share.own, share.top);
    }
}

// Fills the band in runs: 20 and 48 give entries 0-19 Any, 20-67 OwnLicences and 68-99
// TopLicences. Every loop also stops at the end of the band.
void CMtrlDropTable::addRandomValue(int band, int zeros, int ones, int /*twos: the rest of the 100*/) {
    auto& entries = m_bands.at(std::size_t(band));
    std::size_t i = 0;
    for (; i < entries.size() && int(i) < zeros; ++i) entries[i] = DropPool::Any;
    for (int n = 0; i < entries.size() && n < ones; ++i, ++n) entries[i] = DropPool::OwnLicences;
    for (; i < entries.size(); ++i) entries[i] = DropPool::TopLicences;
}

// Levels 1-5 give band 0, 6-10 band 1, and 11 gives (11 - 1) / 5 = 2. Levels past the last band
// stay in it.
int CMtrlDropTable::bandOfLevel(int level) {
    if (level <= 0) return 0;
    return std::min((level - 1) / kBandWidth, kBandCount - 1);
}

void CMtrlDropTable::getOwnLicenseMtrlList() {
    GameScene* scene = PivUtility::getGameScene();
    rebuildPools(scene ? scene->getOwnLicense() : nullptr);
}

// Clears both pools first, so a null list leaves them empty and drawFrom answers with
// kFallbackCode.
void CMtrlDropTable::rebuildPools(engine::Array* owned) {
    m_ownPool.clear();
    m_topPool.clear();
    if (!owned) return;
    // A separate array is sorted, which leaves the order of the owned list alone.
    auto byLevel = engine::Array::create();
    for (const auto& item : *owned) {
        auto* record = dynamic_cast<engine::Dictionary*>(item.get());
        if (!record) continue;
        byLevel->addObject(record);
        addRecipeCodes(record, m_ownPool);
    }
    PivUtility::drop7LeveSorting(byLevel, "Level");
    for (std::size_t i = 0; i < byLevel->count() && i < std::size_t(kTopLicences); ++i)
        addRecipeCodes(byLevel->at<engine::Dictionary>(i), m_topPool);
}

int CMtrlDropTable::shakeMtrlRandom() {
    GameScene* scene = PivUtility::getGameScene();
    // An empty own pool also triggers a rebuild, so the first shake works without the flag. The
    // flag is cleared afterwards to spare later shakes the work.
    if ((scene && scene->getM_isOwnLicenseChanged()) || m_ownPool.empty()) {
        getOwnLicenseMtrlList();
        if (scene) scene->setM_isOwnLicenseChanged(false);
    }
    auto& entries = m_bands.at(std::size_t(bandOfLevel(WZUserData::sharedWZUserData()->getServerLevel())));
    // Swapping only moves entries within the band, so its shares stay the same however often it is
    // shuffled.
    for (int n = 0; n < kShuffleSwaps; ++n) {
        const unsigned i = randomUnsigned() % kBandSize;
        const unsigned j = randomUnsigned() % kBandSize;
        if (i != j) std::swap(entries[i], entries[j]);
    }
    m_kind = entries[randomUnsigned() % kBandSize];
    return m_kind;
}

int CMtrlDropTable::getRandomMtrlCD() {
    switch (m_kind) {
        case DropPool::Any: {
            engine::Array* table = CmtrlItem::getData();
            // An empty or missing catalogue has no row to draw.
            if (!table || table->empty()) return kFallbackCode;
            // Every row is equally likely here; "pb" plays no part.
            const auto* row = table->at<engine::Dictionary>(randomUnsigned() % table->count());
            return PivUtility::valueForKeyInt("m_cd", row);
        }
        case DropPool::OwnLicences: return drawFrom(m_ownPool);
        case DropPool::TopLicences: return drawFrom(m_topPool);
        default: return kFallbackCode;
    }
}
