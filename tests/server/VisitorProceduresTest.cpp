// The popular designer's call as the local game server arranges it: off unless the server is told to send the
// designer, then once a day until the client reports that the designer has left.
#include <gtest/gtest.h>

#include "ReplyReader.h"
#include "ServerTest.h"
#include "server/Database.h"
#include "server/ServerClock.h"

namespace {

class VisitorProcedures : public ServerTest {
protected:
    void SetUp() override {
        startEstablished();
        server().clock().setTime(kNoon);
    }
    // The sign-in reply's word on the designer.
    long long designerCalls() {
        const auto signIn = call("uinfo", {{"site_id", std::string(kSocialNo)}});
        EXPECT_EQ(signIn.text("return"), "OK");
        return member(member(signIn.at("data"), "goldkey"), "pop_designer").as<long long>();
    }
    void sendDesigners() {
        auto transaction = server().database().begin();
        transaction.execute("INSERT INTO server_options (name, value) VALUES ('designer visits', '1')");
        transaction.commit();
    }
};

TEST_F(VisitorProcedures, TheDesignerComesOnlyWhenTheServerSendsHimAndThenOnceADay) {
    EXPECT_EQ(designerCalls(), 0);
    sendDesigners();
    // Until the designer has left, every sign-in of the day brings him.
    EXPECT_EQ(designerCalls(), 1);
    EXPECT_EQ(designerCalls(), 1);
    ASSERT_EQ(call("savepopdesigner").text("return"), "OK");
    EXPECT_EQ(designerCalls(), 0);
    server().clock().setTime(kNoon + 11 * 3600);
    EXPECT_EQ(designerCalls(), 0) << "the same day";
    server().clock().setTime(kNoon + kDay);
    EXPECT_EQ(designerCalls(), 1) << "the next day";
}

}  // namespace
