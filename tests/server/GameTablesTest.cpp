// The game tables the procedures answer from: read by column name, and a missing or malformed table stops the
// server with the table's name and line.
#include "ServerTest.h"
#include "server/GameTables.h"

#include <sstream>

namespace {

std::vector<server::Table::Row> parse(const std::string& text) {
    std::istringstream in(text);
    return server::Table::parse(in, "Sample.tsv");
}

// The message of the TableError that the call throws, or "" when it throws none.
template <class Call>
std::string refusal(Call call) {
    try {
        call();
    } catch (const server::TableError& error) {
        return error.what();
    }
    return "";
}

TEST(GameTables, RowsAreReadByColumnNameWithoutTheColumnMarks) {
    const auto rows = parse(
        "# a comment before the header\n"
        "Num\tName\tPrice?\tList[]\r\n"
        "\n"
        "7\tPot bunga\t120\t1^2\r\n"
        "# a comment between rows\n"
        "8\tLampu\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].number("Num"), 7);
    EXPECT_EQ(rows[0].text("Name"), "Pot bunga");
    EXPECT_EQ(rows[0].number("Price"), 120);
    EXPECT_EQ(rows[0].text("List"), "1^2");
    EXPECT_EQ(rows[1].text("Price"), "") << "a row that stops early has empty fields";
    EXPECT_EQ(rows[1].number("List"), 0);
}

TEST(GameTables, AMalformedTableIsRefusedWithItsNameAndLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"", "table Sample.tsv has no header line"},
        {"# only a comment\n\n", "table Sample.tsv has no header line"},
        {"Num\tName\n1\tA\n2\tB\textra\n", "table Sample.tsv, line 3: 3 fields under 2 columns"},
        {"Num\tPrice\tPrice?\n", "table Sample.tsv, line 1: the column \"Price\" is named twice"},
    };
    for (const Case& c : cases) EXPECT_EQ(refusal([&] { parse(c.text); }), c.message) << c.text;

    const auto rows = parse("Num\n1\n");
    EXPECT_EQ(refusal([&] { rows[0].text("Count"); }), "table Sample.tsv has no column \"Count\"");
}

TEST(GameTables, AMissingTableIsRefusedWithItsName) {
    TempFolder folder;
    const std::string message = refusal([&] { server::Table::read(folder.path() / "ShopItems.tsv"); });
    EXPECT_TRUE(message.starts_with("table ShopItems.tsv cannot be read")) << message;
}

// A reader that a test can point at a table that is not there.
bool g_askForMissingTable = false;
const server::TableRegistration kMissingTable{[] {
    if (g_askForMissingTable) server::gameTable("NoSuchTable.tsv");
}};

TEST(GameTables, AServerWhoseTableIsMissingIsNotMade) {
    TempFolder folder;
    const server::LocalServerOptions options{
        .databaseFile = folder.path() / "game.db", .contentFolder = folder.path(), .requestKey = std::string(kTestKey)};
    EXPECT_NO_THROW(server::LocalServer{options}) << "every table the procedures read is there";

    g_askForMissingTable = true;
    const std::string message = refusal([&] { server::LocalServer{options}; });
    g_askForMissingTable = false;
    EXPECT_TRUE(message.starts_with("table NoSuchTable.tsv cannot be read")) << message;
}

}  // namespace
