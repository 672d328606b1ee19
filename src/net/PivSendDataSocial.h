// The social procedures' request builders.
#pragma once

#include <string>

class PivSendDataSocial {
public:
    // "saveuserphoto": the photo as Base64 text.
    static void callSaveUserPhoto(std::string photo, int n);
    // "getnewsid": asks the server for a new (guest) social id.
    static void callNewSocialID();
};
