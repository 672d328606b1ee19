/*
 * Turns the rows of an order answer into records, refills the player state's two lists with them
 * and reports whether a courier is due. Both refills run the same way: store the server time,
 * empty the list, then judge and add row by row. The due tests work on the raw row texts, while
 * isOpen, isNpcOrder and remainingSeconds read finished records.
 */
#include "shopfloor/orders/OrderLists.h"

#include <algorithm>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"

namespace {

// Row element -> record key. Elements 6, 12 and 13 are not read; 3 only into the placed list.
struct Column {
    std::size_t element;
    const char* key;
};
constexpr Column kColumns[] = {
    {0, "OrderID"},    {1, "OrderState"},     {2, "OrderUser"}, {3, "ReceiveUser"}, {4, "LicenseNum"},
    {5, "EA"},         {7, "Gold"},           {8, "Exp"},       {9, "Confirm"},     {10, "OrderAP"},
    {11, "ReceiveAP"}, {14, "MakeStartTime"}, {15, "MakeType"}, {16, "NickName"},   {17, "site_id"},
};
constexpr std::size_t kState = 1, kReceiveUser = 3, kConfirm = 9, kFinish = 14, kNickName = 16;
constexpr std::size_t kDateTimeLength = 12;  // YYMMDDhhmmss

std::string elementOf(const OrderLists::Row& row, std::size_t index) {
    // A row shorter than expected gives empty texts for its missing elements instead of reading
    // past the end.
    return index < row.size() ? row[index] : std::string();
}

std::string ownId() {
    return std::to_string(WZUserData::sharedWZUserData()->getServerID());
}

}  // namespace

engine::RefPtr<engine::Dictionary> OrderLists::makeOrderRecord(const Row& row, bool placed) {
    auto record = engine::Dictionary::create();
    for (const Column& column : kColumns) {
        // A received record has no "ReceiveUser" key at all, so only placed records may be asked
        // for it.
        if (column.element == kReceiveUser && !placed) continue;
        std::string value = elementOf(row, column.element);
        if (column.element == kNickName && !placed && value.empty()) value = "NULL";
        record->setString(std::move(value), column.key);
    }
    return record;
}

std::int64_t OrderLists::remainingSeconds(const engine::Dictionary* order) {
    return PivUtility::calcRemainTime(PivUtility::valueForKeyString("MakeStartTime", order));
}

bool OrderLists::refillPlaced(const std::vector<Row>& rows, const std::string& serverTime) {
    PivGameData* state = PivGameData::sharedData();
    if (!serverTime.empty()) state->setTodayDate(engine::String::create(serverTime).get());
    engine::Array* list = state->getM_orderListO();
    // The array is emptied in place, so whoever holds a pointer to it sees the new orders without
    // fetching it again.
    list->removeAllObjects();
    bool due = false;
    for (const Row& row : rows) {
        // Once one row is due the test is skipped for the rest, but each row is still added to the
        // list.
        due = due || isPlacedOrderDue(elementOf(row, kState), elementOf(row, kReceiveUser), elementOf(row, kConfirm),
                                      elementOf(row, kFinish));
        list->addObject(makeOrderRecord(row, true));
    }
    return due;
}

bool OrderLists::refillReceived(const std::vector<Row>& rows, const std::string& serverTime) {
    PivGameData* state = PivGameData::sharedData();
    if (!serverTime.empty()) state->setTodayDate(engine::String::create(serverTime).get());
    engine::Array* list = state->getM_orderListR();
    list->removeAllObjects();
    bool due = false;
    for (const Row& row : rows) {
        due = due || isReceivedOrderDue(elementOf(row, kState), elementOf(row, kReceiveUser), elementOf(row, kConfirm));
        list->addObject(makeOrderRecord(row, false));
    }
    return due;
}

bool OrderLists::isPlacedOrderDue(const std::string& state, const std::string& maker, const std::string& confirm,
                                  const std::string& finish) {
    // The length is checked before the time is worked out: a ten-character time without seconds is
    // refused here and never reaches calcRemainTime.
    if (state != "3" || maker == ownId() || confirm != "1" || finish.size() != kDateTimeLength) return false;
    return PivUtility::calcRemainTime(engine::String::create(finish).get()) <= 0;
}

bool OrderLists::isReceivedOrderDue(const std::string& state, const std::string& maker, const std::string& confirm) {
    // The finishing time is not looked at, so an order counts from the moment its state is "3",
    // even while it is being sewn. The courier's tap handler holds the panel back during sewing.
    return state == "3" && maker == ownId() && confirm == "0";
}

bool OrderLists::isOpen(const engine::Dictionary* order) {
    const int value = PivUtility::valueForKeyInt("OrderState", order);
    // States 1, 2 and 3 are open; 0 and 4 are not.
    return value >= OrderState::Placed && value < OrderState::Closed;
}

bool OrderLists::isNpcOrder(const engine::Dictionary* order) {
    const int user = PivUtility::valueForKeyInt("OrderUser", order);
    return std::find(std::begin(kNpcOrderUsers), std::end(kNpcOrderUsers), user) != std::end(kNpcOrderUsers);
}
