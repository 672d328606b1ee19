// User defaults: typed values that survive a restart, bools that read as text, and a file that a crash never
// leaves half-written.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "engine/PropertyList.h"
#include "engine/Storage.h"

namespace engine {
namespace {

using testing::readFile;
using testing::TempFolder;
using testing::writeFile;

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is one shared object for all tests, so it is pointed at this test's own folder
        // first and reloaded second; the reload then reads from the new folder and drops values
        // left by an earlier test.
        FileUtils::shared().setWritablePath(m_folder.dir());
        defaults().reload();
    }

    static UserDefault& defaults() { return UserDefault::shared(); }
    // What a new start of the game would read: the values come from the file alone.
    static void restart() { defaults().reload(); }

    // A new folder for each test, so no test finds the settings file of another.
    TempFolder m_folder;
};

// No flush is called before the restart, so each set has to reach the file by itself.
TEST_F(UserDefaultTest, EveryKindOfValueSurvivesARestartWithoutAFlush) {
    defaults().setBoolForKey("OPTION_BGM", true);
    defaults().setBoolForKey("INTRO_PLAY", false);
    defaults().setIntegerForKey("PatchVersion", 42);
    defaults().setIntegerForKey("Negative", -7);
    // Neither 0.3f nor 1.0 / 3 is a short decimal, and both are compared exactly below. The stored
    // text must carry enough digits to give back the same bits.
    defaults().setFloatForKey("Volume", 0.3f);
    defaults().setDoubleForKey("Ratio", 1.0 / 3);
    defaults().setStringForKey("client_user_social_id", "1234567890123");
    // Holds the characters that XML reserves, plus a line break and a tab, so it comes back whole
    // only if writing escapes them and reading keeps the white space.
    defaults().setStringForKey("Markup", "<a & \"b\">\n\ttab");
    defaults().setStringForKey("Korean", "한국어");
    restart();

    EXPECT_TRUE(defaults().getBoolForKey("OPTION_BGM"));
    // The fallback is true on purpose: a lost key would give true, so false proves that the value
    // was stored.
    EXPECT_FALSE(defaults().getBoolForKey("INTRO_PLAY", true));
    EXPECT_EQ(defaults().getIntegerForKey("PatchVersion"), 42);
    EXPECT_EQ(defaults().getIntegerForKey("Negative"), -7);
    EXPECT_EQ(defaults().getFloatForKey("Volume"), 0.3f);
    EXPECT_EQ(defaults().getDoubleForKey("Ratio"), 1.0 / 3);
    EXPECT_EQ(defaults().getStringForKey("client_user_social_id", "A"), "1234567890123");
    EXPECT_EQ(defaults().getStringForKey("Markup"), "<a & \"b\">\n\ttab");
    EXPECT_EQ(defaults().getStringForKey("Korean"), "한국어");
    EXPECT_EQ(defaults().filePath(), m_folder / "UserDefault.xml");
}

TEST_F(UserDefaultTest, AbsentKeysGiveTheFallback) {
    // Without a given fallback an absent key reads as false, 0 or empty text, depending on the
    // getter.
    EXPECT_FALSE(defaults().getBoolForKey("FirstLaunch"));
    EXPECT_TRUE(defaults().getBoolForKey("FirstLaunch", true));
    EXPECT_EQ(defaults().getIntegerForKey("DAILY"), 0);
    EXPECT_EQ(defaults().getIntegerForKey("DAILY", 9), 9);
    EXPECT_EQ(defaults().getFloatForKey("F", 1.5f), 1.5f);
    EXPECT_EQ(defaults().getStringForKey("OPTION_SOUND_EFFECT"), "");
    EXPECT_EQ(defaults().getStringForKey("client_user_social_id", "A"), "A");
}

TEST_F(UserDefaultTest, ABoolReadsAsNonEmptyTextAndTextReadsAsABool) {
    defaults().setBoolForKey("OPTION_SOUND_EFFECT", true);
    defaults().setBoolForKey("TodayBlindEventNotice", false);
    EXPECT_EQ(defaults().getStringForKey("OPTION_SOUND_EFFECT"), "true");
    EXPECT_EQ(defaults().getStringForKey("TodayBlindEventNotice"), "false");
    EXPECT_EQ(defaults().getIntegerForKey("OPTION_SOUND_EFFECT"), 1);
    // The key exists and its text is "false", so the result is 0 and the fallback 5 is not used.
    EXPECT_EQ(defaults().getIntegerForKey("TodayBlindEventNotice", 5), 0);

    struct Case {
        const char* text;
        bool asBool;
    };
    // Only empty text, "0" and "false" read as false; other text is true, even when it is neither
    // a number nor a word for yes.
    const Case cases[] = {{"true", true}, {"false", false}, {"1", true}, {"0", false},
                          {"", false},    {"yes", true},    {"A", true}, {"151230", true}};
    for (const auto& c : cases) {
        defaults().setStringForKey("TodayDate", c.text);
        // The fallback is the opposite of the expected answer, so a getter that fell back would
        // fail. This matters for the empty text, which is a stored value and not an absent key.
        EXPECT_EQ(defaults().getBoolForKey("TodayDate", !c.asBool), c.asBool) << '"' << c.text << '"';
    }
}

TEST_F(UserDefaultTest, NumbersReadFromTextTakeTheLeadingNumberOrTheFallback) {
    struct Case {
        const char* text;
        int asInt;
        double asDouble;
    };
    // Leading blanks are skipped and trailing text is ignored; a fraction is cut off for an int,
    // so "2.75" gives 2. Text without a leading number gives the fallback 99, as does a number too
    // large for an int, while the double getter still reads that one.
    const Case cases[] = {
        {"15", 15, 15},
        {"  -3", -3, -3},
        {"12abc", 12, 12},
        {"2.75", 2, 2.75},
        {"abc", 99, 99},
        {"", 99, 99},
        {"99999999999", 99, 99999999999.0},  // out of an int's range
    };
    for (const auto& c : cases) {
        defaults().setStringForKey("DAILY", c.text);
        EXPECT_EQ(defaults().getIntegerForKey("DAILY", 99), c.asInt) << '"' << c.text << '"';
        EXPECT_EQ(defaults().getDoubleForKey("DAILY", 99), c.asDouble) << '"' << c.text << '"';
    }
}

// A key has one value whatever setter wrote it, so the integer replaces the text and then reads
// back as "3".
TEST_F(UserDefaultTest, TheLastWriteOfAKeyWinsWhateverItsKind) {
    defaults().setStringForKey("NOTICE", "text");
    defaults().setIntegerForKey("NOTICE", 3);
    defaults().flush();
    restart();
    EXPECT_EQ(defaults().getIntegerForKey("NOTICE"), 3);
    EXPECT_EQ(defaults().getStringForKey("NOTICE"), "3");
}

TEST_F(UserDefaultTest, TheFileIsAPropertyListOfTexts) {
    defaults().setIntegerForKey("PatchVersion", 7);
    defaults().setBoolForKey("FirstLaunch", true);
    // Reads the file without going through UserDefault, so the test sees what is on disk and not
    // what is in memory. The count of 2 also shows that the store adds no keys of its own.
    auto stored = readPropertyListDictionary(defaults().filePath());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->count(), 2u);
    EXPECT_EQ(stored->valueForKey("PatchVersion"), "7");
    EXPECT_EQ(stored->valueForKey("FirstLaunch"), "true");
}

TEST_F(UserDefaultTest, ADamagedFileStartsEmptyAndIsReplacedOnTheNextWrite) {
    // Nothing was stored in this folder before, so there is no good copy to restore from and the
    // fallback is the right answer.
    writeFile(m_folder / "UserDefault.xml", "<plist><dict><key>cut");
    restart();
    EXPECT_EQ(defaults().getIntegerForKey("PatchVersion", -1), -1);
    defaults().setIntegerForKey("PatchVersion", 2);
    restart();
    EXPECT_EQ(defaults().getIntegerForKey("PatchVersion"), 2);
}

// A file damaged after the game wrote it (by the disk, another program, a full storage) gives back the values of its
// last good copy, and the file itself is mended; only with the copy damaged too do the settings start empty.
TEST_F(UserDefaultTest, ADamagedFileIsRestoredFromItsLastGoodCopy) {
    std::string deep = "<plist><dict>";
    // Opens 20,000 nested dictionaries and closes none. A reader that recursed without a limit
    // could run out of stack here, so the file has to be refused as damaged in an orderly way.
    for (int i = 0; i < 20'000; ++i) deep += "<key>k</key><dict>";
    const struct {
        const char* what;
        // The length is given because the bytes contain zeros, at which a plain C string would
        // end.
        std::string bytes;
    } damages[] = {
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0 not settings", 23)},
        {"cut", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>client_user_social_id</key><str"},
        {"nested 20 000 deep", deep},
        {"empty", ""},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Each round stores good values again before it damages the file, so that no case depends
        // on the mending done by the one before.
        defaults().setStringForKey("client_user_social_id", "-4242");
        defaults().setIntegerForKey("PatchVersion", 7);
        defaults().flush();
        writeFile(m_folder / "UserDefault.xml", damage.bytes);
        restart();
        EXPECT_EQ(defaults().getStringForKey("client_user_social_id", "A"), "-4242");
        EXPECT_EQ(defaults().getIntegerForKey("PatchVersion"), 7);
        // Reads the file directly: values that were only restored in memory would pass the two
        // checks above but not this one.
        ASSERT_TRUE(readPropertyListDictionary(m_folder / "UserDefault.xml")) << "the file is mended";
    }

    defaults().setStringForKey("client_user_social_id", "-4242");
    std::filesystem::remove(m_folder / "UserDefault.xml");
    restart();
    EXPECT_EQ(defaults().getStringForKey("client_user_social_id", "A"), "-4242") << "a lost file comes back too";

    writeFile(m_folder / "UserDefault.xml", "garbage");
    // The last good copy lies beside the settings file, under the same name with ".last" added.
    // With both damaged no source is left, so the fallback shows.
    writeFile(m_folder / "UserDefault.xml.last", "garbage");
    restart();
    EXPECT_EQ(defaults().getStringForKey("client_user_social_id", "A"), "A") << "with neither readable: empty";
}

TEST_F(UserDefaultTest, AChangeOfWritableFolderReadsThatFoldersValues) {
    defaults().setStringForKey("client_user_social_id", "first");
    TempFolder other;
    // No reload follows: the store has to notice the new folder by itself. The key is absent
    // there, so neither the old value nor the old file may show through.
    FileUtils::shared().setWritablePath(other.dir());
    EXPECT_EQ(defaults().getStringForKey("client_user_social_id", "A"), "A");
    defaults().setStringForKey("client_user_social_id", "second");

    FileUtils::shared().setWritablePath(m_folder.dir());
    EXPECT_EQ(defaults().getStringForKey("client_user_social_id"), "first");
    // The value written to the second folder stays in that folder's file after the switch back, so
    // the two sets of values do not mix.
    EXPECT_EQ(readPropertyListDictionary(other / "UserDefault.xml")->valueForKey("client_user_social_id"), "second");
}

// A writer process is killed at random moments while it rewrites a large value again and again. Whenever it dies,
// the file must hold one whole generation: every key of the same generation, nothing torn.
TEST_F(UserDefaultTest, AKilledWriterLeavesTheOldOrTheNewFile) {
    constexpr int kKills = 12;
    constexpr int kValueLength = 200'000;  // large enough that a write takes a while
    // Generation 0 is complete before the first fork, with the letter 'a' that belongs to it. A
    // child killed before its first write therefore still leaves a state that the checks accept.
    defaults().setIntegerForKey("generation", 0);
    defaults().setStringForKey("payload", std::string(kValueLength, 'a'));
    defaults().setIntegerForKey("check", 0);
    defaults().flush();

    for (int kill = 0; kill < kKills; ++kill) {
        // A fork copies unwritten stdio buffers, so output still pending here could be printed by
        // the child a second time.
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this block: its loop has no end, and the kill signal is what
        // stops it. It must not run on into the checks below, which are the parent's.
        if (child == 0) {
            defaults().reload();
            // Each writer goes on after the last generation the one before it finished, so that every file the
            // writers leave is one of the three states a generation passes through.
            for (int generation = defaults().getIntegerForKey("check") + 1;; ++generation) {
                // The order of the three sets matters: "generation" goes first and "check" last,
                // so their values tell how far the writer got. The checks in the parent rely on
                // it.
                defaults().setIntegerForKey("generation", generation);
                defaults().setStringForKey("payload", std::string(kValueLength, char('a' + generation % 26)));
                defaults().setIntegerForKey("check", generation);
            }
        }
        // The wait grows from 5 ms by 7 ms a round to 82 ms in the last, so the kills fall at
        // different points of the writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * kill));
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure it is gone before the parent reads, and leaves no
        // zombie process behind.
        int status = 0;
        ::waitpid(child, &status, 0);

        restart();
        const int generation = defaults().getIntegerForKey("generation", -1);
        const int check = defaults().getIntegerForKey("check", -1);
        const std::string payload = defaults().getStringForKey("payload");
        SCOPED_TRACE(::testing::Message() << "kill " << kill << ", generation " << generation);
        ASSERT_GE(generation, 0);
        // Each set is one write, so the file is after one of the three sets of some generation.
        ASSERT_EQ(payload.size(), std::size_t(kValueLength));
        // The payload is one letter repeated, so a second letter in it would mean that parts of
        // two writes were mixed.
        EXPECT_EQ(payload.find_first_not_of(payload[0]), std::string::npos);
        const char generationLetter = char('a' + generation % 26);
        // Adding 25 is stepping back by one modulo 26 without a negative number: generation 27 has
        // the letter 'b' and the previous one (52 % 26 = 0) 'a'.
        const char previousLetter = char('a' + (generation + 25) % 26);
        // For generation 3 the accepted states are: check 2 with payload 'c' after the first set,
        // check 2 with 'd' after the second, and check 3 with 'd' after the third.
        const bool afterFirstSet = check == generation - 1 && payload[0] == previousLetter;
        const bool afterSecondSet = check == generation - 1 && payload[0] == generationLetter;
        const bool afterThirdSet = check == generation && payload[0] == generationLetter;
        EXPECT_TRUE(afterFirstSet || afterSecondSet || afterThirdSet)
            << "check " << check << ", payload " << payload[0];
    }
}

}  // namespace
}  // namespace engine
