// Economy and activity requests, with the activity stack that merges small gains into one save.
#include <algorithm>
#include <optional>
#include <vector>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PivSendData.h"
#include "net/builders/RequestValues.h"
#include "rewards/currency/CPannelAddAP.h"
#include "rewards/currency/CPannelAddAngel.h"
#include "rewards/currency/CPannelAddCashGold.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"

namespace {

using namespace request;

// A licence number that stands for none: the record carries gold, EXP and cash instead.
constexpr unsigned kNoLicence = 99999;

// Keys of an activity record; every value is a "%d" text.
constexpr const char* kGold = "Gold";
constexpr const char* kExp = "EXP";
constexpr const char* kCash = "Cash";
constexpr const char* kHeart = "Heart";
constexpr const char* kLicence = "LicenseNum";

// Functional-item kinds of the purchase and the panels that know their codes.
namespace FunctionalItemKind {
constexpr unsigned GoldExchange = 0;
constexpr unsigned ActionPoints = 1;
constexpr unsigned Wings = 2;
}  // namespace FunctionalItemKind

// The stack belongs to the game data and must exist before a save runs, since the pointer is
// dereferenced as it is.
engine::Array& stack() {
    return *PivGameData::sharedData()->getM_isSaveActivityStack();
}

// The stack is below its limit (both read as unsigned, like the count of records).
bool belowLimit() {
    // With a limit of 5, four records are below it and the fifth is not. A negative limit turns
    // into a huge unsigned number, which the count does not reach in practice.
    return stack().count() < static_cast<unsigned>(PivGameData::sharedData()->getM_isSaveActivityStackLimit());
}

// New records go to the end, which lets drainStack() take the oldest from the front.
void push(std::initializer_list<std::pair<const char*, long long>> values) {
    auto record = engine::Dictionary::create();
    for (const auto& [key, value] : values) record->setString(number(value), key);
    stack().addObject(record);
}

struct Sums {
    long long gold = 0, exp = 0, cash = 0, heart = 0;
};

// A key that the record lacks leaves the sum alone, so records with and without hearts or a
// licence can share the stack.
void add(long long& sum, const char* key, const engine::Dictionary& record) {
    if (PivUtility::valueForKey(key, &record)) sum += PivUtility::valueForKeyInt(key, &record);
}

std::string loginKey() {
    // A "makeloginkey" reply without a key leaves none: the pair then goes with an empty value.
    engine::String* key = PivGameData::sharedData()->getLoginKey();
    return key ? key->text() : std::string();
}

void logLevel() {
    engine::log("LEVEL:%d,EXP:%d", WZUserData::sharedWZUserData()->getServerLevel(),
                static_cast<int>(PivGameData::sharedData()->getM_Exp()));
}

// Takes every record off the stack, oldest first, into the sums, and hands each to `each`.
template <class Each>
Sums drainStack(Each&& each) {
    Sums sums;
    while (!stack().empty()) {
        // The reference keeps the record alive after its removal from the stack, while its values
        // are still read.
        engine::RefPtr<engine::Object> front = stack().objectAt(0);
        // Removal comes before the type check, so an object that is no dictionary is dropped too
        // and the loop still ends.
        stack().removeObjectAtIndex(0);
        auto* record = dynamic_cast<engine::Dictionary*>(front.get());
        if (!record) continue;
        add(sums.gold, kGold, *record);
        add(sums.exp, kExp, *record);
        add(sums.cash, kCash, *record);
        add(sums.heart, kHeart, *record);
        // The callback sees the record after its amounts are added. Records with 100 gold, then 50
        // gold and 5 EXP, give sums of 150 gold and 5 EXP.
        each(*record);
    }
    return sums;
}

// The "saveactivity" request; the hearts go only where the save counts them.
void sendSaveActivity(int gold, unsigned cash, std::optional<int> heart, unsigned exp, engine::Array* sales,
                      int popPoint) {
    begin("saveactivity");
    // The scene's network lock is lifted before the request is sent, so it does not last until the
    // reply.
    releaseLock();
    pair("user_id", ownId());
    pair("site_id", ownSocialId());
    pair("gold", number(gold));
    pair("cash", number(cash));
    // An absent heart value leaves the pair out, while a heart value of 0 is sent as "0".
    if (heart) pair("heart", number(*heart));
    pair("exp", number(exp));
    pair("pop_point", number(popPoint));
    pair("max_pop_point", number(PivGameData::sharedData()->getMaxPopularity()));
    logLevel();
    // The sales are joined as "licence^count" entries, such as "7^2_9^1"; an empty list leaves the
    // pair out.
    if (sales && !sales->empty()) pair("sales", caretPairs(sales));
    pair("login_key", loginKey());
    send();
}

template <class Panel>
Panel* openPanel(unsigned tag) {
    GameScene* scene = shop();
    // The cast gives null when the child under this tag is missing or of another class.
    return scene ? dynamic_cast<Panel*>(scene->getChildByTag(static_cast<int>(tag))) : nullptr;
}

// The code is read from the panel on screen, so a purchase must be sent while its panel is still
// open. A closed panel or an unknown kind gives 0.
int functionalItemCode(unsigned kind) {
    switch (kind) {
        case FunctionalItemKind::GoldExchange: {
            auto* panel = openPanel<CPannelAddCashGold>(PopupState::CashGold);
            return panel ? panel->getGoldExchange() : 0;
        }
        case FunctionalItemKind::ActionPoints: {
            auto* panel = openPanel<CPannelAddAP>(PopupState::AddAP);
            return panel ? panel->getExchange() : 0;
        }
        case FunctionalItemKind::Wings: {
            auto* panel = openPanel<CPannelAddAngel>(PopupState::AddAngel);
            return panel ? panel->getFitemCode() : 0;
        }
        default: return 0;
    }
}

// Takes numbers and turns them into text. The list has no default, so requests without further
// values pass an empty one.
void sendOwn(const char* word, std::initializer_list<std::pair<const char*, long long>> values) {
    begin(word);
    pair("user_id", ownId());
    for (const auto& [key, value] : values) pair(key, number(value));
    send();
}

}  // namespace

// The argument is ignored. The request carries the action points and, where known, the seconds
// since they last grew.
void PivSendData::saveAP(bool) {
    PivGameData* data = PivGameData::sharedData();
    begin("saveap");
    pair("user_id", ownId());
    pair("ap", number(data->getAPToSave()));
    const std::int64_t lastGain = data->getM_lastAddAPtime();
    // A stored time of 0 means that no gain is known, and aptime is left out. With a running time
    // of 500 and a last gain at 380, aptime is 120; a difference of 0 or less is not sent.
    if (lastGain != 0) {
        const std::int64_t since = PivUtility::getRunningTimeSecond() - lastGain;
        if (since > 0) pair("aptime", number(since));
    }
    send();
}

// Stacks one gain and sends the whole stack as a single save once there is reason to: the limit is
// reached, the call brings EXP, or the caller forces it.
void PivSendData::saveActivity(int gold, unsigned exp, unsigned licence, bool force, unsigned cash, int popPoint,
                               int count) {
    // A licence gets a record of its own with zero amounts. Without one, a call that brings
    // nothing leaves no record, so it does not use up the limit.
    if (licence != kNoLicence) {
        push({{kGold, 0}, {kExp, 0}, {kCash, 0}, {kLicence, licence}});
    } else if (exp != 0 || gold > 0 || cash != 0) {
        push({{kGold, gold}, {kExp, exp}, {kCash, cash}});
    }
    if (belowLimit() && exp == 0 && !force) return;
    // A forced save can find nothing stacked. It still goes out with zero amounts, because the
    // popularity points travel with it.
    if (stack().empty()) {
        callSaveActivity(0, 0, 0, nullptr, popPoint);
        return;
    }

    // Each licence with its count, in the order first seen.
    std::vector<std::pair<int, int>> licences;
    // The sums and the licence list are filled in the same pass. With a count of 1, records for
    // licences 7, 9 and 7 give (7, 2) and (9, 1).
    const Sums sums = drainStack([&](const engine::Dictionary& record) {
        if (!PivUtility::valueForKey(kLicence, &record)) return;
        const int number = PivUtility::valueForKeyInt(kLicence, &record);
        auto seen = std::find_if(licences.begin(), licences.end(), [&](const auto& l) { return l.first == number; });
        if (seen != licences.end()) {
            ++seen->second;
        } else {
            licences.emplace_back(number, count);
        }
    });
    auto licencePairs = engine::Array::create();
    for (const auto& [number, times] : licences) {
        auto entry = engine::Array::create();
        // The loop variable hides the helper number(), so the call is qualified with its
        // namespace.
        entry->addObject(engine::String::create(request::number(number)));
        entry->addObject(engine::String::create(request::number(times)));
        licencePairs->addObject(entry);
    }
    callSaveActivity(static_cast<int>(sums.gold), static_cast<unsigned>(sums.cash), static_cast<unsigned>(sums.exp),
                     licencePairs.get(), popPoint);
}

// Sends at once without touching the stack, and never adds a heart pair.
void PivSendData::callSaveActivity(int gold, unsigned cash, unsigned exp, engine::Array* licencePairs, int popPoint) {
    sendSaveActivity(gold, cash, std::nullopt, exp, licencePairs, popPoint);
}

void PivSendData::callSaveActivityHeart(int gold, unsigned cash, int heart, unsigned exp, engine::Array* sales,
                                        int popPoint) {
    // A heart value of -1 is recorded even when it comes alone, while 0 or another negative value
    // needs gold, EXP or cash beside it.
    if (exp != 0 || gold > 0 || heart > 0 || cash != 0 || heart == -1) {
        push({{kGold, gold}, {kExp, exp}, {kCash, cash}, {kHeart, heart}});
    }
    // There is no force flag here: only EXP or a full stack makes the save go out.
    if (belowLimit() && exp == 0) return;

    // The licence callback does nothing, as the sales come from the caller and not from the stack.
    const Sums sums = drainStack([](const engine::Dictionary&) {});
    sendSaveActivity(static_cast<int>(sums.gold), static_cast<unsigned>(sums.cash), static_cast<int>(sums.heart),
                     static_cast<unsigned>(sums.exp), sales, popPoint);
}

// Goes out at once under its own mode, past the activity stack, so the records waiting there stay.
void PivSendData::callSaveActivityNotLevelUp(int gold, int exp) {
    sendOwn("savenoexp", {{"gold", gold}, {"exp", exp}});
}

void PivSendData::callPurchaseFunctionalItem(unsigned kind) {
    // The server prices the item itself: only its code is sent.
    const int code = functionalItemCode(kind);
    // The request is sent even when the code is 0 because no panel was found.
    sendOwn("purchasefitem", {{"fitem_cd", code}});
}

void PivSendData::callAddMagicBox(int box, int moneyType) {
    sendOwn("addmagicbox", {{"box_idx", box}, {"money_type", moneyType}});
}

void PivSendData::callSaveGoldKey() {
    sendOwn("savegoldkey", {});
}

void PivSendData::callSavePopDesigner() {
    sendOwn("savepopdesigner", {});
}

void PivSendData::callUpdateDpGame(int exp) {
    sendOwn("addexpdp", {{"exp", exp}});
}

void PivSendData::callAddPopDeco(int resetFlag) {
    // The bonus always counts one point; the flag says whether the server starts counting again.
    sendOwn("addpopdeco", {{"exp", 1}, {"resetflag", resetFlag}});
}

// The call type is sent to the server as a pair, unlike the setCallType() slots of other requests.
void PivSendData::callUpdateSimul(unsigned quantity, unsigned callType) {
    sendOwn("updatesimul", {{"qty", quantity}, {"CallType", static_cast<int>(callType)}});
}

void PivSendData::callPurchaseCity(int city) {
    sendOwn("purchasecity", {{"cityno", city}});
}
