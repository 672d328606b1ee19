/*
 * Wraps values as array elements, gathers them in arrays and puts these into the one request
 * dictionary that PivSendData holds. fill() only prepares that dictionary, while send() fills it
 * and starts the call. As the dictionary is shared, a request must be sent before the next one is
 * filled.
 */
#include "net/JsonRequests.h"

#include "app/PivGameData.h"
#include "app/PivNumber.h"
#include "app/WZUserData.h"

namespace jsonrequest {

using engine::RefPtr;

RefPtr<engine::Object> text(std::string value) {
    return engine::String::create(std::move(value));
}
// Unlike integer(), gives text: number(42) is the string "42", integer(42) a PivNumber.
RefPtr<engine::Object> number(long long value) {
    return text(std::to_string(value));
}
RefPtr<engine::Object> integer(long long value) {
    return PivNumber::numberWithLongLong(value);
}

RefPtr<engine::Array> array(std::initializer_list<RefPtr<engine::Object>> elements) {
    auto list = engine::Array::create();
    for (const auto& element : elements) list->addObject(element);
    return list;
}

RefPtr<engine::Object> ownId() {
    return number(WZUserData::sharedWZUserData()->getServerID());
}
RefPtr<engine::Object> ownSocialId() {
    return text(WZUserData::sharedWZUserData()->getSocialID());
}
RefPtr<engine::Object> shopId() {
    return number(PivGameData::sharedData()->getCurrentFriendServerID());
}
RefPtr<engine::Object> osType() {
    return number(PivGameData::sharedData()->getUserOSType());
}

void fill(const char* word, RefPtr<engine::Array> data, RefPtr<engine::Array> rdata, RefPtr<engine::Array> rdata2) {
    PivSendData::initSendData();
    engine::Dictionary& request = *PivSendData::getSendDictionary();
    request.setObject(engine::String::create(word), "mode");
    request.setObject(data, "data");
    // A null array leaves its key out of the request altogether, instead of sending an empty one.
    if (rdata) request.setObject(rdata, "rdata");
    if (rdata2) request.setObject(rdata2, "rdata2");
}

void send(const char* word, RefPtr<engine::Array> data, RefPtr<engine::Array> rdata, RefPtr<engine::Array> rdata2,
          int procedureIndex) {
    fill(word, std::move(data), std::move(rdata), std::move(rdata2));
    PivSendData::callCommonProcess(procedureIndex);
}

}  // namespace jsonrequest
