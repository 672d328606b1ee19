// The licence table in play: taking the catalogue into play, the owned licences and their marks, the per-licence
// copies.
#include <cstdio>

#include "app/PivUtility.h"
#include "production/ClicenseData.h"
#include "production/GameSceneLicenses.h"
#include "production/materials/GameSceneMTRL.h"
#include "shopscene/GameScene.h"

namespace {

// Action-point factor of each clothing category; other categories cost nothing.
struct ApFactor {
    int kind;
    float factor;
};
constexpr ApFactor kApFactors[] = {
    {.kind = 1, .factor = 1.15f}, {.kind = 2, .factor = 1.05f}, {.kind = 3, .factor = 1.2f},
    {.kind = 4, .factor = 1.0f},  {.kind = 5, .factor = 0.9f},
};

// The keys of a per-licence copy, in their order; the last two only when the licence has them.
constexpr const char* kCopyKeys[] = {"LicenseNum", "Kind",  "Type",     "LicenseCost", "Cost", "Price",
                                     "Name",       "Mpose", "MakeTime", "AP",          "EXP"};
// Copied after "SEX" has been set, which keeps the order in which the keys are inserted.
constexpr const char* kCopyKeysAfterSex[] = {"Level", "lcType", "buyType", "cash", "freeitem", "ImageName"};
constexpr const char* kLevelListKeys[] = {"LicenseNum", "Kind",  "Type",     "LicenseCost", "Cost",    "Price",
                                          "Name",       "Mpose", "MakeTime", "AP",          "LcLevel", "EXP"};
constexpr const char* kSewingKeys[] = {"ServiceArray", "SupplyArray"};

// Null when the entry is not a dictionary, so loops can skip it.
engine::Dictionary* recordOf(const engine::RefPtr<engine::Object>& item) {
    return dynamic_cast<engine::Dictionary*>(item.get());
}

// A key missing in the source stays missing in the copy instead of becoming an empty value.
void copyKey(engine::Dictionary& to, const engine::Dictionary& from, const char* key) {
    if (engine::Object* value = from.objectForKey(key)) to.setObject(value, key);
}

// The three writes of taking a record into play.
void takeIntoPlay(engine::Dictionary& record) {
    record.setString("0", "Acquired");
    record.setString("100", "MakeTime");
    record.setString(GameSceneLicenses::apCostText(PivUtility::valueForKeyInt("Kind", &record),
                                                   PivUtility::valueForKeyInt("EXP", &record)),
                     "AP");
}

// Builds a new dictionary, so setting a key on the result leaves the record in play as it was.
// Unlike the copies of getAllLicense it carries "LcLevel".
engine::RefPtr<engine::Dictionary> levelListRecord(const engine::Dictionary& record) {
    auto entry = engine::Dictionary::create();
    for (const char* key : kLevelListKeys) copyKey(*entry, record, key);
    for (const char* key : kSewingKeys) copyKey(*entry, record, key);
    return entry;
}

}  // namespace

// These three lists are static, so every part of the game that goes through this class sees the
// same ones. Each may be null, and its getter then falls back or builds it.
engine::RefPtr<engine::Array> GameSceneLicenses::m_allLicense;
engine::RefPtr<engine::Array> GameSceneLicenses::m_myOwnLicenseRef;
engine::RefPtr<engine::Array> GameSceneLicenses::m_allLicenseInPart;

// Action points are exp / 5 times the factor of the category, written with six decimals: kind 1
// with exp 100 gives 20 * 1.15, "23.000000". A kind without a row in kApFactors keeps factor 0 and
// gives "0.000000".
std::string GameSceneLicenses::apCostText(int kind, int exp) {
    float factor = 0;
    for (const ApFactor& row : kApFactors)
        if (row.kind == kind) factor = row.factor;
    const float cost = float(exp) / 5.0f * factor;
    char text[64];
    std::snprintf(text, sizeof text, "%f", double(cost));
    return text;
}

// Before setVariable, and again after allLicenseRelese, the catalogue itself answers. The result
// can still be null, which is why the methods here test it.
engine::Array* GameSceneLicenses::_LICENSEARR() {
    return m_allLicense ? m_allLicense.get() : ClicenseData::getLicensePtr();
}

engine::Array* GameSceneLicenses::getMyOwnLicense() {
    if (!m_myOwnLicenseRef) {
        GameScene* scene = PivUtility::getGameScene();
        // The temporary from create() lives to the end of this statement, so the RefPtr has taken
        // its own reference before the temporary lets go.
        m_myOwnLicenseRef = (scene && scene->getOwnLicense()) ? scene->getOwnLicense() : engine::Array::create().get();
    }
    return m_myOwnLicenseRef.get();
}

// Passing null makes the next getMyOwnLicense fetch the list from the scene again.
void GameSceneLicenses::setMyOwnLicense(engine::Array* owned) {
    m_myOwnLicenseRef = owned;
}

void GameSceneLicenses::setVariable() {
    GameSceneMTRL::ensureBuyBucketList();
    m_allLicense = ClicenseData::getData();
    // The held list is dropped first because getMyOwnLicense asks the scene only when none is
    // held. Both steps come before the early return, so the owned list is renewed even without a
    // catalogue.
    m_myOwnLicenseRef.reset();
    getMyOwnLicense();
    if (!m_allLicense) return;
    for (const auto& item : *m_allLicense)
        if (auto* record = recordOf(item)) takeIntoPlay(*record);
}

// The first call builds the list and on the way writes the starting values into the table's own
// records, "Acquired" "0" among them. Later calls return the same list and touch nothing, until
// allLicenseRelese drops it.
engine::Array* GameSceneLicenses::getAllLicense() {
    if (m_allLicenseInPart) return m_allLicenseInPart.get();
    m_allLicenseInPart = engine::Array::create();
    engine::Array* table = _LICENSEARR();
    if (!table) return m_allLicenseInPart.get();
    for (const auto& item : *table) {
        auto* record = recordOf(item);
        if (!record) continue;
        // Runs before the copying so that the copy receives the new "MakeTime" and "AP".
        takeIntoPlay(*record);
        auto copy = engine::Dictionary::create();
        for (const char* key : kCopyKeys) copyKey(*copy, *record, key);
        copy->setString("0", "SEX");
        for (const char* key : kCopyKeysAfterSex) copyKey(*copy, *record, key);
        for (const char* key : kSewingKeys) copyKey(*copy, *record, key);
        m_allLicenseInPart->addObject(copy);
    }
    return m_allLicenseInPart.get();
}

bool GameSceneLicenses::isAcquireLicense(int licence) {
    engine::Array* table = _LICENSEARR();
    // The licence number serves directly as the row index here, so row n of the table has to hold
    // licence n. A number outside the table counts as not acquired.
    if (!table || licence < 0 || std::size_t(licence) >= table->count()) return false;
    return PivUtility::valueForKeyInt("Acquired", table->at<engine::Dictionary>(std::size_t(licence))) != 0;
}

// Marks the table's record first and then calls cbLicenseUpEffectWithCd, which works out "AP" and
// brings the owned entry into line. A number outside the table changes nothing.
void GameSceneLicenses::acquireLicenseWithNum(int licence, int level) {
    engine::Array* table = _LICENSEARR();
    if (!table || licence < 0 || std::size_t(licence) >= table->count()) return;
    auto* record = table->at<engine::Dictionary>(std::size_t(licence));
    if (!record) return;
    record->setString("1", "Acquired");
    record->setString(std::to_string(level), "LcLevel");
    cbLicenseUpEffectWithCd(licence, level);
}

// Finds the record by its "LicenseNum", not by its position. `level` is written only to an owned
// entry that is a separate object; the table's own "LcLevel" is left to the caller.
void GameSceneLicenses::cbLicenseUpEffectWithCd(int licence, int level) {
    engine::Array* table = _LICENSEARR();
    if (!table) return;
    engine::Dictionary* record = nullptr;
    for (const auto& item : *table) {
        auto* candidate = recordOf(item);
        if (candidate && PivUtility::valueForKeyInt("LicenseNum", candidate) == licence) {
            record = candidate;
            break;
        }
    }
    if (!record) return;
    record->setString(apCostText(PivUtility::valueForKeyInt("Kind", record), PivUtility::valueForKeyInt("EXP", record)),
                      "AP");
    for (const auto& item : *getMyOwnLicense()) {
        auto* owned = recordOf(item);
        if (!owned || PivUtility::valueForKeyInt("LicenseNum", owned) != licence) continue;
        // setOwnLicenseList puts the table's own records into the owned list, and then there is
        // nothing to copy. A list from elsewhere may hold separate dictionaries, which need the
        // new values.
        if (owned != record) {
            for (const char* key : {"Price", "EXP", "AP"}) copyKey(*owned, *record, key);
            owned->setString(std::to_string(level), "LcLevel");
        }
        break;
    }
}

// Each pair is licence number and level. The list is refilled in two passes: the first sets the
// levels and collects the records, the second marks them as acquired. If a licence comes twice, as
// (7, 2) and (7, 3), the last level, 3, wins.
void GameSceneLicenses::setOwnLicenseList(const std::vector<std::pair<int, int>>& pairs) {
    engine::Array* owned = getMyOwnLicense();
    engine::Array* table = _LICENSEARR();
    // Empties the array in place, so a list that came from the scene changes for the scene too.
    // Without a table it stays empty.
    owned->removeAllObjects();
    if (!table) return;
    for (const auto& [licence, level] : pairs) {
        if (licence < 0 || std::size_t(licence) >= table->count()) continue;
        auto* record = table->at<engine::Dictionary>(std::size_t(licence));
        if (!record) continue;
        record->setString(std::to_string(level), "LcLevel");
        owned->addObject(record);
    }
    // Marking reads the owned list, so it runs over a snapshot.
    const std::vector<engine::RefPtr<engine::Object>> snapshot(owned->begin(), owned->end());
    for (const auto& item : snapshot) {
        auto* record = recordOf(item);
        // The level is read back from "LcLevel", which the first pass has just written.
        acquireLicenseWithNum(PivUtility::valueForKeyInt("LicenseNum", record),
                              PivUtility::valueForKeyInt("LcLevel", record));
    }
}

bool GameSceneLicenses::checkThisLevelLicenseWithLevel(int level) {
    engine::Array* table = _LICENSEARR();
    if (!table) return false;
    for (const auto& item : *table)
        if (PivUtility::valueForKeyInt("Level", recordOf(item)) == level) return true;
    return false;
}

// Takes only licences of lcType 0 whose "Level" matches exactly. The array is never null, only
// empty when nothing fits.
engine::RefPtr<engine::Array> GameSceneLicenses::getThisLevelLicenseWithLeve(int level) {
    auto result = engine::Array::create();
    if (engine::Array* table = _LICENSEARR())
        for (const auto& item : *table) {
            auto* record = recordOf(item);
            if (record && PivUtility::valueForKeyInt("Level", record) == level &&
                PivUtility::valueForKeyInt("lcType", record) == 0)
                result->addObject(levelListRecord(*record));
        }
    return result;
}

// Holds at most one entry, because the search stops at the first match.
engine::RefPtr<engine::Array> GameSceneLicenses::getFreeLicenseWithlcd(int licence) {
    auto result = engine::Array::create();
    if (engine::Array* table = _LICENSEARR())
        for (const auto& item : *table) {
            auto* record = recordOf(item);
            if (record && PivUtility::valueForKeyInt("LicenseNum", record) == licence) {
                result->addObject(levelListRecord(*record));
                break;
            }
        }
    return result;
}

// Drops only this class's references. Afterwards _LICENSEARR answers with the catalogue, and the
// other two lists are fetched or built anew on the next request.
void GameSceneLicenses::allLicenseRelese() {
    m_allLicense.reset();
    m_myOwnLicenseRef.reset();
    m_allLicenseInPart.reset();
}
