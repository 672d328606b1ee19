// The title scene in this process against the local servers: its flow up to the patch's end, then what its gauge,
// counter and popups do when other parts ask for a state.
#include <algorithm>

#include "ScenesTestSupport.h"
#include "app/title/MenuScene.h"
#include "engine/Engine.h"
#include "net/PMPManagerAndroid.h"
#include "server/ReplyFaults.h"
#include "server/RequestRecorder.h"
#include "server/Value.h"

namespace scenestest {
namespace {

class TitleScene : public ServerSceneTest {
protected:
    void SetUp() override {
        ServerSceneTest::SetUp();
        // Without the app's Java part the client version reads as empty, which is version 0.
        setClientInfo({{4, "0"}});
        prepareServer();
        fs::create_directories(resources());
        auto scene = MenuScene::scene();
        title = engine::RefPtr<MenuScene>(dynamic_cast<MenuScene*>(scene->getChildByTag(MenuScene::kLayerTag)));
        engine::Director::shared().runWithScene(scene.get());
    }
    // What a test sets on the server before the title scene starts (and sends its first request).
    virtual void prepareServer() {}
    void TearDown() override {
        title.reset();
        ServerSceneTest::TearDown();
    }

    // Runs the start-up until the patch is done, noting every state the scene went through.
    std::vector<int> runToPatchComplete() {
        std::vector<int> states;
        const bool done = runUntil([&] {
            if (states.empty() || states.back() != title->getCurrentState()) states.push_back(title->getCurrentState());
            return title->getCurrentState() == MenuScene::eMENU_UI_PATCH_COMPLETE;
        });
        EXPECT_TRUE(done) << "stuck in state " << title->getCurrentState();
        // The counter's last tick, well within the delay before the shop is entered; then the pending start is
        // called off so that the title stays on stage for what the test does next.
        runSeconds(0.25);
        title->unscheduleAllSelectors();
        title->scheduleUpdate();
        return states;
    }
    float gaugeWidth() const { return title->gaugeBar()->getTextureRect().size.width; }
    float fullWidth() const { return title->gaugeBack()->getContentSize().width; }

    engine::RefPtr<MenuScene> title;
};

TEST_F(TitleScene, AFirstRunSettlesAGuestIdAndRunsThePatchThroughItsStates) {
    const auto states = runToPatchComplete();
    // State 1 waits for the new id; once the reply has stored it, states 2 and 3 follow within the same call, and
    // each later state waits for a download.
    EXPECT_EQ(states, (std::vector<int>{1, 3, 4, 5, 6}));
    EXPECT_LT(std::stoll(engine::UserDefault::shared().getStringForKey("client_user_social_id", "A")), 0);
    EXPECT_EQ(gaugeWidth(), fullWidth());
    EXPECT_EQ(title->counterLabel()->getString(), "99/99");
    EXPECT_FALSE(title->isPopupShown());
}

// The first answer to "getnewsid" says "0" but has lost its data; the next ones are the server's own.
class TitleSceneWithALostId : public TitleScene {
protected:
    void prepareServer() override {
        // The seed of the reply spoiler that takes "data" away from such an answer.
        const std::string sample = server::packMessage(
            server::ValueMap{{"mode", "getnewsid"}, {"retCode", "0"}, {"data", server::ValueList{"-5"}}});
        std::uint64_t seed = 0;
        while (server::mangleMessage(sample, server::ReplyFault::Mangling::MissingKey, seed).find("data") !=
               std::string::npos)
            ++seed;
        server().faults().breakReply(server::Service::Game, "getnewsid",
                                     server::ReplyFault::mangled(server::ReplyFault::Mangling::MissingKey, seed), 1);
    }
};

TEST_F(TitleSceneWithALostId, AnIdAnswerThatCarriesNoIdStoresNoneAndTheIdIsAskedAgain) {
    runToPatchComplete();
    std::size_t asked = 0;
    for (const auto& request : server().recorder().requests(server::Service::Game))
        asked += request.mode == "getnewsid";
    EXPECT_EQ(asked, 2u);
    const std::string stored = engine::UserDefault::shared().getStringForKey("client_user_social_id", "A");
    ASSERT_FALSE(stored.empty());
    EXPECT_LT(std::stoll(stored), 0);
}

// The id a previous start stored in the user defaults; one that is no number is no id, and a new one is asked for.
struct StoredId {
    const char* name;
    const char* text;
    bool kept;
};

class TitleSceneWithAStoredId : public TitleScene, public ::testing::WithParamInterface<StoredId> {
protected:
    void prepareServer() override {
        engine::UserDefault::shared().setStringForKey("client_user_social_id", GetParam().text);
    }
};

TEST_P(TitleSceneWithAStoredId, AStoredIdIsKeptOnlyWhenItIsANumber) {
    runToPatchComplete();
    std::size_t asked = 0;
    for (const auto& request : server().recorder().requests(server::Service::Game))
        asked += request.mode == "getnewsid";
    const std::string stored = engine::UserDefault::shared().getStringForKey("client_user_social_id", "A");
    if (GetParam().kept) {
        EXPECT_EQ(asked, 0u);
        EXPECT_EQ(stored, GetParam().text);
    } else {
        EXPECT_EQ(asked, 1u);
        ASSERT_FALSE(stored.empty());
        EXPECT_LT(std::stoll(stored), 0) << "a new guest id";
    }
}

INSTANTIATE_TEST_SUITE_P(EachForm, TitleSceneWithAStoredId,
                         ::testing::Values(StoredId{"Guest", "-42", true}, StoredId{"Letters", "abc", false},
                                           StoredId{"Trailing", "12abc", false}, StoredId{"Empty", "", false},
                                           StoredId{"Huge", "99999999999999999999", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleScene, ATitleSceneBuiltAgainStartsOverAndPreparesThePatchOnce) {
    runToPatchComplete();
    clearRequests();
    auto again = MenuScene::scene();
    title = engine::RefPtr<MenuScene>(dynamic_cast<MenuScene*>(again->getChildByTag(MenuScene::kLayerTag)));
    EXPECT_EQ(title->getCurrentState(), MenuScene::eMENU_UI_SERVER_CHECK) << "the stored id leads on at once";
    engine::Director::shared().replaceScene(again.get());
    runToPatchComplete();
    const auto files = contentRequests();
    EXPECT_EQ(std::ranges::count(files, "patch/patchversion.txt"), 1);
    EXPECT_EQ(std::ranges::count(files, "patch/downloadlist.zip"), 0) << "the list of the first run is still there";
}

TEST_F(TitleScene, TheGaugeMovesByStepsAndTheCounterStopsAtNinetyNine) {
    runToPatchComplete();
    title->showUiforRSP(MenuScene::eMENU_UI_DOWNLOAD);
    EXPECT_EQ(gaugeWidth(), static_cast<float>(static_cast<int>(fullWidth() * 70 / 100)));
    EXPECT_EQ(title->counterLabel()->getString(), "00 / 99");
    runSeconds(0.75);
    const float halfway = gaugeWidth();
    EXPECT_GT(halfway, fullWidth() * 0.70f);
    EXPECT_LT(halfway, fullWidth() * 0.95f);
    runSeconds(1.0);
    EXPECT_EQ(gaugeWidth(), static_cast<float>(static_cast<int>(fullWidth() * 95 / 100))) << "it stops at 95 %";
    runSeconds(5);
    EXPECT_EQ(title->counterLabel()->getString(), "99/99");
    runSeconds(2);
    EXPECT_EQ(title->counterLabel()->getString(), "99/99") << "and stays there";
}

TEST_F(TitleScene, FiveSignInFailuresAreRetriedQuietlyAndTheSixthShowsThePopup) {
    runToPatchComplete();
    for (int failure = 0; failure < 5; ++failure) {
        title->showUiforRSP(MenuScene::eMENU_POPUP_LOGIN_FAILED);
        EXPECT_FALSE(title->isPopupShown()) << "failure " << failure + 1;
    }
    title->showUiforRSP(MenuScene::eMENU_POPUP_LOGIN_FAILED);
    ASSERT_TRUE(title->isPopupShown());
    EXPECT_EQ(title->popupMessage()->getString(), "Gagal log in. Silakan dicoba kembali dalam beberapa saat lagi");
    EXPECT_TRUE(title->confirmButton()->isVisible());
    EXPECT_FALSE(title->downloadButton()->isVisible());
}

TEST_F(TitleScene, PopupsAnswerOnlyTheirButtonAndRetryingStartsAgainAtTheSocialId) {
    runToPatchComplete();
    clearRequests();
    title->showUiforRSP(MenuScene::eMENU_POPUP_UPDATE_FAILED);
    ASSERT_TRUE(title->isPopupShown());
    EXPECT_EQ(title->popupMessage()->getString(), "Gagal update. Ingin mengulang?");

    tap({20, 300});  // beside the popup
    EXPECT_TRUE(title->isPopupShown());
    tap(centreOf(title->confirmButton()));
    EXPECT_FALSE(title->isPopupShown());
    ASSERT_TRUE(runUntil([&] { return title->getCurrentState() == MenuScene::eMENU_UI_PATCH_COMPLETE; }));
    const auto files = contentRequests();
    EXPECT_NE(std::ranges::find(files, "clientinfo.txt"), files.end()) << "the server is checked again";

    title->showUiforRSP(MenuScene::eMENU_POPUP_NEW_VERSION);
    EXPECT_EQ(title->popupMessage()->getString(), "Dapat dijalankan setelah unduh versi baru");
    EXPECT_TRUE(title->downloadButton()->isVisible());
    EXPECT_FALSE(title->confirmButton()->isVisible());
}

// A minimum client version that no int holds is still above this client's: the player is sent for the new version.
class TitleSceneWithAnOverlongMinimum : public TitleScene, public ::testing::WithParamInterface<const char*> {
    void prepareServer() override { setClientInfo({{4, GetParam()}}); }
};

TEST_P(TitleSceneWithAnOverlongMinimum, AsksForTheNewVersion) {
    ASSERT_TRUE(runUntil([&] { return title->getCurrentState() == MenuScene::eMENU_POPUP_NEW_VERSION; }))
        << "state " << title->getCurrentState();
    EXPECT_TRUE(title->downloadButton()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Minimum, TitleSceneWithAnOverlongMinimum,
                         ::testing::Values("2147483648", "99999999999999999999", "4294967397"));

TEST_F(TitleScene, LeavingTheStageTakesTheScreenDownAndTheGoneSceneIsForgotten) {
    runToPatchComplete();
    engine::Node* ui = title->uiLayer();
    ASSERT_NE(ui->getParent(), nullptr);
    engine::Director::shared().replaceScene(engine::Scene::create().get());
    runFrames(2);
    EXPECT_EQ(ui->getParent(), nullptr);
    EXPECT_EQ(title->gaugeBar(), nullptr);
    // The platform may still call the gone scene: no state brings its screen back or starts anything.
    for (int state : {MenuScene::eMENU_UI_VERSION_CHECK, MenuScene::eMENU_UI_DOWNLOAD,
                      MenuScene::eMENU_UI_PATCH_COMPLETE, MenuScene::eMENU_UI_FACEBOOK_LOGIN_GAT_USERDATA,
                      MenuScene::eMENU_POPUP_SERVER_ERROR, MenuScene::eMENU_POPUP_UPDATE_FAILED}) {
        title->showUiforRSP(state);
        EXPECT_EQ(title->getCurrentState(), MenuScene::eMENU_UI_PATCH_COMPLETE) << state;
    }
    EXPECT_FALSE(title->isPopupShown());
    runSeconds(1);
    EXPECT_EQ(title->gaugeBar(), nullptr);
    EXPECT_EQ(PMPManagerAndroid::getInstance()->getMenuScene(), title.get());
    title.reset();  // the last hold on the scene
    EXPECT_EQ(PMPManagerAndroid::getInstance()->getMenuScene(), nullptr) << "the platform keeps no scene that is gone";
}

}  // namespace
}  // namespace scenestest
