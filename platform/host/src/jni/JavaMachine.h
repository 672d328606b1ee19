// The host's Java virtual machine: a JavaVM and per-thread JNIEnv whose function tables are ours. It knows only
// the classes that the host defines, looks methods up by name and exact JNI signature like Java would (a wrong
// name or signature finds nothing and leaves a pending NoSuchMethodError), and runs a C++ handler for each call.
//
// The library is given `vm()` in its load hook and `env()` in every call the host makes into it. A JNI function
// that the stand-in does not provide reports its name and aborts: it is a gap in the host, to be filled.
#pragma once

#include <jni.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "jni/JavaObjects.h"

namespace host::jni {

class JavaMachine {
public:
    // Defines java.lang.Object, Class, String, the throwables the machine raises and java.util.ArrayList, and
    // attaches the calling thread.
    JavaMachine();
    ~JavaMachine();
    JavaMachine(const JavaMachine&) = delete;
    JavaMachine& operator=(const JavaMachine&) = delete;

    JavaVM* vm() { return &m_vm.vm; }
    // The calling thread's environment; attaches the thread when needed.
    JNIEnv* env();
    Heap& heap() { return m_heap; }

    // Throws std::invalid_argument when the class exists or the superclass does not.
    JavaClass& defineClass(const std::string& name, const std::string& superclass = "java/lang/Object");
    // Null when the machine has no such class.
    JavaClass* findClass(const std::string& name) const;

    // New objects, each with one local reference in the calling thread's current frame.
    jstring newString(const std::string& utf8);
    jobject newInstance(const JavaClass& javaClass);
    // An instance that lives as long as the machine (the activity object, the renderer).
    jobject newPinnedInstance(const JavaClass& javaClass);

    // The text of a string handle; "" for null or anything else.
    std::string text(jobject handle) const;

    // The calling thread's pending exception.
    void raise(const std::string& className, const std::string& message);
    bool hasPendingException();
    // "java/lang/NoSuchMethodError: foo (I)V"; nullopt when none is pending.
    std::optional<std::string> pendingExceptionText();
    void clearPendingException();

    // Misuse that Java would have punished (a call of the wrong kind, a stale handle) and exceptions left
    // pending are told here; the default writes them to standard error.
    void setProblemSink(std::function<void(const std::string&)> sink);
    void reportProblem(const std::string& text) const;

    // Opens a local frame on the calling thread for one call into the library; what the library created and
    // did not delete is released when it closes.
    class LocalFrame {
    public:
        explicit LocalFrame(JavaMachine& machine) : m_machine(machine) { m_machine.heap().pushLocalFrame(); }
        ~LocalFrame() { m_machine.heap().popLocalFrame(); }
        LocalFrame(const LocalFrame&) = delete;
        LocalFrame& operator=(const LocalFrame&) = delete;

    private:
        JavaMachine& m_machine;
    };

    // --- used by the function tables ---
    struct ThreadEnv {
        JNIEnv_ env;  // first: a JNIEnv* is the address of its ThreadEnv
        JavaMachine* machine;
        jthrowable pending = nullptr;
    };
    struct VmHandle {
        JavaVM_ vm;  // first: a JavaVM* is the address of its VmHandle
        JavaMachine* machine;
    };
    static JavaMachine& of(JNIEnv* env) { return *reinterpret_cast<ThreadEnv*>(env)->machine; }
    static ThreadEnv& threadEnvOf(JNIEnv* env) { return *reinterpret_cast<ThreadEnv*>(env); }
    static JavaMachine& of(JavaVM* vm) { return *reinterpret_cast<VmHandle*>(vm)->machine; }
    // Null when the calling thread is not attached.
    JNIEnv* attachedEnv();
    void detachCurrentThread();
    // The method a jmethodID stands for, or null for an id this machine never gave out.
    const JavaMethod* methodOf(jmethodID id) const;
    jmethodID idOf(const JavaMethod& method);

private:
    ThreadEnv& threadEnv();

    Heap m_heap;
    VmHandle m_vm;
    JavaClass* m_classClass = nullptr;
    std::map<std::string, JavaClass*> m_classes;
    mutable std::mutex m_mutex;  // guards the tables below
    std::unordered_map<std::uint64_t, std::unique_ptr<ThreadEnv>> m_threads;
    std::unordered_map<const JavaMethod*, bool> m_givenMethods;
    std::function<void(const std::string&)> m_problemSink;
};

}  // namespace host::jni
