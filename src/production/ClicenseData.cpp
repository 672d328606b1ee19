/*
 * Answers licence lookups from the data-table manager's current tables, with the two references
 * held here as the fallback. Lookups by index go through recordAt, which checks the range;
 * subtype, sex and pose instead search for a matching "LicenseNum" through firstWithNumber.
 */
#include "production/ClicenseData.h"

#include <algorithm>
#include <cstdlib>

#include "app/PivPlistManager.h"
#include "app/PivUtility.h"

namespace {

engine::RefPtr<engine::Array> gLicences;
engine::RefPtr<engine::Array> gDescriptions;

}  // namespace

// Runs in full at every call: the held references are replaced by whatever the manager has now,
// null included.
void ClicenseData::getDataOnce() {
    engine::log(">> getDataOnce() start");
    auto& tables = cPivPlistManager::GetInstance();
    gLicences = tables.getAllLicense();
    gDescriptions = tables.getLicenseDesc();
    engine::log(">> getDataOnce() end");
}

engine::Array* ClicenseData::getData() {
    engine::log(">> ClicenseData::getData() start");
    getDataOnce();
    engine::log(">> ClicenseData::getData() end");
    return gLicences.get();
}

engine::Array* ClicenseData::getAllLicense() {
    return getData();
}

// The manager's tables are the ones in force (a patch run may have read them again since getDataOnce).
engine::Array* ClicenseData::getLicensePtr() {
    // The held table is reached only when the manager has none, and is itself null before
    // getDataOnce or after releaseTables.
    if (engine::Array* current = cPivPlistManager::GetInstance().getAllLicense()) return current;
    return gLicences.get();
}

engine::Array* ClicenseData::getLicenseDescPtr() {
    if (engine::Array* current = cPivPlistManager::GetInstance().getLicenseDesc()) return current;
    return gDescriptions.get();
}

// Drops only the references held here; lookups still answer while the manager has its tables.
void ClicenseData::releaseTables() {
    gLicences.reset();
    gDescriptions.reset();
}

engine::Dictionary* ClicenseData::recordAt(int licence) {
    engine::Array* table = getLicensePtr();
    // With 200 records, 199 is the last number accepted; 200 and -1 give null.
    if (!table || licence < 0 || std::size_t(licence) >= table->count()) return nullptr;
    return table->at<engine::Dictionary>(std::size_t(licence));
}

bool ClicenseData::isItLicense(int index) {
    return PivUtility::valueForKeyInt("lcType", recordAt(index)) == 1;
}

engine::String* ClicenseData::getLicenseName(int index) {
    return PivUtility::valueForKeyString("Name", recordAt(index));
}

// Works on a copy, so the record keeps its line break: "Silk[Dress" is returned as "Silk Dress".
std::string ClicenseData::nameOnOneLine(const engine::Dictionary* record) {
    std::string name = record ? record->valueForKey("Name") : std::string();
    std::replace(name.begin(), name.end(), '[', ' ');
    return name;
}

engine::String* ClicenseData::getMtrl(int licence) {
    engine::Dictionary* record = recordAt(licence);
    // Guards against a table that is not dense, where the index would yield another licence's
    // recipe.
    if (!record || PivUtility::valueForKeyInt("LicenseNum", record) != licence) return nullptr;
    return PivUtility::valueForKeyString("mtrl", record);
}

int ClicenseData::getLicenseMaxLevel(int licence) {
    const engine::String* recipe = getMtrl(licence);
    // A recipe "5^1,2,3" gives 5.
    return recipe ? PivUtility::numberOfText(recipe->text(), "mtrl") : 0;
}

// Linear scan that does not rely on index and number agreeing; entries that are not dictionaries
// are skipped.
engine::Dictionary* ClicenseData::firstWithNumber(int licence) {
    engine::Array* table = getLicensePtr();
    if (!table) return nullptr;
    for (const auto& item : *table) {
        auto* record = dynamic_cast<engine::Dictionary*>(item.get());
        if (record && PivUtility::valueForKeyInt("LicenseNum", record) == licence) return record;
    }
    return nullptr;
}

int ClicenseData::getSubtypeByLicense(int licence) {
    return PivUtility::valueForKeyInt("_SUBTYPE", firstWithNumber(licence));
}

int ClicenseData::getSexByLicense(int licence) {
    return PivUtility::valueForKeyInt("_SEX", firstWithNumber(licence));
}

engine::String* ClicenseData::getOnePiecePoseByLicense(int licence) {
    return PivUtility::valueForKeyString("_POSE", firstWithNumber(licence));
}
