// A data table, written as tab-separated text, reaches the game as the records its table loader reads.
#include <gtest/gtest.h>

#include "Files.h"
#include "PackerTestSupport.h"
#include "TablePacker.h"

namespace glimora::packer {
namespace {

using testing::readPropertyList;
using testing::Record;

std::vector<Record> recordsOf(std::string_view tsv) {
    return readPropertyList(TablePacker::toPropertyList(tsv, "test.tsv"));
}

TEST(TablePacker, EveryRowBecomesOneRecordOfTextValuesInRowOrder) {
    const auto records = recordsOf(
        "# licences\n"
        "LicenseNum\tName\tLevel\tPrice\n"
        "1\tKaos polos\t0012\t1500\r\n"
        "\n"
        "2\tRok & blus <baru>\t3\t\n");
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0], (Record{{"LicenseNum", "1"}, {"Name", "Kaos polos"}, {"Level", "0012"}, {"Price", "1500"}}));
    // Markup characters survive the round trip; an empty cell reads as the loader's "0".
    EXPECT_EQ(records[1], (Record{{"LicenseNum", "2"}, {"Name", "Rok & blus <baru>"}, {"Level", "3"}, {"Price", "0"}}));
}

TEST(TablePacker, EscapesGiveLineBreaksTabsAndBackslashes) {
    const auto records = recordsOf("text\nBaris satu\\nBaris\\tdua \\\\ selesai\n");
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].at("text"), "Baris satu\nBaris\tdua \\ selesai");
}

TEST(TablePacker, AListColumnIsWrittenAsANestedArray) {
    const std::string xml = TablePacker::toPropertyList("Kind\tItems[]\n1\t10|20|30\n2\t\n", "test.tsv");
    EXPECT_NE(xml.find("<key>Items</key>\n\t\t<array>\n\t\t\t<string>10</string>\n\t\t\t<string>20</string>\n"
                       "\t\t\t<string>30</string>\n\t\t</array>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<key>Items</key>\n\t\t<array/>"), std::string::npos) << xml;
    // The game's loader reads a nested list as "0", and the pairs after it stay in step.
    const auto records = readPropertyList(xml);
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0], (Record{{"Kind", "1"}, {"Items", "0"}}));
}

TEST(TablePacker, AnOptionalColumnLeavesTheKeyOutWhereItsCellIsEmpty) {
    // The game tells a gold item from a cash item by which key the record holds.
    const auto records = recordsOf("Name\tPrice?\tCash?\tTags[]?\nKaos\t500\t\ta|b\nTopi\t\t0\t\n");
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0], (Record{{"Name", "Kaos"}, {"Price", "500"}, {"Tags", "0"}}));
    EXPECT_EQ(records[1], (Record{{"Name", "Topi"}, {"Cash", "0"}}));
}

TEST(TablePacker, RefusesTablesTheLoaderWouldReadWrongly) {
    struct Case {
        const char* what;
        const char* tsv;
    };
    const Case cases[] = {
        {"a repeated column", "Level\tLevel\n1\t2\n"},
        {"a list column and a plain one with the same key", "Level\tLevel[]\n1\t2\n"},
        {"an optional column and a plain one with the same key", "Price\tPrice?\n1\t2\n"},
        {"a column without a name", "Level\t\n1\t2\n"},
        {"a row longer than the header", "Level\n1\t2\n"},
        {"a cell of only spaces", "Name\tLevel\n   \t1\n"},
        {"an unknown escape", "Name\na\\qb\n"},
        {"a control character", "Name\na\x01b\n"},
        {"no header", "# nothing but a comment\n"},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(TablePacker::toPropertyList(c.tsv, "test.tsv"), PackError) << c.what;
    }
}

}  // namespace
}  // namespace glimora::packer
