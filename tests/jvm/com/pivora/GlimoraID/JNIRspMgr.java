// The gateway object of a small Java part: the game library is loaded into this virtual machine, the object
// registers itself, and each check below passes a call or a text across, one way or both. The "probe" methods
// belong to the test's own library, which reaches into the game the way the game's code does.
//
// Run: java -Xcheck:jni -cp CLASSES com.pivora.GlimoraID.JNIRspMgr GAME_LIBRARY PROBE_LIBRARY
// It prints one line a check and exits 1 at the first that fails.
package com.pivora.GlimoraID;

import com.pivora.Glimora.SocialJniMgr;
import java.util.ArrayList;
import java.util.List;

public class JNIRspMgr {
    // What the game asked of this side, one line a call.
    static final List<String> calls = new ArrayList<>();

    // --- what the game calls on this object, by name and signature ---
    public boolean initRsp() {
        calls.add("initRsp");
        return true;
    }

    public String getDeviceID() {
        calls.add("getDeviceID");
        return "jvm-device-7";
    }

    public String getAndroidVersion() {
        return "Versi 13 \u2013 \u65e5\u672c";
    }

    public boolean openUrl(String url) {
        calls.add("openUrl " + url);
        return true;
    }

    public void cohortVariable(String text, int index) {
        calls.add("cohortVariable " + text + " " + index);
    }

    // Deliberately missing: "inGameOK" "()Z". The game must find nothing and leave no exception pending.

    // --- the game library's exports ---
    native void JNI_init();
    native void JNI_setStep(int step);
    native int JNI_getStep();
    native void JNI_retNickName(String nickname);

    // --- the probes ---
    static native String probeAndroidVersion();
    static native void probeOpenUrl(String url);
    static native void probeCohort(int index, String text);
    static native boolean probeInGameOK();
    static native boolean probeInitRsp();
    static native String probeTempNickName();
    static native boolean probeSocialLogInChk();
    static native void probeSocialSendMessage(String receiver, String text);
    static native void probeSocialGetLocalUser();
    static native String probeTempSocialId();
    static native String probeSocialNickName();

    static int failures = 0;

    static void check(String what, Object seen, Object wanted) {
        final boolean ok = wanted == null ? seen == null : wanted.equals(seen);
        System.out.println((ok ? "ok   " : "FAIL ") + what + ": " + seen + (ok ? "" : " (wanted " + wanted + ")"));
        if (!ok) failures++;
    }

    public static void main(String[] args) {
        System.load(args[0]);
        System.load(args[1]);

        // Before the object registers itself the game reaches nothing on this side.
        check("a query before init", probeAndroidVersion(), "");

        JNIRspMgr gateway = new JNIRspMgr();
        gateway.JNI_init();
        check("init answer", probeInitRsp(), true);
        check("calls so far", String.join(",", calls), "initRsp");

        // Java to the library and back.
        gateway.JNI_setStep(4);
        check("step", gateway.JNI_getStep(), 4);
        gateway.JNI_retNickName("Ani Rahma \u2661 \ud55c\uae00");
        check("typed nickname", probeTempNickName(), "Ani Rahma \u2661 \ud55c\uae00");
        // The library calls Java and hands the answer back.
        check("android version", probeAndroidVersion(), "Versi 13 \u2013 \u65e5\u672c");
        calls.clear();
        probeOpenUrl("http://127.0.0.1/berita?id=5&x=%20");
        probeCohort(3, "kelompok");
        check("java calls", String.join(",", calls), "openUrl http://127.0.0.1/berita?id=5&x=%20,cohortVariable kelompok 3");
        check("missing method", probeInGameOK(), false);

        // The messenger class: static methods, and an export called back from inside one of them.
        check("messenger signed in", probeSocialLogInChk(), true);
        probeSocialSendMessage("8100000002", "Ayo main \u263a");
        check("message", SocialJniMgr.lastMessage, "8100000002: Ayo main \u263a");
        probeSocialGetLocalUser();
        check("local user's id", probeTempSocialId(), "8100000001");
        check("local user's nickname", probeSocialNickName(), "Rina \u2605");

        System.out.println(failures == 0 ? "all checks passed" : failures + " checks failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
