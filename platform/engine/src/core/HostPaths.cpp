// The exports that configure files: in a file of their own, since they reach the storage code.
#include "engine/HostInterface.h"
#include "engine/JniHelper.h"
#include "engine/Storage.h"

namespace {
// Hands the host's folders and callbacks to the shared FileUtils. Folder paths pass through
// withSlash so that names can be appended directly: "/a" becomes "/a/", "/a/" stays, and an empty
// path stays empty instead of turning into the root.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_glimora_engine_EngineHelper_nativeSetPaths(JNIEnv* env, jclass, jstring packagePath,
                                                                           jstring writablePath, jstring cachePath) {
    auto& files = engine::FileUtils::shared();
    const std::string writable = withSlash(engine::JniHelper::toString(env, writablePath));
    files.setPackagePath(engine::JniHelper::toString(env, packagePath));
    files.setWritablePath(writable);
    // The slash is already there, so "/a/" gives "/a/data/".
    files.setResourceRoot(writable + "data/");
    files.setCachePath(withSlash(engine::JniHelper::toString(env, cachePath)));
}

JNIEXPORT void glimoraEngineMapDeviceFolder(const char* phoneFolder, const char* localFolder) {
    if (phoneFolder && localFolder) engine::FileUtils::shared().mapDeviceFolder(phoneFolder, localFolder);
}

JNIEXPORT void glimoraEngineSetMissingResourceHandler(void (*handler)(const char* name)) {
    // A lambda around a null pointer would count as a set handler and crash when called, so null
    // clears the handler instead.
    if (!handler) {
        engine::FileUtils::shared().setMissingResourceHandler(nullptr);
        return;
    }
    // The name pointer is valid only during the callback; a handler that keeps the name must copy
    // it.
    engine::FileUtils::shared().setMissingResourceHandler(
        [handler](const std::string& name) { handler(name.c_str()); });
}

}  // extern "C"
