// The messenger-social sign-in of the Java part.
#pragma once

class WZSocialMain {
public:
    // Whether the messenger login is active.
    static bool socialLogInChk();
    static void socialLogIn();
};
