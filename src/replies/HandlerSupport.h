// Small reads and steps that many reply handlers share.
#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "replies/PivCallBack.h"

class GameScene;
class GameSceneUI;

namespace replies {

// The reply's "return" is exactly "OK".
inline bool isOk(PivCallBack& callBack, const ReplyMap* reply) {
    return callBack.getValueStringFromMap(reply, "return") == "OK";
}

// An "OK" that its handler cannot read: a part that the success path needs is absent or not of its kind. Thrown by
// the handler before it changes anything, it makes the reply a failed answer of its request, as an unreadable
// reply is: the handler's refusal branch gives the screen back, the lock is released and the service notice shown.
class UnreadableAnswer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The part an "OK" needs (a map or a list of the reply), or an UnreadableAnswer naming `what`; a list must hold
// at least `elements`.
template <class Part>
std::unique_ptr<Part> needed(std::unique_ptr<Part> part, const char* what) {
    if (!part) throw UnreadableAnswer(std::string("no ") + what);
    return part;
}
std::unique_ptr<ReplyList> needed(std::unique_ptr<ReplyList> list, std::size_t elements, const char* what);

// A value sent as a number or as decimal text; `fallback` when the key is absent or holds no 32-bit number.
inline int numberOrText(PivCallBack& callBack, const ReplyMap* map, const std::string& key, int fallback = 0) {
    return static_cast<int>(callBack.getCheckedNumberFromMap(map, key, ReplyRanges::kInt).value_or(fallback));
}
inline long long numberOrTextLong(PivCallBack& callBack, const ReplyList* list, unsigned index) {
    return callBack.getCheckedNumberFromList(list, index, {LLONG_MIN, LLONG_MAX}).value_or(0);
}
inline int numberOrText(PivCallBack& callBack, const ReplyList* list, unsigned index) {
    return static_cast<int>(callBack.getCheckedNumberFromList(list, index, ReplyRanges::kInt).value_or(0));
}

// "X^Y", the shop map's size in cells, as the sign-in sends it; nothing for a text without two sides the map can
// hold, so an absent or impossible size leaves the one held.
struct ShopSize {
    int x = 0, y = 0;
};
std::optional<ShopSize> shopSizeOf(const std::string& text);

// The player's totals as a reply carries them. Each is stored only when the reply holds a number the game can use
// for it (see the checked getters); any other stays as it is.
struct Totals {
    std::optional<long long> gold = {}, cash = {}, exp = {}, hearts = {};
};
void storeTotals(const Totals& totals);

// The shop's cleaning count from an answer's "cleancnt"; an absent or impossible count keeps the one held.
void storeCleaningCount(PivCallBack& callBack, const ReplyMap* data);

// The running shop scene and its HUD; null outside the shop.
GameScene* shopScene();
GameSceneUI* shopHud();

// Moves the loading gauge from one percentage towards the next, as each step of the shop load does.
void stepLoadingGauge(int from, int to, float seconds, int step);

// The service-unstable notice (popup 19; on the title scene its disconnected state). A reply that leaves the load
// unable to go on shows it, so that the player is never left behind a loading screen that cannot end, and so does
// a failed answer or a refusal that has no notice of its own. Shown once however many replies ask for it.
void showServiceUnstable();

// The level-up check shared by the money replies: a level above the profile's is stored and the level-up step
// runs once, however many levels were gained. `unsignedCompare` compares as unsigned numbers. A level that the
// level tables do not hold (below 0 or above the last) changes nothing.
void levelUpCheck(int level, bool unsignedCompare = false);

// The HUD's gold, cash, experience and level labels, in that order.
void refreshMoneyLabels();

}  // namespace replies
