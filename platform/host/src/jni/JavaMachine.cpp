#include "jni/JavaMachine.h"

#include <iostream>
#include <stdexcept>

#include "jni/FunctionTables.h"

namespace host::jni {

namespace {

// The classes every machine has; the host adds its own.
constexpr const char* kObjectClass = "java/lang/Object";
constexpr const char* kClassClass = "java/lang/Class";
constexpr const char* kStringClass = "java/lang/String";
constexpr const char* kListClass = "java/util/ArrayList";
constexpr const char* kThrowableClass = "java/lang/Throwable";
constexpr const char* kThrowables[] = {
    "java/lang/Error",
    "java/lang/LinkageError",
    "java/lang/NoClassDefFoundError",
    "java/lang/NoSuchMethodError",
    "java/lang/NoSuchFieldError",
    "java/lang/Exception",
    "java/lang/RuntimeException",
};

const char* superclassOfThrowable(std::string_view name) {
    if (name == "java/lang/Error" || name == "java/lang/Exception") return kThrowableClass;
    if (name == "java/lang/LinkageError") return "java/lang/Error";
    if (name == "java/lang/RuntimeException") return "java/lang/Exception";
    return "java/lang/LinkageError";
}

// java.util.ArrayList, as far as the library uses lists: made empty, filled, counted and read.
void defineList(JavaMachine& machine, JavaClass& list) {
    list.addMethod("<init>", "()V", [](MethodCall&) { return jvalue{}; });
    list.addMethod("size", "()I", [](MethodCall& call) {
        auto* self = call.heap.findAs<JavaObjectList>(call.self);
        return jvalue{.i = self ? jint(self->elements().size()) : 0};
    });
    list.addMethod("add", "(Ljava/lang/Object;)Z", [](MethodCall& call) {
        auto* self = call.heap.findAs<JavaObjectList>(call.self);
        if (!self) return jvalue{.z = JNI_FALSE};
        call.heap.retain(call.arguments[0].l);
        self->elements().push_back(call.arguments[0].l);
        return jvalue{.z = JNI_TRUE};
    });
    list.addMethod("get", "(I)Ljava/lang/Object;", [&machine](MethodCall& call) {
        auto* self = call.heap.findAs<JavaObjectList>(call.self);
        const jint index = call.intArgument(0);
        if (!self || index < 0 || std::size_t(index) >= self->elements().size()) {
            machine.raise("java/lang/RuntimeException", "IndexOutOfBoundsException: " + std::to_string(index));
            return jvalue{};
        }
        return jvalue{.l = call.heap.newLocalReference(self->elements()[std::size_t(index)])};
    });
}

}  // namespace

JavaMachine::JavaMachine() {
    m_vm.vm.functions = &invokeInterface();
    m_vm.machine = this;
    // java.lang.Class is an object whose class is itself, so the two first classes are given it afterwards.
    JavaClass* objectClass = m_heap.adoptPinned(std::make_unique<JavaClass>(nullptr, kObjectClass, nullptr));
    m_classClass = m_heap.adoptPinned(std::make_unique<JavaClass>(nullptr, kClassClass, objectClass));
    objectClass->setJavaClass(m_classClass);
    m_classClass->setJavaClass(m_classClass);
    m_classes[kObjectClass] = objectClass;
    m_classes[kClassClass] = m_classClass;

    defineClass(kStringClass);
    defineClass(kThrowableClass);
    for (const char* name : kThrowables) defineClass(name, superclassOfThrowable(name));
    defineList(*this, defineClass(kListClass));
    env();
}

JavaMachine::~JavaMachine() = default;

JNIEnv* JavaMachine::env() {
    return &threadEnv().env;
}

JNIEnv* JavaMachine::attachedEnv() {
    std::lock_guard lock(m_mutex);
    const auto found = m_threads.find(currentThreadKey());
    return found == m_threads.end() ? nullptr : &found->second->env;
}

JavaMachine::ThreadEnv& JavaMachine::threadEnv() {
    std::lock_guard lock(m_mutex);
    auto& slot = m_threads[currentThreadKey()];
    if (!slot) {
        slot = std::make_unique<ThreadEnv>();
        slot->env.functions = &nativeInterface();
        slot->machine = this;
    }
    return *slot;
}

void JavaMachine::detachCurrentThread() {
    std::unique_ptr<ThreadEnv> gone;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_threads.find(currentThreadKey());
        if (found == m_threads.end()) return;
        gone = std::move(found->second);
        m_threads.erase(found);
    }
    // The thread's last frame holds the locals it made while attached.
    m_heap.popLocalFrame();
}

JavaClass& JavaMachine::defineClass(const std::string& name, const std::string& superclass) {
    if (m_classes.count(name)) throw std::invalid_argument("class defined twice: " + name);
    JavaClass* super = findClass(superclass);
    if (!super) throw std::invalid_argument("unknown superclass " + superclass + " of " + name);
    JavaClass* made = m_heap.adoptPinned(std::make_unique<JavaClass>(m_classClass, name, super));
    m_classes[name] = made;
    return *made;
}

// Classes are all defined while the host sets up, before the library runs, so lookups need no lock.
JavaClass* JavaMachine::findClass(const std::string& name) const {
    const auto found = m_classes.find(name);
    return found == m_classes.end() ? nullptr : found->second;
}

jstring JavaMachine::newString(const std::string& utf8) {
    JavaString* made = m_heap.adopt(std::make_unique<JavaString>(findClass(kStringClass), utf8));
    return reinterpret_cast<jstring>(made->handle());
}

jobject JavaMachine::newInstance(const JavaClass& javaClass) {
    if (javaClass.isSubclassOf(findClass(kListClass))) {
        return m_heap.adopt(std::make_unique<JavaObjectList>(&javaClass))->handle();
    }
    return m_heap.adopt(std::make_unique<JavaInstance>(&javaClass))->handle();
}

jobject JavaMachine::newPinnedInstance(const JavaClass& javaClass) {
    return m_heap.adoptPinned(std::make_unique<JavaInstance>(&javaClass))->handle();
}

std::string JavaMachine::text(jobject handle) const {
    const auto* string = m_heap.findAs<JavaString>(handle);
    return string ? string->utf8() : std::string{};
}

void JavaMachine::raise(const std::string& className, const std::string& message) {
    const JavaClass* javaClass = findClass(className);
    if (!javaClass) javaClass = findClass("java/lang/RuntimeException");
    ThreadEnv& thread = threadEnv();
    if (thread.pending) m_heap.deleteGlobalReference(thread.pending);
    jobject made = m_heap.adopt(std::make_unique<JavaThrowable>(javaClass, message))->handle();
    // The pending exception is held apart from the frames, so that it outlives the call that raised it.
    thread.pending = reinterpret_cast<jthrowable>(m_heap.newGlobalReference(made));
    m_heap.deleteLocalReference(made);
}

bool JavaMachine::hasPendingException() {
    return threadEnv().pending != nullptr;
}

std::optional<std::string> JavaMachine::pendingExceptionText() {
    const ThreadEnv& thread = threadEnv();
    if (!thread.pending) return std::nullopt;
    const auto* throwable = m_heap.findAs<JavaThrowable>(thread.pending);
    if (!throwable) return "java/lang/Throwable";
    return throwable->javaClass()->name() + ": " + throwable->message();
}

void JavaMachine::clearPendingException() {
    ThreadEnv& thread = threadEnv();
    if (!thread.pending) return;
    m_heap.deleteGlobalReference(thread.pending);
    thread.pending = nullptr;
}

void JavaMachine::setProblemSink(std::function<void(const std::string&)> sink) {
    m_problemSink = std::move(sink);
}

void JavaMachine::reportProblem(const std::string& text) const {
    if (m_problemSink) {
        m_problemSink(text);
    } else {
        std::cerr << "jni: " << text << '\n';
    }
}

const JavaMethod* JavaMachine::methodOf(jmethodID id) const {
    std::lock_guard lock(m_mutex);
    const auto* method = reinterpret_cast<const JavaMethod*>(id);
    return m_givenMethods.count(method) ? method : nullptr;
}

jmethodID JavaMachine::idOf(const JavaMethod& method) {
    std::lock_guard lock(m_mutex);
    m_givenMethods[&method] = true;
    return reinterpret_cast<jmethodID>(const_cast<JavaMethod*>(&method));
}

}  // namespace host::jni
