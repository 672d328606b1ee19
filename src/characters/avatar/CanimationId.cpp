#include "characters/avatar/CanimationId.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

constexpr int kViews = 5;
// Walking, carrying, the running clerk, the shopping bag and two more: one record for each view.
constexpr int kBlocksByView[] = {0, 1, 6, 7, 12, 27, 49};
constexpr int kLastNumberWithOwnRecord = 460;

}  // namespace

const CanimationId& CanimationId::shared() {
    static const CanimationId table;
    return table;
}

CanimationId::CanimationId() {
    int next = 0;
    for (int block = 0; block * kViews <= kMaxNumber; ++block) {
        const bool byView =
            std::find(std::begin(kBlocksByView), std::end(kBlocksByView), block) != std::end(kBlocksByView);
        for (int view = 0; view < kViews && block * kViews + view <= kMaxNumber; ++view) {
            m_ids[block * kViews + view] = byView ? next + view : next;
        }
        next += byView ? kViews : 1;
    }
    // The last block: its first number has a record of its own, the others play the one before it.
    m_ids[kLastNumberWithOwnRecord] = m_ids[kLastNumberWithOwnRecord - 1] + 1;
    for (int n = kLastNumberWithOwnRecord + 1; n <= kMaxNumber; ++n) m_ids[n] = m_ids[kLastNumberWithOwnRecord - 1];
}

int CanimationId::idFor(int n, int sex) const {
    n = std::abs(n);
    if (n > kMaxNumber) return -1;
    return m_ids[n] + (sex == 0 ? 0 : kIdsPerSex);
}
