// Small reads and steps that many reply handlers share.
#pragma once

#include <cstdlib>
#include <string>

#include "replies/PivCallBack.h"

class GameScene;
class GameSceneUI;

namespace replies {

// The reply's "return" is exactly "OK".
inline bool isOk(PivCallBack& callBack, const ReplyMap* reply) {
    return callBack.getValueStringFromMap(reply, "return") == "OK";
}

// A value sent as a number or as decimal text; `fallback` when the key is absent or holds neither.
inline int numberOrText(PivCallBack& callBack, const ReplyMap* map, const std::string& key, int fallback = 0) {
    const engine::String* text = callBack.getValueObjectPointFromMap(map, key);
    return text ? std::atoi(text->text().c_str()) : fallback;
}
inline long long numberOrTextLong(PivCallBack& callBack, const ReplyList* list, unsigned index) {
    const engine::String* text = callBack.getElementObjectPointFromList(list, index);
    return text ? std::atoll(text->text().c_str()) : 0;
}
inline int numberOrText(PivCallBack& callBack, const ReplyList* list, unsigned index) {
    const engine::String* text = callBack.getElementObjectPointFromList(list, index);
    return text ? std::atoi(text->text().c_str()) : 0;
}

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
// runs once, however many levels were gained. `unsignedCompare` compares as unsigned numbers.
void levelUpCheck(int level, bool unsignedCompare = false);

// The HUD's gold, cash, experience and level labels, in that order.
void refreshMoneyLabels();

}  // namespace replies
