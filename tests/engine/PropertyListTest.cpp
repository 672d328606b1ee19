// Property lists: nested dictionaries and arrays of texts, read from a file, the package or memory, and written back.
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "engine/PropertyList.h"
#include "engine/Storage.h"

namespace engine {
namespace {

using testing::TempFolder;
using testing::writeFile;
using testing::writeZip;

// Parses fixed documents, checks the resulting tree of dictionaries, arrays and strings, and
// compares a tree built in memory with what comes back after writing it to a file. This document
// serves twice: parsed directly as text, and packed into a zip to be found by resource name. The
// file tests set paths on the shared FileUtils, which keeps them after a test ends, so a test that
// depends on a path has to set it itself.
constexpr const char* kFrames = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>btn_x.png</key>
        <dict>
            <key>frame</key><string>{{2,4},{60,60}}</string>
            <key>rotated</key><false/>
            <key>trimmed</key><true/>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer> 2 </integer>
        <key>scale</key><real>0.5</real>
        <key>textureFileName</key><string>ui.png</string>
    </dict>
    <key>levels</key>
    <array>
        <integer>1</integer>
        <array><string>a</string><string/></array>
        <dict/>
    </array>
</dict>
</plist>
)";

TEST(PropertyListTest, ReadsNestedDictionariesAndArraysWithScalarsAsText) {
    // The parser returns a general object, since the top level may be a dictionary or an array;
    // the cast gives null if it is not the expected kind.
    auto root = dynamicRefCast<Dictionary>(parsePropertyList(kFrames));
    ASSERT_TRUE(root);
    // Keys come back in document order, not sorted: "levels" is last here but would come second by
    // name.
    EXPECT_EQ(root->allKeys(), (std::vector<std::string>{"frames", "metadata", "levels"}));

    auto* frame = root->get<Dictionary>("frames")->get<Dictionary>("btn_x.png");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->valueForKey("frame"), "{{2,4},{60,60}}");
    // The flag elements have no text of their own; the element name becomes the value.
    EXPECT_EQ(frame->valueForKey("rotated"), "false");
    EXPECT_EQ(frame->valueForKey("trimmed"), "true");

    auto* metadata = root->get<Dictionary>("metadata");
    // The document has spaces around this number, and they are dropped. Strings keep theirs, as
    // the writing test below checks.
    EXPECT_EQ(metadata->valueForKey("format"), "2");
    EXPECT_EQ(metadata->get<String>("scale")->floatValue(), 0.5f);
    EXPECT_EQ(metadata->valueForKey("textureFileName"), "ui.png");

    auto* levels = root->get<Array>("levels");
    ASSERT_TRUE(levels);
    ASSERT_EQ(levels->count(), 3u);
    EXPECT_EQ(levels->at<String>(0)->text(), "1");
    auto* inner = levels->at<Array>(1);
    ASSERT_TRUE(inner);
    ASSERT_EQ(inner->count(), 2u);
    EXPECT_EQ(inner->at<String>(0)->text(), "a");
    // A self-closing string is an empty text that still takes its place in the array, so the count
    // stays 2.
    EXPECT_EQ(inner->at<String>(1)->text(), "");
    EXPECT_EQ(levels->at<Dictionary>(2)->count(), 0u);
}

TEST(PropertyListTest, ATopLevelArrayOfRecordsKeepsTheFirstOfTwoEqualKeys) {
    auto records = dynamicRefCast<Array>(parsePropertyList(
        "<plist><array><dict><key>Level</key><string>0012</string><key>Level</key><string>9</string></dict>"
        "<dict><key>Level</key><string>3</string></dict></array></plist>"));
    ASSERT_TRUE(records);
    ASSERT_EQ(records->count(), 2u);
    EXPECT_EQ(records->at<Dictionary>(0)->count(), 1u);
    // The leading zeros survive because scalars stay text; a later duplicate neither replaces the
    // value nor adds an entry.
    EXPECT_EQ(records->at<Dictionary>(0)->valueForKey("Level"), "0012");
    EXPECT_EQ(records->at<Dictionary>(1)->valueForKey("Level"), "3");
}

TEST(PropertyListTest, RefusesMalformedDocuments) {
    const char* documents[] = {
        "",
        "not xml",
        "<plist><dict><key>a</key><string>b</string>",     // cut off
        "<plist></plist>",                                 // no value
        "<plist><dict><key>a</key></dict></plist>",        // a key without its value
        "<plist><dict><string>a</string></dict></plist>",  // a value without its key
        "<plist><array><color>red</color></array></plist>",
    };
    // A refusal is a null handle, so callers have to test the result before using it.
    for (const char* document : documents) EXPECT_FALSE(parsePropertyList(document)) << document;

    // The tags balance, so this document is well formed; it is the nesting of 1000 arrays that
    // gets it refused.
    std::string deep;
    for (int i = 0; i < 1000; ++i) deep += "<array>";
    for (int i = 0; i < 1000; ++i) deep += "</array>";
    EXPECT_FALSE(parsePropertyList("<plist>" + deep + "</plist>"));
}

TEST(PropertyListTest, WritesWhatItReadsBack) {
    TempFolder folder;
    FileUtils::shared().setWritablePath(folder.dir());

    auto record = make<Dictionary>();
    record->setString("Pot bunga", "name");
    // These characters have a meaning in XML and have to be escaped on writing to come back as
    // text.
    record->setString("<&> \"quoted\" 'single'", "markup");
    record->setString("  spaced  ", "spaces");
    // Blank and empty texts are separate cases: the three spaces must not collapse to an empty
    // string on the way.
    record->setString("   ", "blank");
    record->setString("", "empty");
    record->setString("line one\nline two", "lines");
    record->setString("日本語と한국어", "scripts");
    auto tags = make<Array>();
    tags->addObject(make<String>("new"));
    tags->addObject(make<Dictionary>());
    tags->addObject(make<Array>());
    record->setObject(tags, "tags");
    auto root = make<Array>();
    root->addObject(record);
    root->addObject(make<String>("last"));

    ASSERT_TRUE(writePropertyList(*root, "records.plist"));  // relative: below the writable folder
    auto again = readPropertyListArray(folder / "records.plist");
    ASSERT_TRUE(again);
    ASSERT_EQ(again->count(), 2u);
    auto* back = again->at<Dictionary>(0);
    ASSERT_TRUE(back);
    // Compares the order of the keys as well as their names.
    EXPECT_EQ(back->allKeys(), record->allKeys());
    for (const auto& key : record->allKeys()) {
        // Its value is an array, not a text, so it is checked separately below.
        if (key == "tags") continue;
        EXPECT_EQ(back->valueForKey(key), record->valueForKey(key)) << key;
    }
    auto* backTags = back->get<Array>("tags");
    ASSERT_TRUE(backTags);
    ASSERT_EQ(backTags->count(), 3u);
    EXPECT_EQ(backTags->at<String>(0)->text(), "new");
    // Empty containers must keep their kind; the typed at gives a pointer that is null for another
    // kind.
    EXPECT_TRUE(backTags->at<Dictionary>(1));
    EXPECT_TRUE(backTags->at<Array>(2));
    EXPECT_EQ(again->at<String>(1)->text(), "last");
}

TEST(PropertyListTest, WritingRefusesWhatAPropertyListCannotHold) {
    TempFolder folder;
    auto withNull = make<Array>();
    // The array accepts the null, so it is the writer that has to report failure through its
    // result.
    withNull->addObject(nullptr);
    EXPECT_FALSE(writePropertyList(*withNull, folder / "null.plist"));

    // A bare Object is neither dictionary, array nor string, so it has no element to be written
    // as.
    auto plain = make<Object>();
    EXPECT_FALSE(writePropertyList(*plain, folder / "plain.plist"));
}

TEST(PropertyListTest, ReadsByResourceNameFromTheRootOrThePackage) {
    TempFolder folder;
    // The entry is stored below assets/Resources but asked for as "Plist/frames.plist": the lookup
    // supplies the prefix.
    writeZip(folder / "app.apk", {{"assets/Resources/Plist/frames.plist", kFrames}});
    // This one lies in the data folder below the writable path and is likewise asked for without
    // that prefix.
    writeFile(folder / "files/data/Plist/local.plist", "<plist><array><string>x</string></array></plist>");
    FileUtils::shared().setWritablePath(folder / "files");
    FileUtils::shared().setResourceRoot("");
    FileUtils::shared().setPackagePath(folder / "app.apk");
    std::vector<std::string> missing;
    // The handler writes to a local vector through a reference, so it must not stay installed
    // after the test.
    FileUtils::shared().setMissingResourceHandler([&](const std::string& name) { missing.push_back(name); });

    EXPECT_TRUE(readPropertyListDictionary("Plist/frames.plist"));
    EXPECT_FALSE(readPropertyListArray("Plist/frames.plist"));  // the wrong kind at the top
    EXPECT_TRUE(readPropertyListArray("Plist/local.plist"));
    EXPECT_FALSE(readPropertyList("Plist/absent.plist"));
    // Reading a file of the wrong kind also gave null, but the file was found, so just the absent
    // name is reported.
    EXPECT_EQ(missing, std::vector<std::string>{"Plist/absent.plist"});
    // The checks since the handler was set are EXPECTs, which do not return on failure, so this
    // line is still reached.
    FileUtils::shared().setMissingResourceHandler(nullptr);
}

}  // namespace
}  // namespace engine
