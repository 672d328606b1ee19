// The player's material inventory and the daily gift of free materials.
#include <algorithm>
#include <climits>
#include <string>

#include "app/PivGameData.h"
#include "app/PivMath.h"
#include "app/PivUtility.h"
#include "net/PivSendData.h"
#include "production/CmtrlItem.h"
#include "production/CmyMtrlInven.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {

// A free material of kind 1 is invalid when the roll of 0 to 99 is above this (30 in 100).
constexpr int kValidRollLimit = 69;

}  // namespace

// The count is raised before it is returned, so an entry holding 2 returns 3. No upper limit
// applies here, unlike the sum in addMtrls().
int SmyMtrl::add() {
    engine::log("SmyMtrl::add() = %d", count);
    ++count;
    engine::log("SmyMtrl::add() = %d", count);
    return count;
}

// Returns the count after the decrease and does not stop at zero; delMtrl() relies on that value
// to decide whether the entry must leave the inventory.
int SmyMtrl::del() {
    return --count;
}

void SmyMtrl::copy(const SmyMtrl* other) {
    if (!other) return;
    code = other->code;
    count = other->count;
}

// A pair is two strings, the code at 0 and the count at 1. A missing code becomes -1, which
// addMtrl() refuses. A null pair adds nothing but still prepares the pending list, while an empty
// one returns before that.
void CmyMtrlInven::oneTimeInitWithData(engine::Array* pair) {
    if (pair && pair->empty()) return;
    if (pair) {
        auto* code = pair->at<engine::String>(0);
        auto* count = pair->at<engine::String>(1);
        addMtrl(engine::make<SmyMtrl>(code ? code->intValue() : -1, count ? count->intValue() : 0));
    }
    if (!m_freeMtrls) m_freeMtrls = engine::Array::create();
}

// Entries are unique by code. With 3 held, adding an entry that carries 5 gives 4, but a code not
// yet held enters with its own count of 5. Use addMtrls() when the amount must count in full.
bool CmyMtrlInven::addMtrl(SmyMtrl* material) {
    if (!material || material->code == -1) return false;
    const int index = isExist(material->code);
    if (index >= 0) {
        // A code already held gains exactly one, whatever the entry carries.
        m_entries->at<SmyMtrl>(std::size_t(index))->add();
        return true;
    }
    // The array and m_count must grow together, because isExist() stops at the smaller of the two
    // and would overlook an entry that m_count leaves out.
    m_entries->addObject(material);
    ++m_count;
    return true;
}

bool CmyMtrlInven::addMtrls(int code, int amount) {
    if (code == -1 || amount < 1) return false;
    const int index = isExist(code);
    if (index < 0) {
        m_entries->addObject(engine::make<SmyMtrl>(code, amount).get());
        ++m_count;
        return true;
    }
    auto* entry = m_entries->at<SmyMtrl>(std::size_t(index));
    // The sum is formed in long long because two large ints could overflow before the cap is
    // applied; it then stops at INT_MAX.
    entry->count = int(std::min<long long>(static_cast<long long>(entry->count) + amount, INT_MAX));
    return true;
}

bool CmyMtrlInven::delMtrl(int code) {
    const int index = isExist(code);
    if (index < 0) return false;
    auto* entry = m_entries->at<SmyMtrl>(std::size_t(index));
    // Taking the last unit removes the whole entry: a count of 1 drops to 0, so isExist() answers
    // -1 for that code afterwards. Indices found earlier may be out of date after this.
    if (entry->del() <= 0) {
        m_entries->removeObjectAtIndex(std::size_t(index));
        --m_count;
    }
    return true;
}

int CmyMtrlInven::isExist(int code) const {
    for (int i = 0; i < m_count && std::size_t(i) < m_entries->count(); ++i) {
        const auto* entry = m_entries->at<SmyMtrl>(std::size_t(i));
        if (entry && entry->isSame(code)) return i;
    }
    return -1;
}

int CmyMtrlInven::countOf(int code) const {
    const int index = isExist(code);
    return index < 0 ? 0 : m_entries->at<SmyMtrl>(std::size_t(index))->count;
}

// The level licence is taken once: a second call is refused and changes nothing until
// killLicense() has reset both the value and the flag.
bool CmyMtrlInven::setLvLicense(int licence) {
    if (m_lvLicense != kNoLicense || m_isLvLicense) return false;
    m_lvLicense = licence;
    m_isLvLicense = true;
    return true;
}

void CmyMtrlInven::killLicense() {
    m_lvLicense = kNoLicense;
    m_isLvLicense = false;
}

void CmyMtrlInven::setFreeMtrl(SmyMtrl* material) {
    if (!m_freeMtrls) m_freeMtrls = engine::Array::create();
    m_freeMtrls->addObject(material);
}

// Each pending gift is added as a fresh object, so later changes to the inventory entry do not
// reach the pending one. The pending list is not emptied here, so a second call would add the same
// gifts again.
void CmyMtrlInven::addFreeMtrls() {
    if (!m_freeMtrls) return;
    for (const auto& item : *m_freeMtrls)
        if (auto* material = dynamic_cast<SmyMtrl*>(item.get()))
            addMtrl(engine::make<SmyMtrl>(material->code, material->count));
}

void CmyMtrlInven::giveFreeMtrlPrcWithCount(int count, int base, int kind) {
    // A base of -1 takes one draw off: a count of 3 gives 2 draws, and a count of 1 gives none,
    // which leads to the popup below.
    const int draws = base == -1 ? count - 1 : count;
    // Each gift stands alone: what an earlier gift left pending was added when its answer came.
    if (m_freeMtrls) m_freeMtrls->removeAllObjects();
    auto request = engine::Array::create();
    engine::Array* table = CmtrlItem::getM_MTRITEMS();
    for (int i = 0; i < draws; ++i) {
        const bool invalid = kind == 1 && PivMath::sharedMath()->randomWithMinMax(0, 100) > kValidRollLimit;
        const int row = invalid ? CmtrlItem::getRandomInVaildMtrl() : CmtrlItem::getRandomVaildMtrl();
        const auto* record = table ? table->at<engine::Dictionary>(std::size_t(row)) : nullptr;
        if (!record) continue;
        // Rows without a record or with a negative code are skipped, not drawn again, so the gift
        // may hold fewer materials than draws.
        const int code = PivUtility::valueForKeyInt("m_cd", record);
        if (code < 0) continue;
        setFreeMtrl(engine::make<SmyMtrl>(code, 1));
        auto pair = engine::Array::create();
        pair->addObject(engine::String::create(std::to_string(code)));
        pair->addObject(engine::String::create("1"));
        request->addObject(pair);
    }
    // With something drawn, the request goes out and the method ends here; the popup, the day's
    // stamp and the save below belong to a gift that came out empty.
    if (!request->empty()) {
        PivSendData::callMaterialFreeDaily(request);
        return;
    }
    PopupManager::sharedManager()->pushPopupOneButton(OneButton::DailyBonus);
    PivGameData* state = PivGameData::sharedData();
    // The stamp joins the combo and the day with a slash; a combo of 3 without a day gives "3/".
    const engine::String* day = state->getM_sYYMMDD();
    state->setM_getFreeItemString(
        engine::String::format("%d/%s", state->getM_nDailyBonusCombo(), day ? day->c_str() : "").get());
    PivSendData::saveEtcFuncs();
}
