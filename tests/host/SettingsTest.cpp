// The command line, and where each setting comes from: the command line, then the environment, then the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "cli/Options.h"
#include "cli/Settings.h"

using namespace host;

namespace {

// Exercises settings resolution and command-line parsing without reading the process's real
// environment. The settings tests fill an Options, wrap a map as an Environment and compare the
// fields resolveSettings returns; the parsing tests look into the variant from parseOptions, which
// holds either Options or OptionError. The fake lookup keeps its own copy of the map, so it
// outlives the temporary it was built from. It gives nullopt for an absent name but an empty
// string for one stored empty, and several tests rely on that difference.
Environment fakeEnvironment(std::map<std::string, std::string> variables) {
    return [variables](const std::string& name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

// One row of the precedence table: an option left as {} means no folder on the command line, and
// what names the row when it fails.
struct DataDirCase {
    const char* what;
    std::optional<std::string> option;
    std::map<std::string, std::string> environment;
    const char* expected;
};

TEST(Settings, DataFolderComesFromTheOptionThenTheEnvironmentThenTheUsersDataHome) {
    // Most rows also set a lower-ranked source, so a wrong order shows up: with XDG_DATA_HOME=/xdg
    // and HOME=/home/a the result must be /xdg/glimora. GLIMORA_DATA_DIR is taken as the folder
    // itself, while the two general variables get a glimora folder below them.
    const DataDirCase cases[] = {
        {"option first", "/opt/d", {{"GLIMORA_DATA_DIR", "/env/d"}, {"XDG_DATA_HOME", "/xdg"}}, "/opt/d"},
        {"then GLIMORA_DATA_DIR", {}, {{"GLIMORA_DATA_DIR", "/env/d"}, {"XDG_DATA_HOME", "/xdg"}}, "/env/d"},
        {"then XDG_DATA_HOME", {}, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/a"}}, "/xdg/glimora"},
        {"an empty variable is not set", {}, {{"GLIMORA_DATA_DIR", ""}, {"XDG_DATA_HOME", "/xdg"}}, "/xdg/glimora"},
        {"then HOME", {}, {{"HOME", "/home/a"}}, "/home/a/.local/share/glimora"},
        {"a folder is made whole", "/opt/./d/../e", {}, "/opt/e"},
    };
    for (const DataDirCase& c : cases) {
        Options options;
        options.dataDir = c.option;
        // The comparison is textual, so the last row passes only when dot segments are resolved:
        // in /opt/./d/../e the "." goes, ".." cancels d, and /opt/e remains.
        EXPECT_EQ(resolveSettings(options, fakeEnvironment(c.environment)).dataDir, c.expected) << c.what;
    }
}

// The game tells a path from a name below its folders by the leading "/", so a relative folder is made absolute.
TEST(Settings, ARelativeDataFolderIsTakenFromTheWorkingFolder) {
    Options options;
    options.dataDir = "play-data";
    // The expected path is built from current_path(), so the test holds whatever folder it is
    // started in.
    EXPECT_EQ(resolveSettings(options, fakeEnvironment({})).dataDir,
              (std::filesystem::current_path() / "play-data").string());
    // A relative folder from the environment follows the same rule, and its leading "./" is
    // dropped too.
    EXPECT_EQ(resolveSettings(Options{}, fakeEnvironment({{"GLIMORA_DATA_DIR", "./d"}})).dataDir,
              (std::filesystem::current_path() / "d").string());
}

TEST(Settings, ServerAddressesNotSetAreLeftForTheLocalServer) {
    // Covers both ways of not being set: the platform address is absent, the content address is
    // present but empty.
    const Settings some = resolveSettings(
        Options{}, fakeEnvironment({{"GLIMORA_GAME_URL", "http://game:1"}, {"GLIMORA_CONTENT_URL", ""}}));
    EXPECT_EQ(some.gameUrl, "http://game:1");
    EXPECT_EQ(some.platformUrl, "");
    EXPECT_EQ(some.contentUrl, "");
    // One given address does not do away with the local server; two of the three are still empty
    // here.
    EXPECT_TRUE(some.needsLocalServer());

    const Settings all = resolveSettings(Options{}, fakeEnvironment({{"GLIMORA_GAME_URL", "http://g"},
                                                                     {"GLIMORA_PLATFORM_URL", "http://p"},
                                                                     {"GLIMORA_CONTENT_URL", "http://c"}}));
    EXPECT_FALSE(all.needsLocalServer());
}

TEST(Settings, RequestKeyHasABuildDefaultThatTheEnvironmentOverrides) {
    // Kept as a reference value so that the test need not spell out the build's key.
    const std::string fallback = resolveSettings(Options{}, fakeEnvironment({})).requestKey;
    // Without this check the last one below would also pass if an empty variable were simply
    // handed through.
    EXPECT_FALSE(fallback.empty());
    EXPECT_EQ(resolveSettings(Options{}, fakeEnvironment({{"GLIMORA_REQUEST_KEY", "OtherKey"}})).requestKey,
              "OtherKey");
    EXPECT_EQ(resolveSettings(Options{}, fakeEnvironment({{"GLIMORA_REQUEST_KEY", ""}})).requestKey, fallback);
}

TEST(Options, AllOptionsAreRead) {
    const auto parsed = parseOptions({"--data-dir", "/d", "--shop", "largest", "--headless", "--script", "-", "--seed",
                                      "42", "--draw-every", "30", "--thin-frames"});
    // Stops the test here on a refusal, since std::get below would throw; the message is read only
    // when the assertion fails.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<OptionError>(parsed).message;
    const Options& options = std::get<Options>(parsed);
    EXPECT_EQ(options.dataDir, "/d");
    EXPECT_EQ(options.shop, ShopStart::Largest);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.scriptFile, "-");
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.drawEvery, 30u);
    EXPECT_TRUE(options.thinFrames);
    EXPECT_FALSE(options.help);

    const Options defaults = std::get<Options>(parseOptions({}));
    EXPECT_EQ(defaults.shop, ShopStart::New);
    EXPECT_FALSE(defaults.headless);
    // An optional keeps "no seed given" apart from a given seed of 0.
    EXPECT_FALSE(defaults.seed.has_value());
    EXPECT_EQ(defaults.drawEvery, 1u) << "every frame is drawn";
    EXPECT_FALSE(defaults.thinFrames);
}

TEST(Options, BadOptionsAreRefusedWithAReason) {
    // Covers unknown names, missing values, an empty value and malformed numbers. "12x" shows that
    // the whole text must be a number, not just its start.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"--shop", "tiny"}, "unknown kind 'tiny'"},
        {{"--shop"}, "--shop needs"},
        {{"--seed", "12x"}, "not a whole number"},
        {{"--seed", "-3"}, "not a whole number"},
        {{"--seed"}, "--seed needs"},
        {{"--draw-every", "0"}, "from 1 up"},
        {{"--draw-every", "x"}, "from 1 up"},
        {{"--draw-every"}, "--draw-every needs"},
        {{"--data-dir"}, "--data-dir needs"},
        {{"--script", ""}, "--script needs"},
    };
    for (const auto& [arguments, messagePart] : cases) {
        const auto parsed = parseOptions(arguments);
        // get_if yields null when the arguments were wrongly accepted, so the row fails with its
        // option's name instead of an exception.
        const auto* error = std::get_if<OptionError>(&parsed);
        ASSERT_NE(error, nullptr) << arguments[0];
        EXPECT_NE(error->message.find(messagePart), std::string::npos) << error->message;
    }
}

}  // namespace
