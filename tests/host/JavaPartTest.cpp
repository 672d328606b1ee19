// The Java part as the library reaches it through JNI: methods are found only by their exact name and signature,
// device queries answer, keyboards and the messenger queue what Java hands back.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "java/JavaPart.h"
#include "jni/JavaMachine.h"
#include "play/LibraryDoor.h"

using namespace host;

namespace {
// What the exports below were handed, one line a call.
std::vector<std::string> g_exported;

// A null string becomes the word "(null)", so the recorded lines tell a null argument from an
// empty one: "friend 310003|Rina||1" had an empty picture, not a null one. The characters are
// copied before the release, because JNI's pointer is good only until then.
std::string text(JNIEnv* env, jstring value) {
    if (!value) return "(null)";
    const char* chars = env->GetStringUTFChars(value, nullptr);
    std::string copy = chars;
    env->ReleaseStringUTFChars(value, chars);
    return copy;
}
}  // namespace

// Stand-ins for the library's exports, found by the door like the real ones.
extern "C" {
// In an export's name "_1" is JNI's escape for an underscore, so this one serves the Java method
// JNI_retMyDiaryMent. The name must stay exact: the keyboard's exportSuffix repeats its last part.
JNIEXPORT void JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1retMyDiaryMent(JNIEnv* env, jobject, jstring ment) {
    g_exported.push_back("retMyDiaryMent " + text(env, ment));
}
JNIEXPORT void JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1reward5rocks(JNIEnv* env, jobject, jstring placement,
                                                                             jstring name, jint count,
                                                                             jstring receipt) {
    g_exported.push_back("reward5rocks " + text(env, placement) + "|" + text(env, name) + "|" + std::to_string(count) +
                         "|" + text(env, receipt));
}
JNIEXPORT void JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1retCouponNum(JNIEnv* env, jobject, jstring number) {
    g_exported.push_back("retCouponNum " + text(env, number));
}
JNIEXPORT void JNICALL Java_com_pivora_Glimora_SocialJniMgr_JNI_1SocialGetLocalUserComplete(JNIEnv* env, jobject,
                                                                                            jstring nickname,
                                                                                            jstring socialId,
                                                                                            jstring picture) {
    g_exported.push_back("localUser " + text(env, nickname) + "|" + text(env, socialId) + "|" + text(env, picture));
}
JNIEXPORT void JNICALL Java_com_pivora_Glimora_SocialJniMgr_JNI_1SocialAddGameFriendList(JNIEnv* env, jobject,
                                                                                         jstring member,
                                                                                         jstring nickname,
                                                                                         jstring picture, jint isApp) {
    g_exported.push_back("friend " + text(env, member) + "|" + text(env, nickname) + "|" + text(env, picture) + "|" +
                         std::to_string(isApp));
}
JNIEXPORT void JNICALL Java_com_pivora_Glimora_SocialJniMgr_JNI_1SocialsendMessageComplete(JNIEnv* env, jobject,
                                                                                           jstring receiver, jint ok) {
    // The thread test below reads the worker's digit at index 6 of this line, so the "sent " in
    // front must keep its length.
    g_exported.push_back("sent " + text(env, receiver) + "|" + std::to_string(ok));
}
JNIEXPORT void JNICALL Java_com_pivora_Glimora_SocialJniMgr_JNI_1SocialGetFrienListComplete(JNIEnv*, jobject) {
    g_exported.push_back("friendListComplete");
}
}

namespace {

// Each test gets its own Java machine, log and Java part. g_exported is shared by all tests of the
// process, which is why it is cleared before replies are delivered.
class JavaPartTest : public ::testing::Test {
protected:
    // The callback keeps a pointer to the fixture and writes to log under logMutex. Both are
    // declared before java, so they exist before it is built and outlive it.
    JavaPartTest()
        : java(machine, DeviceFacts{"0123abcd", "1.0.0"}, [this](const std::string& line) {
              std::lock_guard lock(logMutex);
              log.push_back(line);
          }) {}

    JNIEnv* env() { return machine.env(); }
    // Hands the queued replies to the exports above; what they were given, in order.
    std::vector<std::string> deliverReplies() {
        // Calling a Java method or a grant function only queues a reply; no export runs until the
        // reply is called with a door. Clearing first means the result holds this delivery alone.
        g_exported.clear();
        LibraryDoor door(machine, java.gateway(), java.renderer(), java.helperClass(), java.socialClass());
        // Taking the replies empties the queue, so a second delivery without new calls returns
        // nothing.
        for (auto& reply : java.takeReplies()) reply(door);
        return g_exported;
    }
    jclass gatewayClass() { return env()->GetObjectClass(java.gateway()); }

    // The library's way: look the method up, clear the error when there is none.
    jmethodID method(const char* name, const char* signature) {
        // The return type is part of the signature. On a miss JNI returns null and leaves an
        // exception pending, and most JNI calls are not allowed until it is cleared. Clearing it
        // here lets a test go on after an expected miss.
        jmethodID id = env()->GetMethodID(gatewayClass(), name, signature);
        if (!id) {
            EXPECT_TRUE(env()->ExceptionCheck()) << name << " left no pending error";
            env()->ExceptionClear();
        }
        return id;
    }
    std::string callText(const char* name) {
        jmethodID id = method(name, "()Ljava/lang/String;");
        // A null method ID must not reach CallObjectMethod, so a failed lookup ends here with a
        // readable text.
        if (!id) return "(missing)";
        return machine.text(env()->CallObjectMethod(java.gateway(), id));
    }

    // Members are built in this order and destroyed in reverse: java takes machine in its
    // constructor, and frame, declared last, goes before both.
    jni::JavaMachine machine;
    std::mutex logMutex;  // Java may be called from any thread
    std::vector<std::string> log;
    JavaPart java;
    jni::JavaMachine::LocalFrame frame{machine};
};

TEST_F(JavaPartTest, TheGatewayClassIsFoundByItsName) {
    jclass found = env()->FindClass(JavaPart::kGatewayClass);
    ASSERT_NE(found, nullptr);
    // Two references to one class may differ as pointers, so they are compared through
    // IsSameObject and not with ==.
    EXPECT_TRUE(env()->IsSameObject(found, gatewayClass()));
    // One letter too many at the end is enough for the class not to be found. The failed lookup
    // leaves an exception that has to be cleared before the next JNI call.
    EXPECT_EQ(env()->FindClass("com/pivora/GlimoraID/JNIRspMgrX"), nullptr);
    EXPECT_TRUE(env()->ExceptionCheck());
    env()->ExceptionClear();
}

TEST_F(JavaPartTest, AMethodIsFoundOnlyByItsExactNameAndSignature) {
    struct Lookup {
        const char* name;
        const char* signature;
        bool found;
    };
    // Most refused rows differ from an accepted one in a single respect: the case of a letter, the
    // return type, or the number or order of the parameters. "openUrl" is found with Z as its
    // return type and refused with V, though the parameters agree.
    const Lookup lookups[] = {
        {"getDeviceID", "()Ljava/lang/String;", true},
        {"getDeviceId", "()Ljava/lang/String;", false},
        {"getDeviceID", "()Ljava/lang/Object;", false},
        {"getDeviceID", "(I)Ljava/lang/String;", false},
        {"openUrl", "(Ljava/lang/String;)Z", true},
        {"openUrl", "(Ljava/lang/String;)V", false},
        {"openEventUrl", "(Ljava/lang/String;Z)Z", true},
        {"fiveRocksEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", true},
        {"fiveRocksEvent", "(Ljava/lang/String;Ljava/lang/String;I)V", false},
        {"cohortVariable", "(Ljava/lang/String;I)V", true},
        {"cohortVariable", "(ILjava/lang/String;)V", false},
        {"CallOpenKeyBoardNickName", "()Z", true},
        {"OpenKeyBoardNickName", "()Z", false},
        {"OpenPhotoAlbumJNI", "()Z", true},
        {"closeApplication", "()Z", true},
        {"initRsp", "()Z", true},
        // A static method of the messenger class is no instance method of the gateway.
        {"CPP_SocialLogIn", "()V", false},
    };
    for (const Lookup& lookup : lookups) {
        // The helper clears the error of each miss, so a refused row does not disturb the lookup
        // of the next one.
        EXPECT_EQ(method(lookup.name, lookup.signature) != nullptr, lookup.found)
            << lookup.name << " " << lookup.signature;
    }
}

TEST_F(JavaPartTest, TheMessengerHasStaticMethodsOnly) {
    jclass social = env()->FindClass(JavaPart::kSocialClass);
    ASSERT_NE(social, nullptr);
    EXPECT_NE(env()->GetStaticMethodID(social, "CPP_SocialGetFrienList", "()V"), nullptr);
    EXPECT_NE(env()->GetStaticMethodID(social, "CPP_SocialSendMessage", "(Ljava/lang/String;Ljava/lang/String;)V"),
              nullptr);
    // The accepted spelling is "Frien", without the d. The regular spelling has to fail, so
    // correcting the name on one side only would break the lookup.
    EXPECT_EQ(env()->GetStaticMethodID(social, "CPP_SocialGetFriendList", "()V"), nullptr);
    env()->ExceptionClear();
    // Same name and signature as the static lookup that succeeded above; asking for an instance
    // method must still fail.
    EXPECT_EQ(env()->GetMethodID(social, "CPP_SocialGetFrienList", "()V"), nullptr);
    env()->ExceptionClear();
    jmethodID check = env()->GetStaticMethodID(social, "CPP_SocialLogInChk", "()Z");
    ASSERT_NE(check, nullptr);
    // The check answers true although this test has not called CPP_SocialLogIn.
    EXPECT_TRUE(env()->CallStaticBooleanMethod(social, check));
}

TEST_F(JavaPartTest, DeviceQueriesAnswer) {
    // These two answers are the DeviceFacts given in the fixture's constructor; the Android
    // version is only required not to be empty.
    EXPECT_EQ(callText("getDeviceID"), "0123abcd");
    EXPECT_EQ(callText("getClientVersion"), "1.0.0");
    EXPECT_FALSE(callText("getAndroidVersion").empty());
    jmethodID wifi = method("isWifiConnect", "()Z");
    ASSERT_NE(wifi, nullptr);
    EXPECT_TRUE(env()->CallBooleanMethod(java.gateway(), wifi));
}

TEST_F(JavaPartTest, LinksAndAnalyticsBecomeLogLines) {
    env()->CallBooleanMethod(java.gateway(), method("openUrl", "(Ljava/lang/String;)Z"),
                             env()->NewStringUTF("http://shop.example/detail"));
    const jmethodID cohort = method("cohortVariable", "(Ljava/lang/String;I)V");
    // A value reported again unchanged (the action points are reported whenever they are set) is no new line.
    for (const auto& [value, index] : {std::pair{"100", 4}, {"100", 4}, {"100", 2}, {"101", 4}})
        env()->CallVoidMethod(java.gateway(), cohort, env()->NewStringUTF(value), index);
    // Five calls give four lines. The link gives one; of the four cohort reports the second
    // repeats 100 for index 4 and is dropped. The same 100 for index 2 is new, and so is 101 for
    // index 4.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "link: http://shop.example/detail");
    EXPECT_EQ(log[1], "analytics: cohort 4 = 100");
    EXPECT_EQ(log[2], "analytics: cohort 2 = 100");
    EXPECT_EQ(log[3], "analytics: cohort 4 = 101");
    // Links and analytics are only noted; they queue nothing for the library.
    EXPECT_TRUE(java.takeReplies().empty());
}

TEST_F(JavaPartTest, AKeyboardTakesOneTextAndCloses) {
    // Without an open keyboard a text is refused and the caller learns it from the false result.
    EXPECT_FALSE(java.submitKeyboard("nobody asked"));
    // The string passed in is the text the keyboard starts with.
    env()->CallBooleanMethod(java.gateway(), method("OpenKeyBoardMyDiary", "(Ljava/lang/String;)Z"),
                             env()->NewStringUTF("Hari ini"));
    ASSERT_TRUE(java.keyboard().has_value());
    EXPECT_EQ(java.keyboard()->text, "Hari ini");
    EXPECT_STREQ(java.keyboard()->exportSuffix, "JNI_1retMyDiaryMent");
    // Submitting closes the keyboard at once, but the text waits in the queue until the replies
    // are delivered. That is why the keyboard is checked first and the export after it.
    EXPECT_TRUE(java.submitKeyboard("Hari ini cerah"));
    EXPECT_FALSE(java.keyboard().has_value());
    EXPECT_EQ(deliverReplies(), std::vector<std::string>{"retMyDiaryMent Hari ini cerah"});
    EXPECT_FALSE(java.submitKeyboard("again"));

    env()->CallBooleanMethod(java.gateway(), method("CallOpenKeyBoardNickName", "()Z"));
    ASSERT_TRUE(java.keyboard().has_value());
    EXPECT_STREQ(java.keyboard()->exportSuffix, "JNI_1retNickName");
    // Closing from the game's side drops the keyboard without an answer, so no reply may be
    // queued.
    env()->CallBooleanMethod(java.gateway(), method("CloseKeyBoard", "()Z"));
    EXPECT_FALSE(java.keyboard().has_value());
    EXPECT_TRUE(java.takeReplies().empty());
}

TEST_F(JavaPartTest, SigningInToTheMessengerHandsBackTheUserThenFriendsThenTheEnd) {
    jclass social = env()->FindClass(JavaPart::kSocialClass);
    // This single call queues the user, every friend and the end mark. The end must come last,
    // since it tells the library that the list is complete.
    env()->CallStaticVoidMethod(social, env()->GetStaticMethodID(social, "CPP_SocialLogIn", "()V"));
    const std::vector<std::string> expected = {
        "localUser Pemain Desktop|8100000000|",
        "friend 310003|Rina||1",
        "friend 310002|Dewi||1",
        "friend 8100000003|Sari||0",
        "friendListComplete",
    };
    EXPECT_EQ(deliverReplies(), expected);
    EXPECT_TRUE(java.takeReplies().empty());
}

// Rewards of the analytics service and coupon numbers reach the library as the phone's Java part hands them over;
// each reward has a receipt of its own.
TEST_F(JavaPartTest, OutsideRewardsAndCouponsReachTheExportsInOrder) {
    // Receipts are numbered by reward, not by reply: the coupon between the two rewards uses no
    // number, so they carry desktop-1 and desktop-2.
    java.grantAnalyticsReward("Gold", 500);
    java.enterCoupon("GLM-2026");
    java.grantAnalyticsReward("Engel_24h", 1);
    const std::vector<std::string> expected = {
        "reward5rocks desktop_placement|Gold|500|desktop-1",
        "retCouponNum GLM-2026",
        "reward5rocks desktop_placement|Engel_24h|1|desktop-2",
    };
    EXPECT_EQ(deliverReplies(), expected);
}

TEST_F(JavaPartTest, AChosenPhotoCountsOnlyWhileTheAlbumIsOpen) {
    // With no album open the choice is dropped and not kept for a later opening.
    java.choosePhoto("/tmp/a.png");
    EXPECT_TRUE(java.takeReplies().empty());
    env()->CallBooleanMethod(java.gateway(), method("OpenPhotoAlbumJNI", "()Z"));
    EXPECT_TRUE(java.isPhotoAlbumOpen());
    // Choosing a photo closes the album and queues exactly one reply, so one opening takes one
    // photo.
    java.choosePhoto("/tmp/a.png");
    EXPECT_FALSE(java.isPhotoAlbumOpen());
    EXPECT_EQ(java.takeReplies().size(), 1u);
}

// The game's workers call Java too: each attaches its thread, and what Java hands back still reaches the library
// on the main thread, in the order it was sent.
TEST_F(JavaPartTest, ThreadsThatAttachThemselvesCallJavaWhileTheMainThreadTakesReplies) {
    constexpr int kThreads = 4, kMessagesEach = 25;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        // The worker's number is captured by value, because the loop goes on changing its own t
        // while the thread runs.
        workers.emplace_back([this, t] {
            // A JNIEnv belongs to one thread. This local one hides the fixture's env(), which must
            // not be used here.
            JNIEnv* env = nullptr;
            ASSERT_EQ(machine.vm()->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr), JNI_OK);
            jclass social = env->FindClass(JavaPart::kSocialClass);
            jmethodID send =
                env->GetStaticMethodID(social, "CPP_SocialSendMessage", "(Ljava/lang/String;Ljava/lang/String;)V");
            ASSERT_NE(send, nullptr);
            for (int i = 0; i < kMessagesEach; ++i) {
                jstring receiver = env->NewStringUTF(("t" + std::to_string(t) + "-" + std::to_string(i)).c_str());
                jstring text = env->NewStringUTF("Ayo main");
                env->CallStaticVoidMethod(social, send, receiver, text);
                // An attached native thread does not return to Java between messages, so its local
                // references would pile up until it detaches. Deleting both each round keeps the
                // number steady.
                env->DeleteLocalRef(receiver);
                env->DeleteLocalRef(text);
            }
            // A thread has to detach before it ends.
            machine.vm()->DetachCurrentThread();
        });
    }
    // Taken while the workers still send, handed to the library once they are done.
    std::deque<std::function<void(LibraryDoor&)>> replies;
    // The loop ends when all 4 * 25 = 100 replies have been collected. Each batch is appended
    // behind the earlier ones, which keeps the order in which they were queued.
    while (replies.size() < std::size_t(kThreads * kMessagesEach)) {
        auto more = java.takeReplies();
        for (auto& reply : more) replies.push_back(std::move(reply));
        std::this_thread::yield();
    }
    // Joining comes before log is read: once the workers have ended, nobody else writes to it and
    // the lock is not needed.
    for (std::thread& worker : workers) worker.join();
    EXPECT_TRUE(java.takeReplies().empty());
    EXPECT_EQ(log.size(), std::size_t(kThreads * kMessagesEach));

    g_exported.clear();
    LibraryDoor door(machine, java.gateway(), java.renderer(), java.helperClass(), java.socialClass());
    for (auto& reply : replies) reply(door);
    ASSERT_EQ(g_exported.size(), std::size_t(kThreads * kMessagesEach));
    // Holds, for each worker, the number its next message must have. Workers may interleave
    // freely, but the messages of one worker must arrive as 0, 1, 2 and so on.
    int next[kThreads] = {};
    for (const std::string& line : g_exported) {
        // In "sent t2-17|1" index 6 is the 2. This reads one digit, so it holds for at most ten
        // workers.
        const int t = line[6] - '0';
        EXPECT_EQ(line, "sent t" + std::to_string(t) + "-" + std::to_string(next[t]++) + "|1");
    }
}

TEST_F(JavaPartTest, ClosingTheAppIsNoted) {
    EXPECT_FALSE(java.closeRequested());
    // The request only sets a flag that the host can ask for; the process goes on running.
    env()->CallBooleanMethod(java.gateway(), method("closeApplication", "()Z"));
    EXPECT_TRUE(java.closeRequested());
}

}  // namespace
