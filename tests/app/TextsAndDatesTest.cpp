// Texts and dates: the player state's texts that replies may leave null, the name cut of labels, the date
// arithmetic on the server's date texts and the formatted-text helpers.
#include <cstring>

#include "AppTestSupport.h"
#include "app/PivUtility.h"
#include "support/LocalTime.h"

namespace {

using apptest::FrameTest;

// The returned pointer holds the string. Passed as a temporary, it lets go at the end of the
// statement, so a setter that keeps the text needs its own copy or reference.
engine::RefPtr<engine::String> text(const char* s) {
    return engine::String::create(s);
}

// Whether the bytes are well-formed UTF-8.
bool isUtf8(const std::string& s) {
    // At the top of each round i stands on a lead byte, because it moves on by whole characters.
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A
        // continuation byte such as 0x80 matches no row and gives 0.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // This comes before the continuation bytes are read and keeps s[i + k] in range. A
        // two-byte character cut after its first byte fails here.
        if (length == 0 || i + length > s.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

using PlayerTexts = FrameTest;

TEST_F(PlayerTexts, ALastVisitDateNeverStoredReadsEmpty) {
    // The result is dereferenced at once, so the getter must return a string even when nothing was
    // stored.
    EXPECT_EQ(state().getM_strLastVisitDate()->text(), "");
    state().setM_strLastVisitDate(text("240101120000"));
    auto copy = state().getM_strLastVisitDate();
    EXPECT_EQ(copy->text(), "240101120000");
    copy->assign("changed");  // the caller's own copy
    EXPECT_EQ(state().getM_strLastVisitDate()->text(), "240101120000");
}

// Unlike the visit date, a login key never set reads as null. Null passed to the setter is ignored
// both before and after a text is stored.
TEST_F(PlayerTexts, ANullKeyOrLinkChangesNothing) {
    state().setLoginKey(nullptr);
    EXPECT_EQ(state().getLoginKey(), nullptr);
    state().setLoginKey(text("key-1"));
    // Keeping this raw pointer across the next set works because the setter writes into the
    // existing string.
    engine::String* key = state().getLoginKey();
    state().setLoginKey(text("key-2"));
    EXPECT_EQ(state().getLoginKey(), key);  // the record's own string, its text replaced
    state().setLoginKey(nullptr);
    EXPECT_EQ(state().getLoginKey()->text(), "key-2");

    state().setM_strEventPromotionUrl(text("http://a"));
    state().setM_strEventPromotionUrl(nullptr);
    EXPECT_EQ(state().getM_strEventPromotionUrl()->text(), "http://a");
}

// With a count of 10, the twelve letters a to l become the eleven letters a to k and the dots. Ten
// letters or fewer come back whole, without dots.
TEST(CutHangle, PlainTextKeepsCountPlusOneLettersAndDots) {
    EXPECT_EQ(WZUserData::cutHangle("abcdefghijkl", 10), "abcdefghijk...");
    EXPECT_EQ(WZUserData::cutHangle("abc", 10), "abc");
    EXPECT_EQ(WZUserData::cutHangle("abcdefghij", 10), "abcdefghij");
}

// With a count of 4, two Hangul characters fill 2 + 2 columns; in the mixed text, "ab" and one
// character fill 1 + 1 + 2. No extra character is kept here, unlike with plain letters.
TEST(CutHangle, ThreeByteCharactersCountTwoColumns) {
    EXPECT_EQ(WZUserData::cutHangle("가나다라마", 4), "가나...");
    EXPECT_EQ(WZUserData::cutHangle("ab가나다라", 4), "ab가...");
}

// The exact cut is left open. What must hold is valid UTF-8, the closing dots, and a kept part
// that begins the original text.
TEST(CutHangle, TwoAndFourByteCharactersAreNeverSplit) {
    struct Case {
        const char* name;
        int count;
    };
    // Every name is longer than its count allows, so dots are due each time. A leading "a" moves
    // the wide characters to other byte offsets, where a cut by bytes would split them.
    const Case cases[] = {
        {"éééééééé", 4}, {"éééééééé", 5}, {"aéééééé", 3},   {"😀😀😀😀😀", 4},
        {"😀😀😀😀😀", 6},    {"a😀b😀c😀", 3},   {"Ñandú😀ção", 2}, {"ыыыыыыыыыы", 7},
    };
    for (const Case& c : cases) {
        const std::string cut = WZUserData::cutHangle(c.name, c.count);
        EXPECT_TRUE(isUtf8(cut)) << c.name << " at " << c.count << " gave " << cut;
        EXPECT_TRUE(cut.ends_with("...")) << c.name << " at " << c.count;
        EXPECT_TRUE(std::string(c.name).starts_with(cut.substr(0, cut.size() - 3))) << c.name;
    }
}

TEST(CutHangle, LongTextsStayInsideTheLabelBuffer) {
    std::string name;
    for (int i = 0; i < 100; ++i) name += "한";  // 300 bytes
    // A hundred characters take 200 columns, well under 400, so the column count cuts nothing and
    // the shortening comes from the buffer's limit.
    const std::string cut = WZUserData::cutHangle(name, 400);
    EXPECT_LE(cut.size(), 255u);
    EXPECT_TRUE(isUtf8(cut));
}

using Dates = FrameTest;

using testsupport::localEpoch;

TEST_F(Dates, DateTextsReadAsLocalTime) {
    // The digits read as year, month, day, hour, minute and second, two each, with the year
    // counted from 2000.
    EXPECT_EQ(PivUtility::calcTotalSec(text("130101000000")), localEpoch(2013, 1, 1, 0, 0, 0));
    EXPECT_EQ(PivUtility::calcTotalSec(text("1301010000")), localEpoch(2013, 1, 1, 0, 0, 0));  // no seconds
    EXPECT_EQ(PivUtility::calcDateTimeInterval(text("240310000000"), text("240311000000")), 86400);
    // The interval is the second date minus the first and keeps its sign.
    EXPECT_EQ(PivUtility::calcDateTimeInterval(text("240311000000"), text("240310235930")), -30);

    // The stored today date stands in for the clock, so 13:00 against 12:00 leaves 3600 seconds.
    // The day comparison ignores the time and accepts a text of six digits.
    state().setTodayDate(text("240310120000"));
    EXPECT_EQ(PivUtility::calcRemainTime(text("240310130000")), 3600);
    EXPECT_TRUE(PivUtility::IsSameTodayWithOtherDay(text("240310235959")));
    EXPECT_FALSE(PivUtility::IsSameTodayWithOtherDay(text("240311")));
}

TEST_F(Dates, NullOrShortDateTextsGiveZero) {
    // The today date starts as "0" until the server sends one.
    ASSERT_EQ(state().getTodayDate()->text(), "0");
    EXPECT_EQ(PivUtility::calcRemainTime(text("240310130000")), 0);
    // The last text has nine digits, one fewer than the ten-digit form that is still read as a
    // date.
    for (const char* shortText : {"", "0", "2403", "240310120"}) {
        EXPECT_EQ(PivUtility::calcTotalSec(text(shortText)), 0) << shortText;
        EXPECT_EQ(PivUtility::calcDateTimeInterval(text(shortText), text("240310120000")), 0) << shortText;
        EXPECT_EQ(PivUtility::calcDateTimeInterval(text("240310120000"), text(shortText)), 0) << shortText;
    }
    EXPECT_EQ(PivUtility::calcTotalSec(nullptr), 0);
    EXPECT_EQ(PivUtility::calcDateTimeInterval(nullptr, text("240310120000")), 0);
    // The date was "0" before this call, so the results below must be the same whether null is
    // stored or ignored.
    state().setTodayDate(nullptr);
    EXPECT_EQ(PivUtility::calcRemainTime(text("240310130000")), 0);
    EXPECT_FALSE(PivUtility::IsSameTodayWithOtherDay(text("240310")));
}

TEST_F(Dates, TheEventNoticeStaysHiddenOnlyOnTheDayItWasHidden) {
    auto& defaults = engine::UserDefault::shared();
    // This relies on the getter handing out the state's own string: assigning to a copy would
    // leave the current day unchanged.
    state().getM_sYYMMDD()->assign("260301");
    state().setM_eventPromotion(2);
    struct Case {
        bool hidden;
        const char* hiddenOn;
        int shown;
        bool stillHidden;
    };
    const Case cases[] = {
        {false, "260301", 2, false},  // not hidden at all
        {true, "260301", 0, true},    // hidden today
        {true, "260228", 2, false},   // hidden on another day: the mark is cleared
    };
    for (const Case& c : cases) {
        defaults.setBoolForKey("TodayBlindEventNotice", c.hidden);
        defaults.setStringForKey("TodayDate", c.hiddenOn);
        EXPECT_EQ(PivUtility::CheckEventNoticShow(), c.shown) << c.hidden << " " << c.hiddenOn;
        // The mark is read after the check, because the check itself clears a mark left from
        // another day.
        EXPECT_EQ(defaults.getBoolForKey("TodayBlindEventNotice", false), c.stillHidden) << c.hiddenOn;
    }
}

TEST(FormattedTexts, MakeStrReusesItsBuffersAfter128Calls) {
    // The returned text lives in one of 128 buffers used in turn, so it stays valid for the next
    // 127 calls and is overwritten by the one after.
    char* first = MakeStr("call %d", 0);
    EXPECT_STREQ(first, "call 0");
    for (int i = 1; i < 128; ++i) MakeStr("call %d", i);
    EXPECT_STREQ(first, "call 0");
    MakeStr("call %d", 128);
    EXPECT_STREQ(first, "call 128");

    // The first two helpers cut a long text at 1151 characters; the third returns all 2000.
    const std::string longText(2000, 'x');
    EXPECT_EQ(std::strlen(MakeStr("%s", longText.c_str())), 1151u);
    EXPECT_EQ(MakeCCString("%s", longText.c_str())->length(), 1151u);
    EXPECT_EQ(makeConstChar("%s", longText.c_str()).size(), 2000u);
}

TEST(FormattedTexts, SplittingAndPieces) {
    EXPECT_EQ(spliteStr("abcdefgh", 0, 6), "abcdef");
    // The last argument is a length, not an end position. A length past the end stops at the end,
    // and null gives an empty text.
    EXPECT_EQ(spliteStr("abcdefgh", 2, 4), "cdef");
    EXPECT_EQ(spliteStr("abc", 1, 10), "bc");
    EXPECT_EQ(spliteStr(nullptr, 0, 3), "");

    auto source = text("1^2^^3");
    auto fields = PivUtility::ArrayByString(source, text("^"));
    // The empty field between the two neighbouring separators is dropped, so "3" sits at index 2.
    ASSERT_EQ(fields->count(), 3u);
    EXPECT_EQ(fields->at<engine::String>(0)->text(), "1");
    EXPECT_EQ(fields->at<engine::String>(2)->text(), "3");
    EXPECT_EQ(source->text(), "1^2^^3");
    // Percent signs must come through as plain text; used as a printf format, they would ask for
    // arguments that are not there.
    EXPECT_EQ(PivUtility::ArrayByString(text("%s%n"), text(","))->at<engine::String>(0)->text(), "%s%n");

    EXPECT_EQ(PivUtility::GetPlayerType(text("31")), 31);
    // "031" equals 31 as a number and still gives 0, so the text itself has to match.
    for (const char* other : {"38", "3", "031", ""}) EXPECT_EQ(PivUtility::GetPlayerType(text(other)), 0) << other;
    EXPECT_EQ(PivUtility::GetPlayerType(nullptr), 0);
}

TEST(GameRecords, TypedReads) {
    auto record = engine::Dictionary::create();
    // The value comes first and the key second.
    record->setString("abc", "word");
    record->setString("2", "two");
    record->setString("-7", "negative");
    record->setString("1.5", "half");
    record->setString("9000000000", "big");
    EXPECT_FALSE(PivUtility::valueForKeyBool("word", record));
    EXPECT_TRUE(PivUtility::valueForKeyBool("two", record));
    EXPECT_EQ(PivUtility::valueForKeyInt("negative", record), -7);
    EXPECT_FLOAT_EQ(PivUtility::valueForKeyFloat("half", record), 1.5f);
    EXPECT_EQ(PivUtility::valueForKeyLongLong("big", record), 9'000'000'000LL);
    EXPECT_EQ(PivUtility::valueForKeyInt("absent", record), 0);
    EXPECT_EQ(PivUtility::valueForKey("absent", record), nullptr);
    // A number the value cannot hold reads as none, never as a wrapped one.
    EXPECT_EQ(PivUtility::valueForKeyInt("big", record), 0);
    // This is one below the smallest 32-bit int and would wrap to 2147483647.
    record->setString("-2147483649", "below");
    record->setString("99999999999999999999", "huge");
    EXPECT_EQ(PivUtility::valueForKeyInt("below", record), 0);
    EXPECT_EQ(PivUtility::valueForKeyUInt("below", record), 0u);
    EXPECT_EQ(PivUtility::valueForKeyLongLong("huge", record), 0);
    record->setString("12 kain", "leading");
    EXPECT_EQ(PivUtility::valueForKeyInt("leading", record), 12) << "the leading number, as before";
    EXPECT_EQ(PivUtility::valueForKeyInt("two", nullptr), 0);
    EXPECT_EQ(PivUtility::valueForKeyString("two", nullptr), nullptr);
}

}  // namespace
