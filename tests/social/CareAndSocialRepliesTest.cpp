// Care between friends' shops and the social answers, as the player meets them: which furniture carries which
// bubble, the care gauge while the server is slow or refuses, the batched home rewards, and what the social
// answers change in the friend model, the profile store and the photo folder.
#include <gmock/gmock.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "../net/NetTestSupport.h"
#include "../replies/LoadReplyTestSupport.h"
#include "app/PivGameData.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "map/CFurnitureMng.h"
#include "map/Furniture.h"
#include "production/CmyMtrlInven.h"
#include "replies/CurrentUserProfile.h"
#include "shopscene/GameScene.h"
#include "social/cFriendManager.h"
#include "social/care/CCareBalloon.h"
#include "social/care/CCareMng.h"
#include "social/profile/UIFriendProfile.h"
#include "support/OffscreenDirector.h"

namespace {

using loadtest::List;
using loadtest::Map;
using loadtest::Reply;

// These two server ids are how replies tell people apart. A care row whose second entry is 7 is
// the player's own, and kVisited names the friend record that stands for the shop being visited.
constexpr int kSelf = 7;
constexpr int kVisited = 30;

// Builds a reply in the shape the callbacks read. The code is a text, with "0" for success. data
// holds the answer and rdata the echo of the request, which is how an answer names its furniture
// kind or user.
Reply jsonReply(const char* mode, const char* code, loadtest::Value data, loadtest::Value rdata = List{}) {
    return Reply(Map{{"mode", mode}, {"retCode", code}, {"data", std::move(data)}, {"rdata", std::move(rdata)}});
}

// Fixture for care bubbles: one visited friend, empty care lists and a furniture list filled per
// test. The managers are shared by the whole process, so both SetUp and TearDown empty them, or
// bubbles of one test would show up in the next.
class Care : public nettest::ServerTest {
protected:
    void SetUp() override {
        // Textures need a GL context, so it is opened before anything here can load a picture.
        ASSERT_TRUE(testsupport::openOffscreenGL());
        ServerTest::SetUp();
        // The care pictures, in the sizes the game draws them.
        engine::FileUtils::shared().setResourceRoot(m_folder.dir() + "data/");
        // The explicit std::tuple on the first entry fixes the element type of the list; the plain
        // braces after it are converted to that type.
        for (const auto& [name, width, height] : {std::tuple{"care_bubble", 22, 22},
                                                  {"care_bubble_sewingmachine", 13, 13},
                                                  {"care_bubble_hangar", 13, 13},
                                                  {"care_bubble_fittingroom", 13, 13},
                                                  {"care_bubble_mannequin", 13, 13},
                                                  {"care_gauge_bg", 70, 14},
                                                  {"care_gauge", 66, 10},
                                                  {"care_bubble_profile", 42, 46}}) {
            // The path is built from the folder set as resource root above plus the care manager's
            // own folder constant, so the game's normal lookup finds these files instead of real
            // artwork.
            const std::string path = m_folder.dir() + "data/" + CCareMng::kFolder + name + ".png";
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            // Files are written at twice the listed size: care_gauge, listed as 66 by 10, becomes
            // 132 by 20 pixels.
            ASSERT_TRUE(engine::Image::create(width * 2, height * 2, {200, 90, 120, 255})->saveToFile(path, false));
        }
        WZUserData::sharedWZUserData()->setServerID(kSelf);
        WZUserData::sharedWZUserData()->setSocialID("700");
        // Has to be the same id as the friend record added below, since that record describes the
        // owner of the shop the player is in.
        PivGameData::sharedData()->setCurrentFriendServerID(kVisited);
        cFriendManager* friends = cFriendManager::sharedFriendManager();
        friends->ResetFriendList();
        auto* visited = cFriendManager::initFriendInfo(new tFriendInfo());
        visited->m_userID = kVisited;
        visited->m_memberNo = "300";
        visited->m_kind = FriendKind::Friend;
        visited->m_isCareAvailable = true;
        // The manager takes the raw record from here on; the test does not delete it.
        friends->AddMyFriend(visited);
        CFurnitureMng::sharedMng()->init();
        CCareMng* care = CCareMng::sharedMng();
        care->init();
        care->ClearBalloonList();
        care->ClearProfileList();
        care->ClearCareFriendList();
        care->ClearCareHomeList();
    }
    // Runs roughly in reverse of SetUp: pieces leave the manager, then bubbles go, then the test's
    // own references, then textures. The base fixture closes last because it was opened first.
    void TearDown() override {
        CFurnitureMng::sharedMng()->getM_furnitureObjectIDList()->removeAllObjects();
        CCareMng::sharedMng()->ClearBalloonList();
        CCareMng::sharedMng()->ClearProfileList();
        m_pieces.clear();
        engine::TextureCache::shared().removeAllTextures();
        ServerTest::TearDown();
    }
    // Pieces of the shop in the furniture manager's order, each with a sprite of its own.
    void furnish(std::initializer_list<int> kinds) {
        // Pieces enter the manager's list and m_pieces in the same order, so character i of
        // carried() describes kind i of the call. furnish({15, 14}) followed by "p-" means the
        // piece of kind 15 has the helper.
        for (const int kind : kinds) {
            auto piece = engine::make<Furniture>();
            piece->init("piece", kind, 1, true, false, 1);
            piece->setM_sprite(engine::make<PivSpriteMap>(piece.get()).get());
            CFurnitureMng::sharedMng()->getM_furnitureObjectIDList()->addObject(piece);
            m_pieces.push_back(piece);
        }
    }
    // What each piece carries: 'p' a helper's picture, 'c' a care bubble, '-' nothing.
    std::string carried() const {
        // Looks for balloons among the children of each piece's iso sprite; other children are
        // skipped by the cast. For five pieces, "p-pcc" reads as helpers on the first and third,
        // nothing on the second, care offered on the last two.
        std::string out;
        for (const auto& piece : m_pieces) {
            char mark = '-';
            for (const auto& child : piece->getIso_Sprite()->getChildren())
                if (auto* balloon = dynamic_cast<CCareBalloon*>(child.get()))
                    mark = balloon->isCareBubble() ? 'c' : 'p';
            out += mark;
        }
        return out;
    }
    // Gives a plain pointer, null when no care is offered. It is good only while the manager's
    // list holds the bubble; a test that clears the list must take its own reference first.
    CCareBalloon* firstCareBubble() const {
        const auto& list = CCareMng::sharedMng()->careBalloons();
        return list.empty() ? nullptr : list.front().get();
    }

    // A second reference to each piece, so a test can still inspect the pieces whatever happens to
    // the manager's list.
    std::vector<engine::RefPtr<Furniture>> m_pieces;
};

TEST_F(Care, FriendsShopShowsTodaysHelpersFirstAndOffersCareOnTheRest) {
    struct Case {
        const char* name;
        List cares;
        const char* expected;
    };
    // Expected marks follow the kinds 11, 9, 15, 14, 8. Two helpers take 11 and 15, skipping 9,
    // and care goes on 14 and 8. Once the player's own row is in the list, its picture stands on
    // 11 and no care is offered on the rest.
    const Case cases[] = {
        {"two friends cared today", List{List{"310001", "21", "a"}, List{"310002", "22", "b"}}, "p-pcc"},
        {"the player cared today", List{List{"700", std::to_string(kSelf), "a"}}, "p----"},
        {"nobody cared yet", List{}, "c-ccc"},
    };
    furnish({11, 9, 15, 14, 8});
    // The furniture stays the same between cases, so each answer must also take away the bubbles
    // of the one before: "p----" after "p-pcc" holds only if the old marks are gone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto reply = jsonReply("getcare", "0", c.cares);
        PivCallBackCare::sharedCallBack()->callBackFriendCareList(reply.get());
        EXPECT_EQ(carried(), c.expected) << "kind 9 never carries a bubble";
    }
}

TEST_F(Care, HomeListPlacesClaimableHelpersAndAnEmptyListClearsThem) {
    // One helper for two pieces: at home the spare piece stays empty, where a friend's shop would
    // offer care on it.
    furnish({15, 14});
    auto some = jsonReply("getcare", "0", List{List{"310001", "21", "a"}});
    PivCallBackCare::sharedCallBack()->callBackHomeCareList(some.get());
    // Must be fatal, because the next line takes the front of the list, which is undefined when
    // the list is empty.
    ASSERT_EQ(carried(), "p-");
    EXPECT_TRUE(CCareMng::sharedMng()->profileBalloons().front()->getM_isClaimable());
    auto none = jsonReply("getcare", "0", List{});
    PivCallBackCare::sharedCallBack()->callBackHomeCareList(none.get());
    EXPECT_EQ(carried(), "--");
    EXPECT_EQ(CCareMng::sharedMng()->homeCareCount(), 0u);
}

TEST_F(Care, GaugeWaitsAtFullWidthForASlowAnswerAndARefusalCancelsTheTask) {
    furnish({11, 15});
    auto list = jsonReply("getcare", "0", List{});
    PivCallBackCare::sharedCallBack()->callBackFriendCareList(list.get());
    CCareBalloon* balloon = firstCareBubble();
    ASSERT_TRUE(balloon);
    // The tap starts the task and creates the gauge. No answer is delivered yet, so the ticks that
    // follow play out a server that is still silent.
    balloon->onTouchBalloon();
    ASSERT_TRUE(balloon->gauge());
    const float full = balloon->gaugeFullRect().size.width;
    // Thirty ticks are enough to carry the progress past 100 without an answer. The width must
    // stop at the full rectangle although the progress number goes on rising.
    for (int tick = 0; tick < 30; ++tick) balloon->progress(CCareBalloon::kTick);
    EXPECT_GT(balloon->getM_progress(), 100);
    EXPECT_FLOAT_EQ(balloon->gauge()->getTextureRect().size.width, full) << "never wider than its picture";
    EXPECT_FALSE(CCareMng::sharedMng()->getM_isReady()) << "one task at a time";

    // Any code but "0" would do as a refusal; the echoed "11" is the kind of the piece whose
    // bubble was tapped.
    auto refused = jsonReply("setcare", "1", List{}, List{"11"});
    PivCallBackCare::sharedCallBack()->callBackFriendCare(refused.get());
    // The gauge and the manager's state are checked after one more tick, so that the bubble has
    // had its turn to act on the refusal.
    balloon->progress(CCareBalloon::kTick);
    EXPECT_FALSE(balloon->gauge());
    EXPECT_TRUE(CCareMng::sharedMng()->getM_isReady()) << "the next tap may start again";
    EXPECT_EQ(CCareMng::sharedMng()->getM_pCurBalloon(), nullptr);
}

TEST_F(Care, AnAnswerAfterTheShopWasClearedWritesNothing) {
    furnish({11});
    auto list = jsonReply("getcare", "0", List{});
    PivCallBackCare::sharedCallBack()->callBackFriendCareList(list.get());
    // Holds the bubble past ClearBalloonList(), which drops the manager's reference; the checks at
    // the end still read it.
    engine::RefPtr<CCareBalloon> balloon(firstCareBubble());
    ASSERT_TRUE(balloon);
    balloon->onTouchBalloon();
    CCareMng::sharedMng()->ClearBalloonList();
    EXPECT_EQ(CCareMng::sharedMng()->getM_pCurBalloon(), nullptr);
    // A success for the same kind as the tapped bubble, so the kind alone would match. With no
    // current bubble left, the result must keep its status of 0.
    auto done = jsonReply("setcare", "0", List{50}, List{"11"});
    PivCallBackCare::sharedCallBack()->callBackFriendCare(done.get());
    EXPECT_EQ(balloon->result().m_status, 0);
    EXPECT_FALSE(balloon->hitTest({0, 0})) << "a bubble off the map takes no tap";
}

// Clearing the shop takes its pieces away before the next care list clears the bubbles: those left take no tap and
// can still be shown or hidden.
TEST_F(Care, BubblesWhosePiecesLeftTheMapTakeNoTap) {
    furnish({15, 11});
    auto list = jsonReply("getcare", "0", List{List{"310001", "21", "a"}, List{"310002", "22", "b"}});
    PivCallBackCare::sharedCallBack()->callBackHomeCareList(list.get());
    ASSERT_EQ(CCareMng::sharedMng()->profileBalloons().size(), 2u);
    engine::RefPtr<engine::Node> map = engine::Node::create();
    // The map belongs to no running scene, so it is entered by hand, and left by hand further
    // down.
    map->onEnter();
    for (const auto& piece : m_pieces) map->addChild(piece->getIso_Sprite());
    CCareBalloon* helper = CCareMng::sharedMng()->profileBalloons().front().get();
    // A point 5 by 5 from the helper picture's position, in world coordinates. It is worked out
    // now, since the bubble loses its place on the map below.
    const engine::Point onIt = helper->convertToWorldSpace(
        helper->getChildByTag(CCareBalloon::kProfileTag)->getPosition() + engine::Point{5, 5});
    // Proves that the point really hits the bubble; without this, the null at the end could just
    // mean a point that missed.
    ASSERT_EQ(CCareMng::sharedMng()->balloonAt(onIt), helper) << "on the map it takes the tap";

    map->onExit();
    map->removeAllChildrenWithCleanup(true);
    // With the manager's list, the map and m_pieces all let go, the pieces are gone while the care
    // manager still lists their bubbles.
    CFurnitureMng::sharedMng()->getM_furnitureObjectIDList()->removeAllObjects();
    m_pieces.clear();
    // Hiding and showing again walks over bubbles whose piece no longer exists, which must work
    // without reaching for the piece.
    CCareMng::sharedMng()->setVisibleProfileBalloon(false);
    CCareMng::sharedMng()->setVisibleProfileBalloon(true);
    EXPECT_EQ(CCareMng::sharedMng()->balloonAt(onIt), nullptr);
}

// A piece near the screen's edge, on a map scrolled or zoomed that far, keeps its bubble whole on the screen, where
// a tap at the bubble's middle takes it; a piece well inside keeps its bubble where it stands.
TEST_F(Care, BubblesOfPiecesAtTheScreensEdgesStayOnItAndTakeATapAtTheirMiddle) {
    testsupport::resetDirectorToGameScreen();
    furnish({8, 14, 15, 11, 8});
    // One place per piece, in the order of furnish(): near the top, past the left edge, near the
    // right edge, below the bottom, and well inside. The bounds checked below are 480 by 320.
    const engine::Point places[] = {{240, 300}, {-20, 120}, {470, 150}, {200, -60}, {240, 150}};
    engine::RefPtr<engine::Node> map = engine::Node::create();
    map->onEnter();
    for (std::size_t i = 0; i < m_pieces.size(); ++i) {
        m_pieces[i]->getIso_Sprite()->setPosition(places[i]);
        map->addChild(m_pieces[i]->getIso_Sprite());
    }
    // Today's helper stands on the top piece, care is offered on the others.
    auto list = jsonReply("getcare", "0", List{List{"310001", "21", "a"}});
    PivCallBackCare::sharedCallBack()->callBackFriendCareList(list.get());
    ASSERT_EQ(carried(), "pcccc");
    // One scheduler step of a thirtieth of a second runs before anything is measured, so updates
    // that depend on the pieces' places have happened.
    engine::Director::shared().getScheduler().tick(1.0f / 30);

    for (const auto* balloons : {&CCareMng::sharedMng()->careBalloons(), &CCareMng::sharedMng()->profileBalloons()})
        for (const auto& balloon : *balloons) {
            SCOPED_TRACE(balloon->getKind());
            const engine::Node* shown = nullptr;
            // The first sprite among the children is taken as the bubble's picture; later ones are
            // ignored.
            for (const auto& child : balloon->getChildren())
                if (dynamic_cast<const engine::Sprite*>(child.get()) && !shown) shown = child.get();
            ASSERT_NE(shown, nullptr);
            // Both corners go through the node's whole chain of parents, so any shift of the
            // bubble counts. The half point of slack in the check absorbs rounding.
            const engine::Point low = shown->convertToWorldSpace({0, 0});
            const engine::Point high =
                shown->convertToWorldSpace({shown->getContentSize().width, shown->getContentSize().height});
            EXPECT_TRUE(low.x >= -0.5f && low.y >= -0.5f && high.x <= 480.5f && high.y <= 320.5f)
                << "(" << low.x << ", " << low.y << ") to (" << high.x << ", " << high.y << ")";
            // The tap falls halfway between the corners: (0, 100) and (22, 122) give (11, 111). It
            // must find this very bubble and not a neighbour.
            EXPECT_EQ(CCareMng::sharedMng()->balloonAt((low + high) * 0.5f), balloon.get());
        }
    // The last care bubble belongs to the last piece, the one at (240, 150). Its position is
    // relative to the piece, so zero means it was not moved.
    const CCareBalloon* inside = CCareMng::sharedMng()->careBalloons().back().get();
    EXPECT_EQ(inside->getPosition(), (engine::Point{0, 0})) << "a bubble on the screen stays where it stands";
    map->onExit();
    map->removeAllChildrenWithCleanup(true);
}

// A helper's bubble at home pays its 10 gold once: the server credits it, and the player's count follows.
TEST_F(Care, AHelpersBubbleIsCollectedOnce) {
    furnish({15});
    auto list = jsonReply("getcare", "0", List{List{"310001", "21", "a"}});
    PivCallBackCare::sharedCallBack()->callBackHomeCareList(list.get());
    ASSERT_EQ(CCareMng::sharedMng()->profileBalloons().size(), 1u);
    CCareBalloon* helper = CCareMng::sharedMng()->profileBalloons().front().get();
    const std::int64_t goldBefore = PivGameData::sharedData()->getM_gold();
    // Two taps in a row: the first pays and queues the reward, the second must change nothing, or
    // gold would rise by twice the reward.
    helper->onTouchProfile();
    helper->onTouchProfile();
    EXPECT_EQ(PivGameData::sharedData()->getM_gold(), goldBefore + CCareMng::kHomeRewardGold);
    ASSERT_EQ(CCareMng::sharedMng()->pendingRewards().size(), 1u);
    EXPECT_EQ(CCareMng::sharedMng()->pendingRewards().front()->m_userID, 21);
    EXPECT_EQ(CCareMng::sharedMng()->homeCareCount(), 0u);
    CCareMng::sharedMng()->ProcessReward_Profile();  // the request goes, so that nothing waits for the next test
}

TEST_F(Care, CollectedHomeRewardsGoInOneRequest) {
    CCareMng* care = CCareMng::sharedMng();
    // Queues three helpers with the member texts "210", "220" and "230"; sending is left to the
    // call after the loop.
    for (int id : {21, 22, 23}) care->addProcessReward_Profile(id, std::to_string(id * 10));
    care->ProcessReward_Profile();
    // Requests reach the local server from elsewhere than this thread, so the test waits for
    // arrival before it reads them.
    ASSERT_TRUE(waitForRequests(1));
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mode, "getcarereward");
    // The user ids travel together as texts in one array, in the order they were collected.
    EXPECT_THAT(sent[0].text, ::testing::HasSubstr(R"(["21","22","23"])"));
    EXPECT_TRUE(care->pendingRewards().empty());
}

// Fixture for social answers: an empty friend list, a known social id and a cache folder inside
// the test's own folder, so photo removal touches no real files.
class SocialReplies : public nettest::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        cFriendManager::sharedFriendManager()->ResetFriendList();
        WZUserData::sharedWZUserData()->setSocialID("700");
        engine::FileUtils::shared().setCachePath(m_folder.dir() + "cache/");
        std::filesystem::create_directories(m_folder.dir() + "cache/userPhoto");
    }
    // The member number is ten times the user id, so 41 becomes "410" and a lookup by the wrong
    // one of the two finds nothing. The returned pointer is for reading while the friend is still
    // in the manager.
    tFriendInfo* addFriend(int userId) {
        auto* info = cFriendManager::initFriendInfo(new tFriendInfo());
        info->m_userID = userId;
        info->m_memberNo = std::to_string(userId * 10);
        info->m_kind = FriendKind::Friend;
        cFriendManager::sharedFriendManager()->AddMyFriend(info);
        return info;
    }
    // Writes a small file and returns its full path. The folder must exist already, as an output
    // stream creates files but no folders.
    std::string touch(const std::string& relative) {
        const std::string path = m_folder.dir() + relative;
        std::ofstream(path) << "jpeg";
        return path;
    }
};

TEST_F(SocialReplies, FavouritesAndRemovalFollowTheEchoedUserAndIgnoreErrors) {
    tFriendInfo* a = addFriend(41);
    addFriend(42);
    // The same echo as the successful answer below; only the code differs, so an unchanged flag
    // shows that the code was looked at.
    auto failed = jsonReply("setfavoritefriend", "5", List{}, List{"41"});
    PivCallBackSocial::sharedCallBack()->callBackSetFavoriteFriend(failed.get());
    EXPECT_FALSE(a->m_isFavorite);
    auto favourite = jsonReply("setfavoritefriend", "0", List{}, List{"41"});
    PivCallBackSocial::sharedCallBack()->callBackSetFavoriteFriend(favourite.get());
    EXPECT_TRUE(a->m_isFavorite);
    EXPECT_EQ(a->m_kind, FriendKind::Friend) << "only the flag changes";
    // The answer carries no data; the user to remove is known only from the echoed "42".
    auto removed = jsonReply("delfriend", "0", List{}, List{"42"});
    PivCallBackSocial::sharedCallBack()->callBackDelFriend(removed.get());
    EXPECT_EQ(cFriendManager::sharedFriendManager()->GetFriendInfoByUserID(42), nullptr);
    EXPECT_NE(cFriendManager::sharedFriendManager()->GetFriendInfoByUserID(41), nullptr);
}

TEST_F(SocialReplies, OwnProfileAnswerAlsoFillsThePlayersProfile) {
    // The five counters at the end all differ, so reading a neighbouring column fails the test:
    // m_todayCnt must be the 4 in the thirteenth entry.
    auto reply =
        jsonReply("getuserprofile", "0",
                  List{"7", "700", "Ayu", "http://pic/700", "27", "0", "Halo", "12", "140102", "3", "1", "2", "4", "5"},
                  List{"1"});
    PivCallBackSocial::sharedCallBack()->callBackGetUserProfile(reply.get());
    const CurrentUserProfile* profile = cFriendManager::sharedFriendManager()->GetInfoProfile();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->m_level, 12);
    EXPECT_EQ(profile->m_intorSay, "Halo");
    EXPECT_EQ(profile->m_todayCnt, 4);
    EXPECT_EQ(WZUserData::sharedWZUserData()->getServerNickName(), "Ayu");
    EXPECT_EQ(WZUserData::sharedWZUserData()->getServerAge(), 27);
}

TEST_F(SocialReplies, SavedPhotoRemovesOnlyTheMembersOwnFileOfThePhotoFolder) {
    // Lies one level above the photo folder, exactly where userPhoto/ joined with "../secret" and
    // ".jpg" would lead.
    const std::string outside = touch("cache/secret.jpg");
    struct Case {
        const char* socialId;
        bool removesOwnFile;
    };
    // The first id is a path and must remove nothing, neither the file it points at nor 12345.jpg,
    // which is not its own. The second removes just its own file, which is written anew in each
    // round.
    for (const Case& c : {Case{"../secret", false}, Case{"12345", true}}) {
        SCOPED_TRACE(c.socialId);
        WZUserData::sharedWZUserData()->setSocialID(c.socialId);
        const std::string own = touch("cache/userPhoto/12345.jpg");
        // Built by hand because this answer has an rdata2 entry, which jsonReply() does not
        // provide.
        auto reply = Reply(Map{
            {"mode", "saveuserphoto"}, {"retCode", "0"}, {"data", List{"http://pic/new.jpg"}}, {"rdata2", List{0}}});
        PivCallBackSocial::sharedCallBack()->callBackSaveUserPhoto(reply.get());
        EXPECT_TRUE(std::filesystem::exists(outside));
        EXPECT_EQ(std::filesystem::exists(own), !c.removesOwnFile);
    }
    EXPECT_EQ(cFriendManager::sharedFriendManager()->GetPicturePath("12345"), "http://pic/new.jpg");
}

TEST_F(SocialReplies, AnalyticsWingsRunOnFromTheirEndOrFromNow) {
    PivGameData* state = PivGameData::sharedData();
    const std::int64_t now = PivUtility::getCurrentTimeSecond();
    // Wings still running for 5000 seconds must end at now + 5000 + 86400, a day after their old
    // end. Wings at 0 have run out and must end at now + 86400, not at a day after 0.
    for (const std::int64_t running : {now + 5000, std::int64_t(0)}) {
        state->setM_remainWing(running);
        auto reply = jsonReply("reward5rocks", "0", List{}, List{"7", "3", "43", "1"});
        PivCallBackSocial::sharedCallBack()->callBackReward5rocks(reply.get());
        const std::int64_t from = running > now ? running : now;
        // Two seconds of slack, because the callback reads the clock a little later than the test
        // did.
        EXPECT_NEAR(double(state->getM_remainWing()), double(from + 86400), 2.0);
    }
}

// The materials of an analytics reward are a count: any count arrives at once, a count held stops at the largest the
// game can hold, and a negative one gives nothing.
TEST_F(SocialReplies, AnalyticsMaterialsArriveAsOneCount) {
    auto inventory = engine::make<CmyMtrlInven>();
    // The scene's inventory is a static pointer, and the one put in its place dies with this test.
    // The old value must come back at the end, so the checks between are non-fatal: a fatal one
    // would return before that.
    CmyMtrlInven* const before = GameScene::m_myMtrlInven;
    GameScene::m_myMtrlInven = inventory.get();
    // The amount is passed as text, as the server sends it, which lets the test use values next to
    // the 32-bit limit.
    const auto reward = [](const std::string& amount) {
        auto reply = jsonReply("reward5rocks", "0", List{}, List{"7", "4", "1201", amount});
        PivCallBackSocial::sharedCallBack()->callBackReward5rocks(reply.get());
    };
    reward("3");
    EXPECT_EQ(inventory->countOf(1201), 3);
    reward("-5");
    EXPECT_EQ(inventory->countOf(1201), 3);
    reward("2");
    EXPECT_EQ(inventory->countOf(1201), 5);
    EXPECT_EQ(inventory->entryCount(), 1);
    // 5 + 2147483646 is 2147483651, four above INT_MAX. The sum has to be capped and not wrap to a
    // negative count; the next reward shows that a full count stays put.
    reward("2147483646");
    EXPECT_EQ(inventory->countOf(1201), INT_MAX);
    reward("2147483647");
    EXPECT_EQ(inventory->countOf(1201), INT_MAX);
    EXPECT_EQ(inventory->entryCount(), 1);
    GameScene::m_myMtrlInven = before;
}

// The nickname popup and the coupon window may be gone when their answer comes: the answer still lands in the
// player's state and calls no screen.
TEST_F(SocialReplies, AnswersForClosedScreensStillCountAndCallNone) {
    auto nickname = jsonReply("chkdupnick", "0", List{"0"});
    PivCallBackSocial::sharedCallBack()->callBackCreateNickName(nickname.get());
    PivGameData* state = PivGameData::sharedData();
    const int hearts = state->getSocialHeart();
    // Set to a value the answer does not leave behind, so the 1 found afterwards must have come
    // from the callback.
    state->setM_couponReward(-1);
    // The fifth entry is the 5 hearts added to the player's count.
    auto coupon = jsonReply("geteventreward", "0", List{"2", "0", "0", "0", "5"});
    PivCallBackSocial::sharedCallBack()->callBackEventReward(coupon.get());
    EXPECT_EQ(state->getM_couponReward(), 1);
    EXPECT_EQ(state->getSocialHeart(), hearts + 5);
}

TEST(ProfileScreen, LastPlayDateGetsItsDotsOnlyWhenItIsADate) {
    // The first six digits are split in pairs and the year gets "20" in front, so "140102" turns
    // into 2014.01.02. Digits after the sixth are appended as they are, and a text of fewer than
    // six, such as "14010", shows nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"140102", "2014.01.02"}, {"1401021530", "2014.01.021530"}, {"0", ""}, {"", ""}, {"14010", ""},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(UIFriendProfile::lastPlayText(text), shown) << text;
}

}  // namespace
