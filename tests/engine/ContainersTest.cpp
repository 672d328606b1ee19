// Strings, arrays and dictionaries: readings of text, mixed contents, order and sharing.
#include <gtest/gtest.h>

#include "engine/Containers.h"

using namespace engine;

namespace {

// Checks how strings are read as numbers and truth values, and how arrays and dictionaries keep,
// order and release what they hold. Containers are used through counted handles, so copying a
// handle shares the contents, and the tests compare object pointers where identity matters. Failed
// lookups are expected to give null, -1 or an empty text. Many checks build on the contents left
// by the lines before them, so their order matters.
TEST(ContainersTest, StringReadsLeadingNumbersAndTruth) {
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
        bool asBool;
    };
    // Leading blanks are skipped and reading stops at the first character that does not fit. So
    // "12e1x" is 12 as an integer but 12 * 10 = 120 as a float, and -3.75 is cut to -3, not
    // rounded. A text is true when its number is not zero or when it says true or yes, in upper or
    // lower case.
    const Case cases[] = {
        {"42", 42, 42, true},     {"  7 apples", 7, 7, true}, {"-3.75", -3, -3.75f, true}, {"abc", 0, 0, false},
        {"", 0, 0, false},        {"0", 0, 0, false},         {"0.0", 0, 0, false},        {"true", 0, 0, true},
        {"TRUE", 0, 0, true},     {"Yes", 0, 0, true},        {"false", 0, 0, false},      {"no", 0, 0, false},
        {"12e1x", 12, 120, true},
    };
    for (const Case& c : cases) {
        auto text = String::create(c.text);
        EXPECT_EQ(text->intValue(), c.asInt) << c.text;
        EXPECT_FLOAT_EQ(text->floatValue(), c.asFloat) << c.text;
        EXPECT_EQ(text->boolValue(), c.asBool) << c.text;
    }
    EXPECT_EQ(String::create("9000000000")->longLongValue(), 9'000'000'000LL);
    // Above the largest int, 2147483647, but within 32 unsigned bits, so reading it by way of an
    // int would spoil it.
    EXPECT_EQ(String::create("4000000000")->uintValue(), 4'000'000'000u);
}

TEST(ContainersTest, FormattedStringHasNoLengthLimit) {
    const std::string long_(40'000, 'x');
    auto text = String::format("[%s] %d", long_.c_str(), 5);
    // The brackets, the space and the digit add four characters to the 40000.
    EXPECT_EQ(text->length(), long_.size() + 4);
    EXPECT_EQ(text->text().substr(text->length() - 3), "] 5");
    text->append("!");
    EXPECT_EQ(text->text().back(), '!');
}

TEST(ContainersTest, ArrayHoldsMixedObjectsAndNullsAndIsSharedByHandle) {
    auto array = Array::create();
    auto name = String::create("a");
    auto inner = Array::create();
    array->addObject(name);
    array->addObject(nullptr);
    array->addObject(inner);
    array->addObject(name);

    // Copies the handle, not the contents: the removal made through it shows in the count of the
    // first one.
    RefPtr<Array> other = array;      // the same array
    other->removeObject(name.get());  // first occurrence only
    ASSERT_EQ(array->count(), 3u);
    EXPECT_EQ(array->objectAt(0), nullptr);
    EXPECT_EQ(array->at<Array>(1), inner.get());
    // An object of another type reads as null, as does an index past the end or a stored null, so
    // null alone does not tell which it was.
    EXPECT_EQ(array->at<String>(1), nullptr);
    EXPECT_EQ(array->objectAt(9), nullptr);
    EXPECT_EQ(array->indexOfObject(name.get()), 2);
    EXPECT_EQ(array->indexOfObject(String::create("a").get()), -1);  // identity, not equal text

    std::vector<Object*> seen;
    for (const auto& item : *array) seen.push_back(item.get());
    EXPECT_EQ(seen, (std::vector<Object*>{nullptr, inner.get(), name.get()}));

    // From null, inner, a: the insert gives first, null, inner, a; the exchange gives a, null,
    // inner, first; the reversal gives first, inner, null, a.
    array->insertObject(String::create("first"), 0);
    array->exchangeObjectAtIndex(0, 3);
    array->reverseObjects();
    EXPECT_EQ(array->at<String>(0)->text(), "first");
    array->replaceObjectAtIndex(0, nullptr);
    array->removeObjectAtIndex(7);  // out of range: nothing
    array->removeLastObject();
    EXPECT_EQ(array->count(), 3u);
    // The array is added to itself. The loop must stop at the three old entries and survive the
    // storage growing while it reads from it.
    array->addObjectsFromArray(*array);
    EXPECT_EQ(array->count(), 6u);
    array->removeAllObjects();
    EXPECT_TRUE(array->empty());
    // Only the local handle is left, so the removals gave back each reference that the array had
    // taken.
    EXPECT_EQ(name->referenceCount(), 1u);
}

// Empties the array that holds it when it is destroyed.
class SelfRemoving : public Object {
public:
    explicit SelfRemoving(Array& owner) : m_owner(owner) {}
    // Runs when the last handle goes, which in the test happens inside the array's own removal
    // call.
    ~SelfRemoving() override { m_owner.removeAllObjects(); }

private:
    // A plain reference, as a counted handle would let the array and its entry keep each other
    // alive. The array must therefore outlive this object.
    Array& m_owner;
};

TEST(ContainersTest, RemovingAnObjectWhoseDestructorTouchesTheArrayIsSafe) {
    auto array = Array::create();
    array->addObject(make<SelfRemoving>(*array));
    array->addObject(String::create("b"));
    // Destroying the entry empties the array during the removal, which also drops "b". The array
    // must not go on with positions or entries that it read before the destructor ran.
    array->removeObjectAtIndex(0);
    EXPECT_TRUE(array->empty());
}

TEST(ContainersTest, DictionaryKeepsFirstInsertionOrder) {
    auto dict = Dictionary::create();
    dict->setString("1", "one");
    dict->setString("2", "two");
    dict->setObject(Array::create(), "list");
    dict->setString("II", "two");  // replaces the value where the key stands

    // Replacing "two" kept its second place instead of moving it to the end.
    EXPECT_EQ(dict->allKeys(), (std::vector<std::string>{"one", "two", "list"}));
    EXPECT_EQ(dict->valueForKey("two"), "II");
    EXPECT_EQ(dict->valueForKey("list"), "");  // not a text
    EXPECT_EQ(dict->valueForKey("missing"), "");
    EXPECT_EQ(dict->objectForKey("missing"), nullptr);
    EXPECT_NE(dict->get<Array>("list"), nullptr);

    EXPECT_FALSE(dict->insertObject(String::create("uno"), "one"));  // an insert keeps the existing value
    EXPECT_TRUE(dict->insertObject(String::create("3"), "three"));
    EXPECT_EQ(dict->valueForKey("one"), "1");

    std::string walked;
    for (const auto& entry : *dict) walked += entry.key + ";";
    // The refused insert left no trace, and "three" went to the end as a new key.
    EXPECT_EQ(walked, "one;two;list;three;");

    dict->removeObjectForKey("two");
    // Removing a key that is not there changes nothing, so four entries less "two" leave three.
    dict->removeObjectForKey("absent");
    EXPECT_EQ(dict->count(), 3u);
    dict->removeAllObjects();
    EXPECT_EQ(dict->count(), 0u);
}

}  // namespace
