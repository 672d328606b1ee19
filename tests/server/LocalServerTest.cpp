// Starting and stopping the three services.
#include "ServerTest.h"

#include <regex>
#include <set>

namespace {

using LocalServer = ServerTest;

// Demands the exact form of the address, with nothing after the port: one ending in ":8080" gives
// 8080. Any other form fails the test and gives 0.
int portOf(const std::string& baseUrl) {
    std::smatch match;
    EXPECT_TRUE(std::regex_match(baseUrl, match, std::regex(R"(http://127\.0\.0\.1:(\d+))"))) << baseUrl;
    return match.empty() ? 0 : std::stoi(match[1]);
}

TEST_F(LocalServer, EachServiceHasAFreeLoopbackPortOfItsOwn) {
    // A set drops equal values, so two services on one port would leave fewer than 3 entries.
    const std::set<int> ports{portOf(server().gameBaseUrl()), portOf(server().platformBaseUrl()),
                              portOf(server().contentBaseUrl())};
    EXPECT_EQ(ports.size(), 3u);
    EXPECT_EQ(ports.count(0), 0u);
}

TEST_F(LocalServer, TakenPortIsReportedAndTheFirstServerGoesOn) {
    TempFolder other;
    // The second server has its own database and folder, so the content port is the one thing it
    // shares with the first. Making it succeeds; start() is what throws.
    server::LocalServer second({.databaseFile = other.path() / "second.db",
                                .contentFolder = other.path(),
                                .requestKey = std::string(kTestKey),
                                .contentPort = portOf(server().contentBaseUrl())});
    EXPECT_THROW(second.start(), std::runtime_error);
    EXPECT_EQ(getContent("/missing.txt").status, 404);
}

TEST_F(LocalServer, StoppedServerRefusesConnections) {
    // The address is read while the server still runs.
    const std::string url = server().gameBaseUrl() + "/qx_call.php";
    server().stop();
    EXPECT_EQ(http::post(url, "data=").code, CURLE_COULDNT_CONNECT);
    server().stop();  // a second stop does nothing
}

TEST_F(LocalServer, ARestartedServerAnswersOnTheSameAddresses) {
    // The addresses are copied before the stop, so that the restarted server is compared with its
    // first run.
    const std::string game = server().gameBaseUrl(), platform = server().platformBaseUrl(),
                      content = server().contentBaseUrl();
    server().stop();
    server().start();
    EXPECT_EQ(server().gameBaseUrl(), game);
    EXPECT_EQ(server().platformBaseUrl(), platform);
    EXPECT_EQ(server().contentBaseUrl(), content);
    EXPECT_EQ(getContent("/missing.txt").status, 404) << "the restarted server does not answer";
}

}  // namespace
