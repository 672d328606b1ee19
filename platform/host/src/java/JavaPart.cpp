/*
 * Defines the Java classes the game library calls into, and turns those calls into log lines,
 * state changes or queued answers. The constructor registers the list class, the gateway and the
 * messenger class with the machine, with lambdas as the method bodies. Queries return their value
 * in the call itself; later answers are closures over a LibraryDoor, appended to `m_replies` under
 * `m_repliesMutex`. The caller of `takeReplies` receives the whole queue and runs the closures.
 * Keyboard and photo album take two steps: a gateway method opens them, and a later call from the
 * host supplies the text or the file.
 */
#include "java/JavaPart.h"

#include <filesystem>
#include <utility>

#include "play/LibraryDoor.h"

namespace host {

namespace {

// The result of a `V` method: a handler returns a jvalue whatever its signature says, so void
// methods hand back a zeroed one.
jvalue none() {
    jvalue value{};
    return value;
}

// The JNI call functions read the result of a `Z` method from the `z` member, so the answer has to
// be stored there and in no other member.
jvalue boolean(bool on) {
    jvalue value{};
    value.z = on ? JNI_TRUE : JNI_FALSE;
    return value;
}

// One messenger account. The pointers refer to string literals, so the copies that queued replies
// hold stay valid for the whole run.
struct MessengerFriend {
    const char* memberNumber;
    const char* nickname;
    const char* picture;
    bool playsTheGame;
};

// The messenger account of the desktop, and the friends it knows: two of them play on the local server.
constexpr MessengerFriend kLocalUser{"8100000000", "Pemain Desktop", "", true};
// `sendFriends` queues one reply for each entry, in this order.
constexpr MessengerFriend kMessengerFriends[] = {
    {"310003", "Rina", "", true},
    {"310002", "Dewi", "", true},
    {"8100000003", "Sari", "", false},
};

// The album's copy of the picked picture, in the photo folder.
constexpr const char* kPickedPhoto = "myPic.jpg";

// Keyboards: the Java method that opens one, the entry line's title and the export that takes the text.
struct KeyboardKind {
    // Registered with the signature `()Z`; the library looks it up by both, so the name has to
    // match letter for letter.
    const char* method;
    const char* title;
    // Passed to `gatewayText` on submission. In JNI export names `_1` stands for an underscore, so
    // JNI_1retNickName belongs to the Java method JNI_retNickName.
    const char* exportSuffix;
};
// These methods take no argument, so their entry line starts empty. The diary keyboard is
// registered apart from them because it brings a text to start from.
constexpr KeyboardKind kKeyboards[] = {
    {"CallOpenKeyBoardNickName", "Nama panggilan", "JNI_1retNickName"},
    {"OpenKeyBoardFindFriend", "Cari teman", "JNI_1searchNickName"},
    {"OpenKeyBoardCoupon", "Nomor kupon", "JNI_1retCouponNum"},
};

// Methods whose only effect on a phone is outside the game: here each is a log line.
constexpr const char* kQuietMethods[] = {
    "SendSearchNickname",  "SetNicknameWithCheck", "fivePlacementContent", "AppDriverStart",
    "appDriverPointSpend", "chirpaSetNickName",    "SendCouponNumJNI",     "aPromotionLink",
};

// The offer wall of the desktop: each visit completes one offer worth these points, which the game turns into
// cash with the server.
constexpr const char* kOfferWallPoints = "30";
constexpr const char* kVectorClass = "java/util/Vector";

// The analytics service's placement whose rewards the desktop grants.
constexpr const char* kAnalyticsPlacement = "desktop_placement";

}  // namespace

// The registered lambdas capture `this`, so the object has to outlive the calls the machine makes
// into it. The mutex members already keep it from being copied or moved.
JavaPart::JavaPart(jni::JavaMachine& machine, DeviceFacts facts, std::function<void(const std::string&)> log)
    : m_machine(machine), m_facts(std::move(facts)), m_log(std::move(log)) {
    defineVector();
    defineGateway();
    defineSocial();
    // Renderer and helper get no methods here: the library is given an instance of the one and the
    // class of the other, as handles.
    m_renderer = m_machine.newPinnedInstance(m_machine.defineClass(kRendererClass));
    m_helperClass = static_cast<jclass>(m_machine.defineClass(kHelperClass).handle());
}

// Registers each method under its name and signature, then makes the one gateway instance. The
// last letter of a signature has to agree with the jvalue member its handler sets: `boolean` for
// `Z`, `none` for `V`, `l` for an object.
void JavaPart::defineGateway() {
    jni::JavaClass& gateway = m_machine.defineClass(kGatewayClass);
    // Makes a handler that answers with a fixed text. The text is stored in the handler at
    // registration, and a new Java string is made from it on each call.
    auto text = [this](std::string value) {
        return [this, value = std::move(value)](jni::MethodCall&) {
            jvalue result{};
            result.l = m_machine.newString(value);
            return result;
        };
    };
    auto yes = [](jni::MethodCall&) { return boolean(true); };

    gateway.addMethod("initRsp", "()Z", yes);
    gateway.addMethod("inGameOK", "()Z", yes);
    gateway.addMethod("isWifiConnect", "()Z", yes);
    gateway.addMethod("getDeviceID", "()Ljava/lang/String;", text(m_facts.deviceId));
    gateway.addMethod("getClientVersion", "()Ljava/lang/String;", text(m_facts.clientVersion));
    // The same value as the client's version, so a comparison of the two finds them equal.
    gateway.addMethod("getStoreVersion", "()Ljava/lang/String;", text(m_facts.clientVersion));
    gateway.addMethod("getAndroidVersion", "()Ljava/lang/String;", text("4.4.2"));
    // Derived from the device id and as stable as that: the id `abc` gives `desktop-abc`.
    gateway.addMethod("getGCMRegistrationId", "()Ljava/lang/String;", text("desktop-" + m_facts.deviceId));

    gateway.addMethod("openUrl", "(Ljava/lang/String;)Z", [this](jni::MethodCall& call) {
        m_log("link: " + call.stringArgument(0));
        return boolean(true);
    });
    gateway.addMethod("openEventUrl", "(Ljava/lang/String;Z)Z", [this](jni::MethodCall& call) {
        m_log("event link: " + call.stringArgument(0) + (call.boolArgument(1) ? " (flag on)" : ""));
        return boolean(true);
    });
    gateway.addMethod("fiveRocksLevel", "(I)V", [this](jni::MethodCall& call) {
        m_log("analytics: level " + std::to_string(call.intArgument(0)));
        return none();
    });
    gateway.addMethod("fiveRocksFcount", "(I)V", [this](jni::MethodCall& call) {
        m_log("analytics: friends " + std::to_string(call.intArgument(0)));
        return none();
    });
    gateway.addMethod("fiveRocksEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                      [this](jni::MethodCall& call) {
                          m_log("analytics: event " + call.stringArgument(0) + " / " + call.stringArgument(1) + " / " +
                                call.stringArgument(2) + " = " + std::to_string(call.intArgument(3)));
                          return none();
                      });
    gateway.addMethod("cohortVariable", "(Ljava/lang/String;I)V", [this](jni::MethodCall& call) {
        // The game reports some variables on every change of the value behind them (the action points each
        // frame they are set): only a new value is worth a line.
        const int index = call.intArgument(1);
        std::string value = call.stringArgument(0);
        // Held over both the comparison and the update, so that two threads reporting the same new
        // value write one line between them.
        std::lock_guard lock(m_cohortsMutex);
        // A first report creates an empty entry to compare with. The values 5, 5, 6 for one index
        // give two lines, for the first 5 and for the 6.
        auto& last = m_cohorts[index];
        if (last != value) m_log("analytics: cohort " + std::to_string(index) + " = " + value);
        last = std::move(value);
        return none();
    });
    for (const char* name : kQuietMethods) {
        // `name` is captured by value, as the loop variable is gone by the time the library calls
        // the method.
        gateway.addMethod(name, "()Z", [this, name](jni::MethodCall&) {
            m_log(std::string("java: ") + name);
            return boolean(true);
        });
    }

    // Each of these returns as soon as the entry line is open. The text follows through
    // `submitKeyboard`, which is why the export is remembered together with the keyboard.
    for (const KeyboardKind& kind : kKeyboards) {
        gateway.addMethod(kind.method, "()Z", [this, kind](jni::MethodCall&) {
            openKeyboard(kind.title, kind.exportSuffix, "");
            return boolean(true);
        });
    }
    gateway.addMethod("OpenKeyBoardMyDiary", "(Ljava/lang/String;)Z", [this](jni::MethodCall& call) {
        openKeyboard("Catatan harian", "JNI_1retMyDiaryMent", call.stringArgument(0));
        return boolean(true);
    });
    gateway.addMethod("CloseKeyBoard", "()Z", [this](jni::MethodCall&) {
        // Drops what was typed without queueing anything; a keyboard's text reaches the library
        // only through `submitKeyboard`.
        m_keyboard.reset();
        return boolean(true);
    });
    gateway.addMethod("OpenPhotoAlbumJNI", "()Z", [this](jni::MethodCall&) {
        // Stays set until `choosePhoto` clears it, so one opening of the album takes one picture.
        m_photoAlbumOpen = true;
        m_log("photo album: drop a picture file on the window");
        return boolean(true);
    });
    gateway.addMethod("linkOfferWall", "()Z", [this](jni::MethodCall&) {
        m_log(std::string("offer wall: one offer done, ") + kOfferWallPoints + " points");
        std::lock_guard lock(m_repliesMutex);
        // The reply passes a function that makes the list instead of a finished list: `newVector`
        // returns a local reference of the current frame, and the frame of this call is over when
        // the reply runs.
        m_replies.push_back([this](LibraryDoor& door) {
            door.gatewayObject("JNI_1rewardOfferwall", [this] { return newVector({kOfferWallPoints}); });
        });
        return boolean(true);
    });
    gateway.addMethod("closeApplication", "()Z", [this](jni::MethodCall&) {
        m_log("the game closes the app");
        m_closeRequested = true;
        return boolean(true);
    });
    m_gateway = m_machine.newPinnedInstance(gateway);
}

// Both methods tolerate a receiver that is no list. `elementAt` answers null outside the range:
// with three elements, 0 to 2 give an object, while -1 and 3 give null.
void JavaPart::defineVector() {
    // The list type of the offer wall's rewards, read with size() and elementAt().
    jni::JavaClass& vector = m_machine.defineClass(kVectorClass, "java/util/ArrayList");
    vector.addMethod("size", "()I", [](jni::MethodCall& call) {
        auto* self = call.heap.findAs<jni::JavaObjectList>(call.self);
        return jvalue{.i = self ? jint(self->elements().size()) : 0};
    });
    vector.addMethod("elementAt", "(I)Ljava/lang/Object;", [](jni::MethodCall& call) {
        auto* self = call.heap.findAs<jni::JavaObjectList>(call.self);
        const jint index = call.intArgument(0);
        if (!self || index < 0 || std::size_t(index) >= self->elements().size()) return jvalue{};
        // The list keeps its own hold on the element; the caller gets a separate local reference.
        return jvalue{.l = call.heap.newLocalReference(self->elements()[std::size_t(index)])};
    });
    m_vectorClass = &vector;
}

// Each string is retained once for the list, in addition to the local reference it is created
// with, so the list's entries do not depend on that reference. No texts give an empty list.
jobject JavaPart::newVector(const std::vector<std::string>& texts) {
    jobject list = m_machine.newInstance(*m_vectorClass);
    auto* elements = m_machine.heap().findAs<jni::JavaObjectList>(list);
    for (const std::string& text : texts) {
        jobject element = m_machine.newString(text);
        m_machine.heap().retain(element);
        elements->elements().push_back(element);
    }
    return list;
}

// The methods are static, so the library calls them on the class and no instance is made. Whatever
// the messenger would report back goes through the reply queue, even though it is known at once.
void JavaPart::defineSocial() {
    jni::JavaClass& social = m_machine.defineClass(kSocialClass);
    // Copied into the handlers below, since the local variable ends with this method while the
    // handlers live on.
    auto queue = [this](std::function<void(LibraryDoor&)> reply) {
        std::lock_guard lock(m_repliesMutex);
        m_replies.push_back(std::move(reply));
    };
    // The completion call is queued after the last friend, and replies are handed over oldest
    // first, so the library has the full list when it hears of the end. Three friends make four
    // replies. The lock is taken per reply, so another thread's reply may land in between.
    auto sendFriends = [queue] {
        for (const MessengerFriend& person : kMessengerFriends) {
            queue([person](LibraryDoor& door) {
                door.socialFriend(person.memberNumber, person.nickname, person.picture, person.playsTheGame);
            });
        }
        queue([](LibraryDoor& door) { door.socialFriendListComplete(); });
    };
    auto sendLocalUser = [queue] {
        queue([](LibraryDoor& door) {
            door.socialLocalUser(kLocalUser.nickname, kLocalUser.memberNumber, kLocalUser.picture);
        });
    };

    social.addStaticMethod("CPP_SocialLogInChk", "()Z", [](jni::MethodCall&) { return boolean(true); });
    social.addStaticMethod("CPP_SocialLogIn", "()V", [this, sendLocalUser, sendFriends](jni::MethodCall&) {
        m_log("messenger: signed in as " + std::string(kLocalUser.nickname));
        // Queued before the friends, so that the library knows whose friends they are when these
        // arrive.
        sendLocalUser();
        sendFriends();
        return none();
    });
    social.addStaticMethod("CPP_SocialLogOut", "()V", [this](jni::MethodCall&) {
        m_log("messenger: signed out");
        return none();
    });
    social.addStaticMethod("CPP_SocialGetLocalUser", "()V", [sendLocalUser](jni::MethodCall&) {
        sendLocalUser();
        return none();
    });
    social.addStaticMethod("CPP_SocialGetFrienList", "()V", [sendFriends](jni::MethodCall&) {
        sendFriends();
        return none();
    });
    social.addStaticMethod("CPP_SocialSendMessage", "(Ljava/lang/String;Ljava/lang/String;)V",
                           [this, queue](jni::MethodCall& call) {
                               const std::string receiver = call.stringArgument(0);
                               m_log("messenger: to " + receiver + ": " + call.stringArgument(1));
                               // Delivery is confirmed with `true` in every case, as the message
                               // itself only goes to the log.
                               queue([receiver](LibraryDoor& door) { door.socialMessageSent(receiver, true); });
                               return none();
                           });
    social.addStaticMethod("CPP_SocialSendInviteMessage", "(Ljava/lang/String;)V",
                           [this, queue](jni::MethodCall& call) {
                               const std::string receiver = call.stringArgument(0);
                               m_log("messenger: invitation to " + receiver);
                               queue([receiver](LibraryDoor& door) { door.socialMessageSent(receiver, true); });
                               return none();
                           });
    social.addStaticMethod("CPP_SocialSendPost", "()V", [this](jni::MethodCall&) {
        m_log("messenger: story post");
        return none();
    });
    social.addStaticMethod("CPP_SocialLikesChk", "()V", [queue](jni::MethodCall&) {
        queue([](LibraryDoor& door) { door.socialLikeChecked(); });
        return none();
    });
    m_socialClass = social.handle();
}

// One keyboard exists at a time: opening another replaces the first together with its text, and
// nothing is sent for the one replaced.
void JavaPart::openKeyboard(const char* title, const char* exportSuffix, std::string text) {
    m_keyboard = Keyboard{title, exportSuffix, std::move(text)};
    m_log(std::string("keyboard: ") + title);
}

// Updates the text kept for display and does nothing when no keyboard is open. `submitKeyboard`
// sends its own argument, not this text.
void JavaPart::editKeyboard(const std::string& text) {
    if (m_keyboard) m_keyboard->text = text;
}

bool JavaPart::submitKeyboard(const std::string& text) {
    if (!m_keyboard) return false;
    const std::string suffix = m_keyboard->exportSuffix;
    // Closed before the reply is queued: a second submission finds no keyboard and returns false
    // instead of sending again.
    m_keyboard.reset();
    std::lock_guard lock(m_repliesMutex);
    m_replies.push_back([suffix, text](LibraryDoor& door) { door.gatewayText(suffix.c_str(), text); });
    return true;
}

// Ignored unless the library has opened the album. The library gets the path of the copy, or the
// path of the original when there is no photo folder or the copy fails, so an accepted picture is
// answered either way.
void JavaPart::choosePhoto(const std::string& path) {
    if (!m_photoAlbumOpen) return;
    m_photoAlbumOpen = false;
    m_log("photo album: " + path);
    std::string picked = path;
    if (!m_photoFolder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(m_photoFolder, error);
        // Joined without a separator: `pics/` gives `pics/myPic.jpg`, whereas `pics` would give
        // `picsmyPic.jpg`.
        const std::string copy = m_photoFolder + kPickedPhoto;
        // Overwriting is needed because each picked picture gets the same name. If the folder
        // could not be made, the copy is not tried.
        if (!error && std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, error))
            picked = copy;
        else
            m_log("photo album: cannot copy the picture to " + copy);
    }
    std::lock_guard lock(m_repliesMutex);
    m_replies.push_back([picked](LibraryDoor& door) { door.gatewayText("JNI_1retSavePhoto", picked); });
}

void JavaPart::grantAnalyticsReward(const std::string& name, int count) {
    // Counted up before use, so the first receipt is `desktop-1` and the second `desktop-2`.
    const std::string receipt = "desktop-" + std::to_string(++m_analyticsRewards);
    m_log("analytics: reward " + name + " x " + std::to_string(count) + " (" + receipt + ")");
    std::lock_guard lock(m_repliesMutex);
    m_replies.push_back(
        [name, count, receipt](LibraryDoor& door) { door.analyticsReward(kAnalyticsPlacement, name, count, receipt); });
}

// Ends at the same export as the coupon keyboard but needs no keyboard to be open.
void JavaPart::enterCoupon(const std::string& number) {
    m_log("coupon: " + number);
    std::lock_guard lock(m_repliesMutex);
    m_replies.push_back([number](LibraryDoor& door) { door.gatewayText("JNI_1retCouponNum", number); });
}

// Takes the whole queue and leaves an empty one. The lock is released on return, before the caller
// runs the replies, so a reply whose export calls back into Java can queue another without a
// deadlock; that one waits for the next call.
std::deque<std::function<void(LibraryDoor&)>> JavaPart::takeReplies() {
    std::lock_guard lock(m_repliesMutex);
    return std::exchange(m_replies, {});
}

}  // namespace host
