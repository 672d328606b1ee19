// The request state and the two common steps that every builder ends with.
#include <json/json.h>

#include <array>

#include "app/PivGameData.h"
#include "app/PivNumber.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PMPManagerAndroid.h"
#include "net/PivSendData.h"
#include "net/RequestEncoding.h"
#include "net/RequestHTTP.h"
#include "net/platform/MobilePivImpl.h"
#include "shopscene/GameScene.h"

namespace {

// The login ticket's buffer: at most 254 characters and the terminating zero.
constexpr int kTicketBytes = 255;

// Sent after the builder's own pairs: the client's system and two pairs the servers ignore.
constexpr const char* kOsGubun = "2";
constexpr const char* kDummyValue = "1004";

// The request state: the JSON form's send dictionary, the key/value form's ordered pairs (one-pair dictionaries)
// and the five call-type slots.
struct RequestState {
    // Emptied in place by initSendData, so a pointer from getSendDictionary still leads to the
    // dictionary in use after a reset.
    engine::RefPtr<engine::Dictionary> m_dictSendData;
    // Replaced by a new array in initSendData, so a pointer taken from getSendPairs before a reset
    // no longer shows the current pairs.
    engine::RefPtr<engine::Array> m_arrSendPairs;
    // Not touched by initSendData: a slot keeps its text from one request to the next until
    // setCallType changes it.
    engine::RefPtr<engine::Array> m_arrCallType;
};

// One instance for the whole program, built on first use. A request must be filled and finished
// before the next builder starts, or their contents mix.
RequestState& state() {
    static RequestState instance;
    return instance;
}

// Declared ahead because it and the container helpers call each other: nested arrays and
// dictionaries are converted by recursion, so a container must not hold itself.
Json::Value toJson(const engine::Object* object, bool& present);

void appendElements(const engine::Array& array, Json::Value& value) {
    for (const auto& element : array) {
        if (!element) break;  // a null element ends the array
        bool present = false;
        Json::Value item = toJson(element.get(), present);
        // An unsupported object leaves no gap: the text "a", such an object and a PivNumber 5
        // become ["a",5], and later elements move up one place.
        if (present) value.append(std::move(item));
    }
}

void setMembers(const engine::Dictionary& dictionary, Json::Value& value) {
    for (const auto& entry : dictionary) {
        bool present = false;
        Json::Value member = toJson(entry.value.get(), present);
        // A null or unsupported value drops its key altogether; unlike in an array, a null here
        // does not end the loop.
        if (present) value[entry.key] = std::move(member);
    }
}

Json::Value arrayToJson(const engine::Array& array) {
    Json::Value value(Json::arrayValue);
    appendElements(array, value);
    return value;
}

Json::Value dictionaryToJson(const engine::Dictionary& dictionary) {
    Json::Value value(Json::objectValue);
    setMembers(dictionary, value);
    return value;
}

// Sets present to false for a null pointer too, since dynamic_cast of null gives null and every
// test falls through. A PivNumber 7 is written as 7, a String "7" as "7" with its quotes.
Json::Value toJson(const engine::Object* object, bool& present) {
    present = true;
    if (auto* array = dynamic_cast<const engine::Array*>(object)) return arrayToJson(*array);
    if (auto* dictionary = dynamic_cast<const engine::Dictionary*>(object)) return dictionaryToJson(*dictionary);
    if (auto* number = dynamic_cast<const PivNumber*>(object)) return Json::Value(Json::Int64(number->longLongValue()));
    if (auto* text = dynamic_cast<const engine::String*>(object)) return Json::Value(text->text());
    present = false;
    return {};
}

std::string writeJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    // An empty indentation makes the writer put everything on one line without padding.
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

std::string loginTicket() {
    std::array<char, kTicketBytes> buffer{};
    // Without a sign-in object the zero-filled buffer stays as it is and the ticket is an empty
    // text.
    if (auto* signIn = PMPManagerAndroid::getInstance()->orvana()) signIn->getTicket(buffer.data(), kTicketBytes);
    buffer.back() = '\0';
    return buffer.data();
}

// The request sequence after its increase by one, as both forms send it.
int nextSequence() {
    // Each call uses up a number, so a request must come here exactly once.
    PivGameData* data = PivGameData::sharedData();
    data->nextRequestSequence();
    return data->getM_requestSequence();
}

// The request's word, which travels with it so that its reply can be checked against it: the "mode" of the first
// pair of the key/value form, the "mode" member of the JSON form.
std::string keyValueWord(const engine::Array& pairs) {
    // Passes over elements that are no dictionary or have no "mode"; if none has one, the word is
    // empty.
    for (const auto& element : pairs)
        if (auto* pair = dynamic_cast<const engine::Dictionary*>(element.get()); pair && pair->objectForKey("mode"))
            return pair->valueForKey("mode");
    return {};
}

void send(const std::string& body, int procedureIndex, const std::string& askedWord) {
    auto request = engine::make<RequestHTTP>();
    request->init();
    request->requesToServer(body, procedureIndex, askedWord);
}

}  // namespace

void PivSendData::ensureState() {
    RequestState& s = state();
    // The dictionary stands for all three members: they are created together, so testing one is
    // enough.
    if (s.m_dictSendData) return;
    s.m_dictSendData = engine::Dictionary::create();
    s.m_arrSendPairs = engine::Array::create();
    s.m_arrCallType = engine::Array::create();
    // Each slot needs a String of its own, because setCallType writes into the object in place; a
    // shared one would change all slots at once.
    for (unsigned slot = 0; slot < CallTypeSlot::kCount; ++slot) s.m_arrCallType->addObject(engine::String::create(""));
}

// Has to run before a builder fills anything: callCommonProcess does not clear the state after
// sending, so leftovers of the last request would travel again.
void PivSendData::initSendData() {
    RequestState& s = state();
    if (!s.m_dictSendData) {
        ensureState();
    } else {
        s.m_dictSendData->removeAllObjects();
        s.m_arrSendPairs = engine::Array::create();
    }
    // Outside the shop (title scene) there is no lock to take.
    if (GameScene* scene = PivUtility::getGameScenePtr()) scene->setNetworkLock(true);
}

// Each pair is a dictionary of its own, which keeps the order of the calls and lets a key occur
// twice, as "dummy" does. Note that setString takes the value before the key.
void PivSendData::appendPair(std::string key, std::string value) {
    ensureState();
    auto pair = engine::Dictionary::create();
    pair->setString(std::move(value), std::move(key));
    state().m_arrSendPairs->addObject(pair);
}

engine::Array* PivSendData::getSendPairs() {
    ensureState();
    return state().m_arrSendPairs.get();
}

engine::Dictionary* PivSendData::getSendDictionary() {
    ensureState();
    return state().m_dictSendData.get();
}

engine::String* PivSendData::getCallType(unsigned slot) {
    ensureState();
    // An index past the last slot gives null, which setCallType relies on to ignore such a call.
    if (slot >= CallTypeSlot::kCount) return nullptr;
    return state().m_arrCallType->at<engine::String>(slot);
}

void PivSendData::setCallType(unsigned slot, const std::string& text) {
    if (engine::String* callType = getCallType(slot)) callType->assign(text);
}

std::string PivSendData::joinPairs(const engine::Array* pairs) {
    std::string joined;
    if (!pairs) return joined;
    for (const auto& element : *pairs) {
        auto* pair = dynamic_cast<const engine::Dictionary*>(element.get());
        if (!pair) continue;
        for (const auto& entry : *pair) {
            // Only "mode" goes without a leading "&", so it has to be the first pair: mode=a and
            // then x=1 give "mode=a&x=1".
            if (entry.key != "mode") joined.push_back('&');
            joined.append(entry.key);
            joined.push_back('=');
            // A value that is not a String leaves the key with nothing after its "=".
            if (auto* text = dynamic_cast<const engine::String*>(entry.value.get())) joined.append(text->text());
        }
    }
    return joined;
}

// A null array is written as "[]", just as a null dictionary is written as "{}" below.
std::string PivSendData::getJsonString(const engine::Array* array) {
    return array ? writeJson(arrayToJson(*array)) : writeJson(Json::Value(Json::arrayValue));
}

// Adds behind the elements that value already has; a null array leaves value unchanged.
void PivSendData::appendValueToJsonValue(const engine::Array* array, Json::Value& value) {
    if (array) appendElements(*array, value);
}

// A key that value already has is overwritten, the others stay.
void PivSendData::setKeyAndValueToJsonValue(const engine::Dictionary* dictionary, Json::Value& value) {
    if (dictionary) setMembers(*dictionary, value);
}

std::string PivSendData::getJsonString(const engine::Dictionary* dictionary) {
    return dictionary ? writeJson(dictionaryToJson(*dictionary)) : writeJson(Json::Value(Json::objectValue));
}

// Finishes the key/value form. The closing pairs are added to the shared list itself, so a second
// call without initSendData between them would send them twice. Only the joined pairs are
// encrypted; "sNo" and "authData" follow as separate form fields.
void PivSendData::callCommonProcess() {
    ensureState();
    appendPair("os_gubun", kOsGubun);
    appendPair("seq", std::to_string(nextSequence()));
    appendPair("dummy", kDummyValue);
    appendPair("dummy", kDummyValue);

    const std::string joined = joinPairs(state().m_arrSendPairs.get());
    std::string body = "data=";
    body += urlencode(encryptString(joined));
    body += "&sNo=";
    body += WZUserData::sharedWZUserData()->getSocialID();
    body += "&authData=";
    body += loginTicket();
    send(body, ProcedureIndex::KeyValue, keyValueWord(*state().m_arrSendPairs));
}

// Finishes the JSON form. Here "sNo" is a member inside the JSON instead of a form field, and no
// login ticket is added.
void PivSendData::callCommonProcess(int procedureIndex) {
    ensureState();
    engine::log("START ##################callCommonProcess======PHP-id[%d]", procedureIndex);
    engine::Dictionary& dictionary = *state().m_dictSendData;
    dictionary.setString(std::to_string(nextSequence()), "seq");
    dictionary.setString(WZUserData::sharedWZUserData()->getSocialID(), "sNo");
    dictionary.setString(kOsGubun, "os_gubun");

    const std::string json = getJsonString(&dictionary);
    std::string body = "data=";
    // Only JsonPlain sends the JSON as written; every other index takes the encrypted branch.
    if (procedureIndex == ProcedureIndex::JsonPlain) {
        body += json;
        // Bodies can carry the player's keys: only their length goes to the log.
        engine::log(">>--callCommonProcess-plain->  #2 body of %zu bytes", body.size());
    } else {
        body += urlencode(encryptString(json));
        engine::log(">>--callCommonProcess-encrypted->  #2 body of %zu bytes", body.size());
    }
    send(body, procedureIndex, dictionary.valueForKey("mode"));
    engine::log("END #######################################################callCommonProcess");
}
