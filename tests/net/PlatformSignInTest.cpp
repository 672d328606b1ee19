// The sign-in platform's text replies as the readers take them, and the login keys they leave in the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "NetTestSupport.h"
#include "net/PMPManagerAndroid.h"
#include "net/ServerSettings.h"
#include "net/pivSaveData.h"
#include "net/platform/PlatformTransport.h"

namespace {

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PlatformSignIn : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::shared().setWritablePath(m_folder.dir());
        PMPManagerAndroid::getInstance()->init(nullptr);
        store().removeOnlyMainKeyInDevice();
    }
    void TearDown() override {
        // A login read as a success asks the platform again on its worker: it ends here, not while the program's
        // statics go.
        PMP::pivCurl::sharedPVCurl()->kill();
        store().removeOnlyMainKeyInDevice();
    }
    static pivSaveData& store() { return *pivSaveData::sharedPivSaveData(); }
    static void reply(const std::string& text) { PMP::pivSsl::sharedPVSsl()->executeMsg(text); }

    nettest::TempFolder m_folder;
    nettest::LogLines m_log;
};

TEST_F(PlatformSignIn, ServiceCheckSetsTheLaunchingStateAndServerInformation) {
    PMPManagerAndroid::getInstance()->setLaunchingState(0);
    reply(R"({"code":0,"mode":"cchkservice","data":2,"info"})");
    EXPECT_EQ(PMPManagerAndroid::getInstance()->getLaunchingState(), 2);
    ASSERT_NE(PivGameData::sharedData()->getM_strLaunchingServerInfo(), nullptr);
    EXPECT_EQ(PivGameData::sharedData()->getM_strLaunchingServerInfo()->text(), "info");
    EXPECT_TRUE(m_log.contains("+++++ initializeRes"));
}

TEST_F(PlatformSignIn, LoginReplyStoresTheNextKeyAndTheMemberFlag) {
    store().setMemberValue(0);
    reply(R"({"code":0,"mode":"cchklogin","data":["K9x",5,1]})");
    EXPECT_EQ(store().getTempKey(), "K9x");
    EXPECT_EQ(store().getMemberValue(), 1);
}

TEST_F(PlatformSignIn, OnlyACodeSentByTheServerClearsTheKey) {
    ASSERT_EQ(store().saveMainKey("main-key-of-twenty!!"), 1);
    // A transfer that failed brings nothing: the key stays.
    reply("");
    EXPECT_EQ(store().checkKey(), 1);
    // A mode word is matched by its beginning; a refusal clears the key whatever the mode.
    reply(R"({"code":3,"mode":"cchkloginX","data":["K",5,1]})");
    EXPECT_EQ(store().checkKey(), 0);
    EXPECT_EQ(store().getTempKey(), "");
}

// A code, state or flag that is no whole 32-bit number is no success and changes nothing it names.
TEST_F(PlatformSignIn, NumbersThatAreNoNumbersAreNotTaken) {
    ASSERT_EQ(store().saveMainKey("main-key-of-twenty!!"), 1);
    store().setMemberValue(1);
    for (const char* code : {"x", "0x", "4294967296", ""}) {
        SCOPED_TRACE(code);
        reply(std::string(R"({"code":")") + code + R"(","mode":"cchklogin","data":["K7",5,0]})");
        EXPECT_EQ(store().getMemberValue(), 1) << "a refusal is not read as a login";
        EXPECT_EQ(store().checkKey(), 1) << "an unreadable code is no code the server sent";
    }
    for (const char* flag : {"4294967297", "1x"}) {
        reply(std::string(R"({"code":0,"mode":"cchklogin","data":["K8",5,)") + flag + "]}");
        EXPECT_EQ(store().getMemberValue(), 1) << flag;
    }
    PMPManagerAndroid::getInstance()->setLaunchingState(1);
    reply(R"({"code":0,"mode":"cchkservice","data":4294967298,"info"})");
    EXPECT_EQ(PMPManagerAndroid::getInstance()->getLaunchingState(), 0) << "an unreadable state is no state";
}

TEST_F(PlatformSignIn, ModeWordsAndEscapesReadAsTheServerWritesThem) {
    EXPECT_EQ(PMP::pivSsl::getMode("cprofileMore"), PMP::pivSsl::kGetProfile);
    EXPECT_EQ(PMP::pivSsl::getMode("cfriends"), PMP::pivSsl::kGetFriends);
    EXPECT_EQ(PMP::pivSsl::getMode("friends"), PMP::pivSsl::kNone);
    EXPECT_EQ(PMP::pivSsl::changeUtf("\\u00e9"), "\xC3\xA9");
    EXPECT_EQ(PMP::pivSsl::changeUtf("\\uD55C"), "\xED\x95\x9C");
    EXPECT_EQ(PMP::pivSsl::changeUtf("\\u0041b\\u00"), "Ab\\u00");
    EXPECT_EQ(PMP::pivSsl::getUnEscapeChar(R"(a\/b\\c\d)"), R"(a/b\c\d)");
    EXPECT_EQ(PMP::pivSsl::getProcedureName(2), std::string("phpTest2"));
    EXPECT_EQ(PMP::pivSsl::getProcedureName(3), nullptr);
}

TEST_F(PlatformSignIn, KeyFileIsScrambledAndReadBackWithinItsLength) {
    const std::string key = "0123456789abcdefghij";  // 20 bytes
    ASSERT_EQ(store().saveMainKey(key.c_str()), 1);
    const std::string stored = fileBytes(pivSaveData::keyFilePath());
    ASSERT_EQ(stored.size(), key.size());
    for (std::size_t i = 0; i < key.size(); ++i) EXPECT_NE(stored[i], key[i]) << i;
    EXPECT_EQ(store().getMainKey(), key);

    // A longer file than the key field gives its first 32 bytes.
    store().removeOnlyMainKeyInDevice();
    std::ofstream(pivSaveData::keyFilePath(), std::ios::binary)
        << std::string(40, static_cast<char>('A' ^ ServerSettings::kKeyFileMask));
    EXPECT_EQ(store().checkKey(), 1);
    EXPECT_EQ(store().getMainKey(), std::string(32, 'A'));
}

TEST_F(PlatformSignIn, SignatureNeedsAKeyFileAndKeepsItsInnerLineFeeds) {
    store().setDeviceId();
    const std::string deviceId = store().getDeviceId();
    ASSERT_EQ(deviceId.size(), 32u);
    EXPECT_EQ(deviceId.find_first_not_of("0123456789ABCDEF"), std::string::npos);

    // Without a key file there is nothing to sign with.
    store().setNextKey(std::string(32, 'n').c_str());
    EXPECT_EQ(store().getSignature(), "");

    ASSERT_EQ(store().saveMainKey("signing-key-0123"), 1);
    store().setNextKey(std::string(32, 'n').c_str());
    // 64 bytes encrypt to 64, which are 88 Base64 characters: a line of 72, a line feed, 16 more.
    const std::string signature = store().getSignature();
    ASSERT_EQ(signature.size(), 89u);
    EXPECT_EQ(signature[72], '\n');
    EXPECT_NE(signature.back(), '\n');
    const std::string escaped = store().getSignatureEscape();
    EXPECT_EQ(escaped.size(), signature.size() + std::count(signature.begin(), signature.end(), '/') +
                                  std::count(signature.begin(), signature.end(), '\\'));
}

}  // namespace
