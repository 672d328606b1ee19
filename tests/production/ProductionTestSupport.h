// A fresh licence and material state over small tables for each production test.
#pragma once

#include <string>
#include <vector>

#include "../support/TableFixture.h"
#include "app/PivUtility.h"
#include "production/ClicenseData.h"
#include "production/GameSceneLicenses.h"

namespace prodtest {

using tabletest::Row;

// A licence row; further keys may be appended.
inline Row licence(int number, int kind, int level, Row more = {}) {
    // All values are text, as in the game's tables. The keys in more come after these four.
    Row row{{"LicenseNum", std::to_string(number)},
            {"Kind", std::to_string(kind)},
            {"Level", std::to_string(level)},
            {"EXP", "10"}};
    row.insert(row.end(), more.begin(), more.end());
    return row;
}

// The licence and material state is static and outlives a test, so it is released both before and
// after each one.
class ProductionTest : public tabletest::TableTest {
protected:
    void SetUp() override {
        tabletest::TableTest::SetUp();
        GameSceneLicenses::allLicenseRelese();
        ClicenseData::releaseTables();
    }
    void TearDown() override {
        // The production state goes first, while the base fixture is still set up.
        GameSceneLicenses::allLicenseRelese();
        ClicenseData::releaseTables();
        tabletest::TableTest::TearDown();
    }
    void useLicences(const std::vector<Row>& rows) {
        // The order matters: the file must exist before the tables are loaded, and setVariable
        // works from the loaded tables.
        writeTable("LicenseData.plist", rows);
        loadTables();
        GameSceneLicenses::setVariable();
    }
    static engine::Dictionary* licenceRecord(int number) { return ClicenseData::recordAt(number); }
    static std::string mark(int number, const char* key) {
        const char* value = PivUtility::valueForKey(key, licenceRecord(number));
        // A null value gets a visible text, because building a std::string from a null pointer is
        // undefined.
        return value ? value : "<absent>";
    }
};

}  // namespace prodtest
