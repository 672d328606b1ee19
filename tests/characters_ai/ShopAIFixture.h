// A small shop for the behaviour tests: the real shop map with a few pieces of furniture, a pool of characters,
// stock and calls held in plain lists, a clock the test moves, chance the test can script, and a log of what the
// characters showed and played.
#pragma once

#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "../map/MapTestSupport.h"
#include "app/PivSpriteMap.h"
#include "characters/GCharacter.h"
#include "characters/ai/AIState.h"
#include "characters/ai/GameSceneAI.h"
#include "characters/ai/ShopFloor.h"

namespace aitest {

// Holds the arguments of one reportActivity call. The defaulted comparison lets a test check a
// whole report at once.
struct Report {
    int gold, exp, licence;
    bool sendNow;
    int count;
    bool operator==(const Report&) const = default;
};

// Answers the behaviour code from public fields that a test sets directly, and records what that
// code does in fields the test reads afterwards. It holds the map by reference, so the map must
// outlive it.
class FakeFloor : public ShopFloor {
public:
    explicit FakeFloor(CIsometricMap& map) : m_map(map) {}

    CIsometricMap& map() override { return m_map; }
    // An index that was not added gives null, which is how a test stands in for a customer who has
    // left.
    GCharacter* character(unsigned index) override {
        auto it = people.find(index);
        return it == people.end() ? nullptr : it->second.get();
    }
    // Only the request is logged. The character stays in `people`, so looking it up by index still
    // succeeds.
    void deletePlayer(unsigned index) override { deleted.push_back(index); }
    unsigned entranceTileX() override { return 0; }
    unsigned entranceTileY() override { return 41; }

    // The lists are handed out by reference, so what the behaviour code adds or removes is seen
    // directly by the test.
    engine::Array& mustServe() override { return *calls; }
    engine::Array& mustDisplay() override { return *displays; }
    engine::Array& stackHanger() override { return *stock; }
    engine::Array& ownLicences() override { return *licences; }
    engine::Array& sewingMachines() override { return *machines; }
    engine::Array& makingItems() override { return *making; }
    // The addition is logged, but the stock list does not grow.
    void addToHangerStock(int licence, int count) override { stockAdded.push_back({licence, count}); }

    std::int64_t now() override { return clock; }
    // Scripted draws come first, in order, and are returned as they are without a check against
    // the range.
    int random(int min, int max) override {
        if (!draws.empty()) {
            const int value = draws.front();
            draws.pop_front();
            return value;
        }
        // The upper bound is exclusive: random(0, 3) gives 0, 1 or 2. The distribution needs its
        // lower bound not to exceed its upper one, so `max` must be greater than `min`.
        return std::uniform_int_distribution<int>(min, max - 1)(engine);
    }

    bool hasWings() override { return wings; }
    int playerLevel() override { return level; }
    unsigned popupState() override { return popup; }
    bool isVisiting() override { return visiting; }
    bool isTutorialMode() override { return tutorial; }
    // Reading the notice also clears it, so it is reported once for each time a test sets it.
    bool takeTutorialNotice() override { return std::exchange(tutorialNotice, false); }
    int decorationDropRate() override { return dropRate; }
    // This number is kept apart from `staffIndices`. addClerk updates both, but clearing the set
    // alone leaves the count as it was.
    unsigned staffCount() override { return staff; }
    // A character counts if its index is in the staff set and its current state is the decision,
    // so a listed clerk who is deciding counts itself.
    unsigned waitingClerkCount() override {
        unsigned n = 0;
        for (auto& [index, person] : people)
            if (staffIndices.count(index) && person->getM_AIState() == AIState::ServingDecision) ++n;
        return n;
    }
    int interactionInterval() override { return interaction; }
    bool isSewingStarted() override { return sewingStarted; }
    void setSewingStarted(bool on) override { sewingStarted = on; }
    void setClerkAway(bool on) override { clerkAway = on; }
    void clearTutorialSewingClerk() override {}
    bool isAnyMachineMaking() override { return anyMaking; }
    bool isSewingTutorialTab() override { return tutorialTab; }
    bool isSewingNoticeShown() override { return false; }
    void showSewingNotice() override { ++sewingNotices; }
    void showMannequinNotice() override { ++mannequinNotices; }
    void refreshHangerLabel() override {}
    void refreshExpLabel() override {}
    int coordinationClosingAnimation() override { return 50; }

    bool isStaff(GCharacter& c) override { return staffIndices.count(c.getM_charIndex()) != 0; }
    engine::Point tilePosition(unsigned x, unsigned y) override { return m_map.getCellPosition(int(x), int(y)); }
    void moveAvatar(GCharacter&) override {}
    bool isOverMoved(GCharacter&) override { return false; }

    // Slots equal the kind, while carry poses are offset by 100. Kind 2 gives slot 2 and pose 102,
    // so a mix-up between the two shows in a test.
    int avatarSlotOf(unsigned kind, int) override { return int(kind); }
    int mannequinSlotOf(unsigned kind, int) override { return int(kind); }
    int carryPoseOf(unsigned kind, int) override { return 100 + int(kind); }
    int licenceSex(int) override { return 0; }
    int licenceSubtype(int) override { return 0; }

    // Each call overwrites the previous entry, so a test sees the last animation of each
    // character, not the sequence.
    void animate(GCharacter& c, int animation, int facing) override { anim[c.getM_charIndex()] = {animation, facing}; }
    void setFlip(GCharacter&, float) override {}
    void setLift(GCharacter& c, int pose) override { lift[c.getM_charIndex()] = pose; }
    void setAvatarVisible(GCharacter& c, bool visible) override { shown[c.getM_charIndex()] = visible; }
    void loadAvatarAsync(GCharacter&) override {}
    void setIdleAnimation(GCharacter& c) override {
        if (gagDue) c.setM_isIdleGagDue(true);
    }
    void showBubble(unsigned kind, GCharacter& c) override { bubbles.push_back({kind, c.getM_charIndex()}); }
    void playSound(const char* name) override { sounds.push_back(name); }
    // The character is ignored here and in the other clothing calls: one outfit is shared by the
    // whole floor, which suits tests that dress one character at a time.
    void removeItem(GCharacter&, int slot) override { worn.erase(slot); }
    // The count is checked first because indexing a map would insert an empty entry. An empty slot
    // reads as 0.
    int wornType(GCharacter&, int slot) override { return worn.count(slot) ? worn[slot] : 0; }
    // With the default of -1, types from 0 up are ordinary pieces until a test names one.
    bool isOnePiece(GCharacter&, int, int type) override { return type == onePieceType; }
    void putDefaultForOnePiece(GCharacter&, int which) override { defaultsPut.push_back(which); }
    void wear(GCharacter&, int slot, int type) override { worn[slot] = type; }

    void addDressRoomGauge(int, bool mirrored) override { gauges.push_back(mirrored); }
    void addSewingGauge(GCharacter&) override { ++sewingGauges; }
    void removeSewingGauges() override { sewingGauges = 0; }

    PivSpriteMap* floorTileUnder(GCharacter&) override { return withTiles ? tile.get() : nullptr; }
    void reportActivity(int gold, int exp, int licence, bool sendNow, int count) override {
        reports.push_back({gold, exp, licence, sendNow, count});
    }
    // Dropped and floating gold go into the same log, so it tells the amounts and their order but
    // not which way they were shown.
    void dropGold(int gold, PivSpriteMap&) override { shownGold.push_back(gold); }
    void floatExp(int exp, PivSpriteMap&) override { shownExp.push_back(exp); }
    void floatGold(int gold, PivSpriteMap&) override { shownGold.push_back(gold); }

    std::map<unsigned, engine::RefPtr<GCharacter>> people;
    std::set<unsigned> staffIndices;
    engine::RefPtr<engine::Array> calls = engine::Array::create(), displays = engine::Array::create(),
                                  stock = engine::Array::create(), licences = engine::Array::create(),
                                  machines = engine::Array::create(), making = engine::Array::create();
    std::vector<std::pair<int, int>> stockAdded;
    std::vector<unsigned> deleted;
    // Starting well above zero leaves room for calls made before now, and keeps delay times
    // distinct from 0, which `step` takes as no timed wait.
    std::int64_t clock = 1'000'000;
    std::deque<int> draws;
    // The fixed seed makes unscripted draws repeat from run to run.
    std::mt19937 engine{7};
    bool wings = false, visiting = false, tutorial = false, tutorialNotice = false, sewingStarted = false;
    bool clerkAway = false, anyMaking = false, tutorialTab = false, gagDue = false;
    int level = 5, dropRate = 0, interaction = 0, onePieceType = -1;
    unsigned popup = 1, staff = 1;
    int sewingNotices = 0, mannequinNotices = 0, sewingGauges = 0;
    std::map<unsigned, std::pair<int, int>> anim;
    std::map<unsigned, int> lift;
    std::map<unsigned, bool> shown;
    std::map<int, int> worn;
    std::vector<int> defaultsPut;
    std::vector<std::pair<unsigned, unsigned>> bubbles;
    std::vector<std::string> sounds;
    std::vector<bool> gauges;
    std::vector<Report> reports;
    std::vector<int> shownGold, shownExp;
    bool withTiles = true;
    engine::RefPtr<PivSpriteMap> tile = engine::make<PivSpriteMap>(nullptr);

private:
    CIsometricMap& m_map;
};

// The floor exists from SetUp to TearDown. References returned by addCustomer and addClerk point
// into its pool, so they end with it, or earlier if another character is added under the same
// index.
class ShopAITest : public maptest::MapTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The default places of customer and clerk, (9, 33) and (9, 31), are two tiles apart. Tests
    // that compare serving distances depend on that 2.
    GCharacter& addCustomer(unsigned index, unsigned x = 9, unsigned y = 33);
    GCharacter& addClerk(unsigned index, unsigned x = 9, unsigned y = 31, unsigned job = 0);
    // One behaviour step, then the movement's part, with walks done at once: a walk ends on its target tile, a
    // wait ends when the clock has passed it, and an arrival makes the next state current.
    void step(GCharacter& c);
    // Steps until the character's behaviour state is `state` (or gives up after `limit` steps); waits are let
    // pass by moving the clock.
    bool runUntil(GCharacter& c, unsigned state, int limit = 40);

    // A piece of clothing as the game records it.
    static engine::RefPtr<engine::Dictionary> item(int licence, int kind = 1, int type = 3, int ea = -1);
    int hangerAt(int x, int y);
    int fittingRoomAt(int x, int y);
    int mannequinAt(int x, int y);

    std::unique_ptr<FakeFloor> floor;
};

unsigned stateOf(const GCharacter& c);

}  // namespace aitest
