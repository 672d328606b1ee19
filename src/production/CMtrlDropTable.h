// What kind of material a random drop is. Eleven bands by player level (5 levels each, 51 and above the last)
// hold 100 pool kinds each: 0 any material of the catalogue, 1 a material of the player's own licences, 2 a
// material of the player's seven highest licences. A shake draws a kind; draws then take codes from its pool.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace DropPool {
inline constexpr int Any = 0;
inline constexpr int OwnLicences = 1;
inline constexpr int TopLicences = 2;
}  // namespace DropPool

class CMtrlDropTable : public engine::Object {
public:
    static constexpr int kBandCount = 11;
    static constexpr int kBandSize = 100;
    static constexpr int kTopLicences = 7;
    // The code drawn when a pool is empty.
    static constexpr int kFallbackCode = 1;

    static CMtrlDropTable* sharedData();
    CMtrlDropTable();

    // Fills a band with its 0s, its 1s and then 2s up to 100 entries.
    void addRandomValue(int band, int zeros, int ones, int twos);
    // The band of a player level.
    static int bandOfLevel(int level);
    // Rebuilds the pools when the owned licences changed, shuffles the player's band and draws a pool kind.
    int shakeMtrlRandom();
    // A material code drawn from the pool kind of the last shake.
    int getRandomMtrlCD();
    // Rebuilds pools 1 and 2 from the shop scene's owned licences, or from the given records.
    void getOwnLicenseMtrlList();
    void rebuildPools(engine::Array* owned);

    const std::vector<int>& ownPool() const { return m_ownPool; }
    const std::vector<int>& topPool() const { return m_topPool; }
    const std::array<int, kBandSize>& band(int index) const { return m_bands.at(std::size_t(index)); }
    int drawnKind() const { return m_kind; }
    void setDrawnKind(int kind) { m_kind = kind; }

private:
    std::array<std::array<int, kBandSize>, kBandCount> m_bands{};
    std::vector<int> m_ownPool;
    std::vector<int> m_topPool;
    int m_kind = DropPool::Any;
};
