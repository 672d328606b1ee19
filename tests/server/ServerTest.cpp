/*
 * Runs a local server on a database and a content folder inside the fixture's temporary folder,
 * and talks to it over HTTP. Key/value and JSON requests are both encoded with the test key and
 * meet in postGameBody, while platform and content requests go to their own base addresses. The
 * query methods skip HTTP and read the server's database directly. createServer has to run before
 * any of these, since they all use the server it makes.
 */
#include "ServerTest.h"

#include "server/Database.h"

#include <cstdlib>
#include <fstream>

void ServerTest::startWith(std::string_view accountStart) {
    // Set first, because createServer copies it into the server's options.
    m_accountStart = accountStart;
    createServer();
    start();
    ASSERT_EQ(call("makeloginkey", {{"site_id", std::string(kSocialNo)}}).text("return"), "OK");
}

void ServerTest::createServer() {
    m_content = m_folder.path() / "content";
    m_database = m_folder.path() / "glimora.db";
    std::filesystem::create_directories(m_content);
    m_server = std::make_unique<server::LocalServer>(server::LocalServerOptions{.databaseFile = m_database,
                                                                                .contentFolder = m_content,
                                                                                .requestKey = std::string(kTestKey),
                                                                                .accountStart = m_accountStart});
}

http::Result ServerTest::postGame(std::string_view mode, const server::Pairs& own, int seq, std::string_view socialNo) {
    const std::string joined = client::joinPairs(client::requestPairs(mode, own, seq));
    return postGameBody(client::keyValueBody(joined, kTestKey, socialNo));
}

http::Result ServerTest::postGameBody(std::string_view body, std::string_view page) {
    return http::post(m_server->gameBaseUrl() + "/" + std::string(page) + ".php", body);
}

http::Result ServerTest::postJson(std::string_view page, std::string_view json, bool encrypted) {
    return postGameBody(client::jsonBody(json, kTestKey, encrypted), page);
}

http::Result ServerTest::postPlatform(std::string_view json, std::string_view page) {
    return http::post(m_server->platformBaseUrl() + "/" + std::string(page) + ".php", client::platformBody(json));
}

http::Result ServerTest::getContent(std::string_view path, bool pathAsIs) {
    return http::get(m_server->contentBaseUrl() + std::string(path), pathAsIs);
}

void ServerTest::writeContent(const std::filesystem::path& relative, std::string_view bytes) {
    const auto path = m_content / relative;
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so the file is flushed and closed when this statement ends and
    // can be requested at once.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::int64_t ServerTest::queryInteger(const std::string& sql) {
    auto transaction = m_server->database().begin();
    auto statement = transaction.prepare(sql);
    // Only the first row counts. No row gives -1, which a test cannot tell from a stored -1.
    return statement.step() ? statement.integer(0) : -1;
}

std::string ServerTest::queryText(const std::string& sql) {
    auto transaction = m_server->database().begin();
    auto statement = transaction.prepare(sql);
    return statement.step() ? statement.text(0) : std::string();
}
