// The records of care between friends' shops.
#pragma once

#include <string>

#include "engine/Engine.h"

// One care a friend did: the friend's member number and user id.
struct tCareInfo {
    std::string m_memberNo;
    int m_userID = 0;
};

// One collected home-care reward waiting to be sent to the server.
class tProfileCareInfo : public engine::Object {
public:
    std::string m_memberNo;
    int m_userID = 0;
};
