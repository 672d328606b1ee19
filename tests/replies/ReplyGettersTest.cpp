// How each wire type reads through the typed getters: what a handler gets for the value the server sent.
#include <cstdint>
#include <limits>

#include "ReplyTestSupport.h"
#include "replies/PivCallBack.h"

namespace {

using replytest::reply;

using ReplyGetters = replytest::ReplyTest;

PivCallBack& getters() {
    return *PivCallBack::sharedCallBack();
}

TEST_F(ReplyGetters, EachGetterReadsOnlyItsOwnWireTypes) {
    const std::string withZero("ab\0cd", 5);
    auto r = reply([&](auto& p) {
        p.pack_map(6);
        p.pack("seven");
        p.pack(7);
        p.pack("digits");
        p.pack("12");
        p.pack("big");
        p.pack(std::uint64_t{std::numeric_limits<std::int32_t>::max()} + 1);
        p.pack("half");
        p.pack(0.5);
        p.pack("zero");
        p.pack(withZero);
        p.pack("list");
        p.pack_array(3);
        p.pack(1);
        p.pack(2);
        p.pack(3);
    });
    PivCallBack& g = getters();
    const ReplyMap* m = &r.map;

    // An integer: no text, its digits as an engine string, the number; never a real.
    EXPECT_EQ(g.getValueStringFromMap(m, "seven"), "");
    ASSERT_NE(g.getValueObjectPointFromMap(m, "seven"), nullptr);
    EXPECT_EQ(g.getValueObjectPointFromMap(m, "seven")->text(), "7");
    EXPECT_EQ(g.getValueIntegerFromMap(m, "seven"), 7);
    EXPECT_THROW(g.getValueDoubleFromMap(m, "seven"), msgpack::type_error);
    // Digits sent as text are not parsed.
    EXPECT_EQ(g.getValueIntegerFromMap(m, "digits"), 0);
    // Beyond 32 bits: only the 64-bit getter reads it.
    EXPECT_THROW(g.getValueIntegerFromMap(m, "big"), msgpack::type_error);
    EXPECT_EQ(g.getValueLongLongFromMap(m, "big"), 2'147'483'648LL);
    // A real as text has six decimals.
    EXPECT_EQ(g.getValueObjectPointFromMap(m, "half")->text(), "0.500000");
    // A zero byte inside raw text: the string keeps every byte, the engine string stops there.
    EXPECT_EQ(g.getValueStringFromMap(m, "zero"), withZero);
    EXPECT_EQ(g.getValueObjectPointFromMap(m, "zero")->text(), "ab");
    // An array in wire order; a map is no list.
    auto list = g.getValueListFromMap(m, "list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(g.getElementIntergerFromList(list.get(), 0), 1);
    EXPECT_EQ(g.getElementIntergerFromList(list.get(), 2), 3);
}

TEST_F(ReplyGetters, MissingKeysLogAndYieldTheirDefaults) {
    auto r = reply([](auto& p) {
        p.pack_map(1);
        p.pack("mode");
        p.pack("chktime");
    });
    PivCallBack& g = getters();
    EXPECT_EQ(g.getValueStringFromMap(&r.map, "return"), "");
    EXPECT_TRUE(m_log.contains(">> getValueStringFromMap: NO_MATCH_FOR_KEY!"));
    EXPECT_EQ(g.getValueIntegerFromMap(&r.map, "gold"), -1);
    EXPECT_EQ(g.getValueLongLongFromMap(&r.map, "gold"), -1);
    EXPECT_TRUE(m_log.contains(">> getValueIntegerFromMap: NO_MATCH_FOR_KEY!"));
    EXPECT_EQ(g.getValueDoubleFromMap(&r.map, "rate"), -1.0);
    EXPECT_TRUE(m_log.contains(">> getValueFloatFromMap: NO_MATCH_FOR_KEY!"));
    EXPECT_EQ(g.covertIntFromNumber(&r.map, "rate"), -1);
    EXPECT_EQ(g.getValueObjectPointFromMap(&r.map, "id"), nullptr);
    EXPECT_EQ(g.getValueListFromMap(&r.map, "data"), nullptr);
    EXPECT_EQ(g.getValueMapFromMap(&r.map, "data"), nullptr);
    EXPECT_TRUE(m_log.contains(">> getValueMapFromMap: NO_MATCH_FOR_KEY!"));
}

TEST_F(ReplyGetters, NumbersConvertTowardZeroAndOtherTypesReadMinusTwo) {
    auto r = reply([](auto& p) {
        p.pack_map(3);
        p.pack("up");
        p.pack(2.75);
        p.pack("down");
        p.pack(-2.75);
        p.pack("text");
        p.pack("3");
    });
    PivCallBack& g = getters();
    EXPECT_EQ(g.covertIntFromNumber(&r.map, "up"), 2);
    EXPECT_EQ(g.covertIntFromNumber(&r.map, "down"), -2);
    EXPECT_EQ(g.covertIntFromNumber(&r.map, "text"), -2);
    EXPECT_TRUE(m_log.contains(">> getValueNumberFromMap: NO_MATCH_FOR_TYPE!"));
}

TEST_F(ReplyGetters, ListElementsReadByTypeAndNothingPastTheEnd) {
    auto r = reply([](auto& p) {
        p.pack_map(1);
        p.pack("data");
        p.pack_array(3);
        p.pack("x");
        p.pack_map(3);
        p.pack("a");
        p.pack(1);
        p.pack("b");
        p.pack("x");
        p.pack("c");
        p.pack_nil();
        p.pack(std::string(1200, 'q'));
    });
    PivCallBack& g = getters();
    auto list = g.getValueListFromMap(&r.map, "data");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 3u);

    EXPECT_EQ(g.getElementStringFromList(list.get(), 0), "x");
    // A map element is no list: reading it as one is a type error, contained by the dispatch.
    EXPECT_THROW(g.getElementListFromList(list.get(), 1), msgpack::type_error);
    // A record of texts: numbers formatted, nil empty.
    engine::RefPtr<engine::Dictionary> record = g.getElementDictFromList(list.get(), 1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->valueForKey("a"), "1");
    EXPECT_EQ(record->valueForKey("b"), "x");
    EXPECT_EQ(record->valueForKey("c"), "");
    // The value getter keeps 1151 bytes of a long text.
    EXPECT_EQ(g.getElementObjectFromList(list.get(), 2).size(), 1151u);
    EXPECT_EQ(g.getElementStringFromList(list.get(), 2).size(), 1200u);

    // A handler that reads a fixed position of a shorter list gets nothing, not what lies behind the list.
    EXPECT_EQ(g.getElementStringFromList(list.get(), 3), "");
    EXPECT_EQ(g.getElementIntergerFromList(list.get(), 5), 0);
    EXPECT_EQ(g.getElementLongLongFromList(list.get(), 3), 0);
    EXPECT_EQ(g.getElementObjectPointFromList(list.get(), 3), nullptr);
    EXPECT_EQ(g.getElementMapFromList(list.get(), 3), nullptr);
    EXPECT_EQ(g.getElementDictFromList(list.get(), 3), nullptr);
}

}  // namespace
