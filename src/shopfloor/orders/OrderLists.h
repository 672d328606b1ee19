// Friend orders as the player state holds them: one record per order ("OrderID", "OrderState", "OrderUser",
// "ReceiveUser", "LicenseNum", "EA", "Gold", "Exp", "Confirm", "OrderAP", "ReceiveAP", "MakeStartTime",
// "MakeType", "NickName", "site_id", all texts) in two lists: the orders the player placed with friends (O) and
// the orders friends and non-player customers placed with the player (R). Each order-list answer replaces its list
// wholesale, so a record handed to a panel earlier is stale once the next answer arrives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace OrderState {
inline constexpr int Placed = 1;    // waiting for the maker's answer
inline constexpr int Accepted = 2;  // waiting to be sewn
inline constexpr int Sewing = 3;    // finished once the time from "MakeStartTime" has run out
inline constexpr int Closed = 4;    // and above: not open any more
}  // namespace OrderState

// The user ids of the non-player customers who order.
inline constexpr int kNpcOrderUsers[] = {2, 3, 4, 5, 11};

class OrderLists {
public:
    using Row = std::vector<std::string>;  // the elements of one answer row, as texts

    // One order record from an answer row; the placed list also keeps "ReceiveUser". A received row without a
    // nickname reads "NULL".
    static engine::RefPtr<engine::Dictionary> makeOrderRecord(const Row& row, bool placed);

    // The "order" answer: stores a non-empty server time, replaces list O. True when an order of the player's waits
    // for delivery by courier (isPlacedOrderDue).
    static bool refillPlaced(const std::vector<Row>& rows, const std::string& serverTime);
    // The "receive" answer: stores a non-empty server time, replaces list R. True when an order that the player
    // made is sewn and waits for the player's confirmation.
    static bool refillReceived(const std::vector<Row>& rows, const std::string& serverTime);

    // Whether an answer row calls a courier, from its elements 1 (state), 3 (maker), 9 (confirmation) and 14
    // (finishing time) read as texts. A placed order is brought once someone else has sewn it, confirmed it and its
    // finishing time, a whole YYMMDDhhmmss date, has come: a shorter or empty time never counts as come. A received
    // order is fetched once the player has sewn it and not yet confirmed it.
    static bool isPlacedOrderDue(const std::string& state, const std::string& maker, const std::string& confirm,
                                 const std::string& finish);
    static bool isReceivedOrderDue(const std::string& state, const std::string& maker, const std::string& confirm);

    // Open orders: placed, accepted or being sewn.
    static bool isOpen(const engine::Dictionary* order);
    static bool isNpcOrder(const engine::Dictionary* order);
    // Seconds of making time left; 0 or less once the clothes are finished.
    static std::int64_t remainingSeconds(const engine::Dictionary* order);
};
