// A friend's letter as the player meets it, against the local game server: the letter list is asked for, the HUD's
// letter icon comes in, the inbox lists the letter with its writer and reward, and confirming it takes the reward
// once on both ends. Nothing in the shop's own flow asks for the letter list, so the test sends for it itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LocalServers.h"
#include "UITestSupport.h"
#include "app/PivGameData.h"
#include "app/WZUserData.h"
#include "engine/HostInterface.h"
#include "net/PVSsl.h"
#include "net/PivSendData.h"
#include "rewards/inbox/CPannelInboxDP.h"
#include "server/Database.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "support/GameServer.h"
#include "support/Player.h"
#include "support/ScreenLayout.h"

namespace {

using journey::ScreenItem;

constexpr const char* kPlayer = "7001";
constexpr const char* kFriendNickname = "Rina";

class InboxLetters : public uitest::PackagedUiTest {
protected:
    void SetUp() override {
        PackagedUiTest::SetUp();
        m_server = uitest::startLocalServers();
        {
            // A furnished account, and the letter a friend left when she cleaned the shop.
            m_server->setOption("account start", "established");
            m_server->setOption("account level", "10");
            m_server->setOption("account exp", "0");
            auto transaction = m_server->database().begin();
            transaction.execute("INSERT INTO accounts (social_id, created_at, last_login_at) VALUES (?1, 0, 0)",
                                std::string(kPlayer));
            transaction.execute(
                "INSERT INTO letters (user_id, wid, nickname, msg) "
                "SELECT user_id, 7002, ?1, 'gold,30' FROM accounts WHERE social_id = ?2",
                std::string(kFriendNickname), std::string(kPlayer));
            transaction.commit();
        }
        auto* user = WZUserData::sharedWZUserData();
        user->setSocialID(kPlayer);
        user->setServerID(int(m_server->queryInteger("SELECT user_id FROM accounts").value_or(0)));
        user->setServerLevel(10);

        m_shop = addShopScene();
        m_shop->initUI();  // the HUD, as the shop's first frame makes it
        m_hud = m_shop->getGameUI();
        ASSERT_TRUE(m_hud);
        m_hud->hideLoadingUI(false);
        frame(30);
    }
    void TearDown() override {
        // The replies still on their way are handled while the scene is there.
        settle();
        m_hud.reset();
        PackagedUiTest::TearDown();
        m_server.reset();
    }

    // Frames with the scene's reply poll until the condition holds (real time bounded, the HTTP worker runs on).
    template <class Condition>
    bool framesUntil(Condition condition, std::chrono::seconds limit = std::chrono::seconds(20)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            frame();
            PVSsl::sharedPVSsl()->pooling();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    void settle() {
        framesUntil([&] { return PVSsl::sharedPVSsl()->pending() == 0 && !m_shop->getNetworkLock(); },
                    std::chrono::seconds(5));
    }
    std::size_t requests(const char* mode) { return m_server->requestsOf(mode).size(); }
    std::int64_t accountGold() {
        return m_server->queryInteger("SELECT json_extract(state, '$.gold') FROM shops").value_or(-1);
    }
    // Asks the server for the letters and waits for the answer to be applied.
    void askForLetters() {
        const auto asked = requests("gblist");
        PivSendData::callInbox();
        ASSERT_TRUE(framesUntil([&] { return requests("gblist") > asked; })) << "the letter list was not asked for";
        settle();
    }

    std::vector<ScreenItem> screen() {
        std::string listing(glimoraEngineDescribeScreen(nullptr, 0), '\0');
        glimoraEngineDescribeScreen(listing.data(), listing.size() + 1);
        return journey::parseListing(listing);
    }
    // The topmost item the text names, as the journeys' player finds it.
    std::optional<ScreenItem> find(std::string_view text) {
        std::optional<ScreenItem> found;
        for (const auto& item : screen())
            if (item.isNamed(text)) found = item;
        return found;
    }
    int count(std::string_view text) {
        int n = 0;
        for (const auto& item : screen()) n += item.isNamed(text) ? 1 : 0;
        return n;
    }
    // A point of the item the text names that nothing drawn after it covers.
    std::optional<engine::Point> uncoveredPoint(std::string_view text) {
        const auto items = screen();
        for (std::size_t i = items.size(); i-- > 0;) {
            if (!items[i].isNamed(text)) continue;
            const auto& item = items[i];
            for (float fy = 0.05f; fy < 1; fy += 0.1f)
                for (float fx = 0.05f; fx < 1; fx += 0.1f) {
                    const float x = item.x + item.width * fx, y = item.y + item.height * fy;
                    bool covered = false;
                    for (std::size_t j = i + 1; j < items.size() && !covered; ++j)
                        covered = x >= items[j].x && x <= items[j].x + items[j].width && y >= items[j].y &&
                                  y <= items[j].y + items[j].height;
                    if (!covered) return engine::Point{x, y};
                }
            return std::nullopt;
        }
        return std::nullopt;
    }
    bool tapOn(std::string_view text) {
        const auto item = find(text);
        if (!item) return false;
        tap({item->centreX(), item->centreY()});
        frame(3);
        return true;
    }

    std::unique_ptr<journey::GameServer> m_server;
    GameScene* m_shop = nullptr;
    engine::RefPtr<GameSceneUI> m_hud;
};

TEST_F(InboxLetters, AFriendsLetterIsListedAndItsRewardTakenOnce) {
    askForLetters();
    ASSERT_EQ(PivGameData::sharedData()->getM_inboxList()->count(), 1u);
    ASSERT_TRUE(m_hud->inboxIcon());
    EXPECT_TRUE(m_hud->inboxIcon()->isVisible()) << "the HUD shows no letter icon";

    // The orders icon stands over most of the letter icon; the player taps the part that shows.
    const auto letterIcon = uncoveredPoint("icon_letter");
    ASSERT_TRUE(letterIcon) << "the letter icon is covered";
    tap(*letterIcon);
    frame(3);
    ASSERT_TRUE(framesUntil([&] { return find("Kotak surat").has_value(); })) << "the inbox does not open";
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::Inbox);
    frame(30);  // the panel slides in
    screenshot("inbox-letter");
    // The card and everything on it stand inside the inbox's window, and no two of its buttons overlap.
    const auto faults = journey::layoutFaults(screen(), {.frame = "Image_UI/phone/main_back.png"});
    EXPECT_TRUE(faults.empty()) << journey::describeFaults(faults);
    // The message stands clear of the button, of the reward and of the picture.
    const auto message = find("Toko sudah dibersihkan oleh teman!");
    ASSERT_TRUE(message && message->letters);
    const auto apart = [&](std::string_view name) {
        const auto other = find(name);
        const auto& a = *message->letters;
        return other && (a.x + a.width <= other->x || other->x + other->width <= a.x || a.y + a.height <= other->y ||
                         other->y + other->height <= a.y);
    };
    for (const char* other : {"btn_normal_l", "gold_3", "clean_equipment"}) EXPECT_TRUE(apart(other)) << other;
    EXPECT_TRUE(find(kFriendNickname));
    EXPECT_TRUE(find("Toko sudah dibersihkan oleh teman!"));
    EXPECT_EQ(count("gold_3"), 1);
    EXPECT_EQ(count("gold_0"), 1);

    const auto goldBefore = accountGold();
    ASSERT_TRUE(tapOn("Konfirmasi"));
    ASSERT_TRUE(framesUntil([&] { return requests("gbbatch") == 1 && requests("saveactivity") == 1; }));
    settle();
    std::string taken;
    const auto removed = m_server->requestsOf("gbbatch").back();
    for (const auto& [key, value] : removed.pairs)
        if (key == "didx") taken = value;
    EXPECT_EQ(taken, std::to_string(m_server->queryInteger("SELECT idx FROM letters").value_or(-1)));
    EXPECT_EQ(accountGold(), goldBefore + 30);
    EXPECT_EQ(m_server->queryInteger("SELECT r FROM letters"), 1);
    // The card is gone; the panel stays open until it is closed.
    EXPECT_EQ(PivGameData::sharedData()->getM_inboxList()->count(), 0u);
    EXPECT_FALSE(find(kFriendNickname));
    EXPECT_TRUE(find("Kotak surat"));
    // A second tap where the card was takes nothing.
    tapOn("Kotak surat");
    ASSERT_TRUE(tapOn("btn_x"));
    frame(10);
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::Playing);

    // Asked again, the server lists nothing: the reward is not there to be taken a second time.
    askForLetters();
    EXPECT_EQ(PivGameData::sharedData()->getM_inboxList()->count(), 0u);
    m_hud->onBtnInbox();
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::Playing) << "an empty inbox opens";
    EXPECT_EQ(requests("gbbatch"), 1u);
    EXPECT_EQ(requests("saveactivity"), 1u);
    EXPECT_EQ(accountGold(), goldBefore + 30);
}

// A letter from the game itself shows the guide's picture where a friend's photo stands: inside the photo's frame,
// where the card's check judges it against the frame's lines.
TEST_F(InboxLetters, TheGamesOwnLetterShowsTheGuideInsideThePhotoFrame) {
    {
        auto transaction = m_server->database().begin();
        transaction.execute("UPDATE letters SET wid = ?1", std::int64_t(CPannelInboxDP::kGameMember));
        transaction.commit();
    }
    askForLetters();
    const auto letterIcon = uncoveredPoint("icon_letter");
    ASSERT_TRUE(letterIcon) << "the letter icon is covered";
    tap(*letterIcon);
    ASSERT_TRUE(framesUntil([&] { return find("Kotak surat").has_value(); })) << "the inbox does not open";
    frame(30);  // the panel slides in
    screenshot("inbox-letter-from-the-game");
    const auto frame = find("Image_UI/phone/top_pic.png");
    const auto guide = find("Image_UI/phone/Pic_39x39/pic_npc_1_32.png");
    ASSERT_TRUE(frame && guide);
    EXPECT_TRUE(guide->x >= frame->x && guide->y >= frame->y && guide->x + guide->width <= frame->x + frame->width &&
                guide->y + guide->height <= frame->y + frame->height)
        << "the guide at (" << guide->x << ", " << guide->y << ") " << guide->width << " x " << guide->height
        << " reaches out of the frame at (" << frame->x << ", " << frame->y << ") " << frame->width << " x "
        << frame->height;
    const auto faults = journey::layoutFaults(screen(), {.frame = "Image_UI/phone/main_back.png"});
    EXPECT_TRUE(faults.empty()) << journey::describeFaults(faults);
}

// What a letter's card draws for its reward: the pictures under it, by file name, in drawing order.
std::vector<std::string> pictureNames(const engine::Node& node) {
    std::vector<std::string> names;
    for (const auto& child : node.getChildren()) {
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(child.get())) {
            std::string name = sprite->sourceName();
            if (const auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
            names.push_back(name);
        }
        for (auto& name : pictureNames(*child)) names.push_back(std::move(name));
    }
    return names;
}

class InboxCard : public uitest::PackagedUiTest {};

TEST_F(InboxCard, TheRewardIsDrawnByItsKindWordAndAnUnknownWordShowsOnlyThePlusSign) {
    struct Case {
        const char* msg;
        std::vector<std::string> reward;  // the pictures after the plus sign
    };
    const Case cases[] = {
        {"gold,30", {"gold.png", "gold_3.png", "gold_0.png"}},
        {"exp,125", {"xp.png", "xp_1.png", "xp_2.png", "xp_5.png"}},
        {"heart,30", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msg);
        auto letter = engine::Dictionary::create();
        letter->setString(c.msg, "msg");
        letter->setString("7002", "wid");
        auto card = engine::make<CPannelInboxDP>();
        card->setLetter(letter.get());
        card->loadSprite();
        const auto names = pictureNames(*card);
        const auto plus = std::find(names.begin(), names.end(), "puls.png");
        ASSERT_NE(plus, names.end());
        EXPECT_EQ(std::vector<std::string>(plus + 1, names.end()), c.reward);
    }
    EXPECT_EQ(CPannelInboxDP::rewardTypeOf("heart,30"), CPannelInboxDP::kGold) << "an unknown word is paid as gold";
}

}  // namespace
