// The messenger-social bridge: the static methods of the Java class "com/pivora/Glimora/SocialJniMgr" behind one
// singleton.
#pragma once

class WZSocialMain {
public:
    // Made on first use.
    static WZSocialMain* sharedWZSocialMain();

    // Asks the messenger whether the player likes the app; the answer comes back through an export.
    void socialLikesChk();
};
