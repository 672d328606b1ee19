// The messenger class of the small Java part: the game calls its static methods, and it hands results back
// through the game library's exports.
package com.pivora.Glimora;

public class SocialJniMgr {
    public static String lastMessage;

    public static boolean CPP_SocialLogInChk() {
        return true;
    }

    public static void CPP_SocialSendMessage(String receiver, String text) {
        lastMessage = receiver + ": " + text;
    }

    // As the messenger answers at once: the export runs while the game's call is still on the stack.
    public static void CPP_SocialGetLocalUser() {
        JNI_SocialGetLocalUserComplete("Rina \u2605", "8100000001", "");
    }

    static native void JNI_SocialGetLocalUserComplete(String nickname, String socialId, String picture);
}
