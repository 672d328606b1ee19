// The JNI functions of the host's Java machine. Each finds its machine through the environment it is called with.
// Misuse that a real machine would punish is reported and answered with zero, so that a fault in the library
// shows up in the log instead of as a crash somewhere later.
#include "jni/FunctionTables.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "jni/EnvironmentFunctionNames.h"
#include "jni/JavaMachine.h"

namespace host::jni {

namespace {

// The newest version on offer: `getVersion` reports it and `getEnv` turns down anything above it.
constexpr jint kVersion = JNI_VERSION_1_6;
// The function table is a struct made of pointers alone, so its size divided by a pointer's size
// is the number of slots, the reserved ones included.
constexpr std::size_t kSlotCount = sizeof(JNINativeInterface_) / sizeof(void*);

JavaMachine& machineOf(JNIEnv* env) {
    return JavaMachine::of(env);
}

// --- functions the stand-in does not provide ---

template <std::size_t Slot>
void unsupported() {
    // There is one instantiation for each slot. That is how the function knows which entry was
    // called, since it ignores the arguments and has no other sign of it.
    std::fprintf(stderr, "jni: the library called %s, which the desktop host does not provide\n",
                 std::string(environmentFunctionName(Slot)).c_str());
    // Ends the process, because no answer can be given here: the slot's real return type is
    // unknown to this function.
    std::abort();
}

// Expands to one address for each index, in order. Entry n is `unsupported<n>`, so the position in
// the array is the position in the function table.
template <std::size_t... Slots>
std::array<void*, sizeof...(Slots)> unsupportedSlots(std::index_sequence<Slots...>) {
    return {reinterpret_cast<void*>(&unsupported<Slots>)...};
}

// --- classes, exceptions and references ---

jint JNICALL getVersion(JNIEnv*) {
    return kVersion;
}

// An unknown name and a null one end alike: NoClassDefFoundError is raised and null returned, so
// the library sees the failure either by the handle or by asking for an exception.
jclass JNICALL findClass(JNIEnv* env, const char* name) {
    JavaMachine& machine = machineOf(env);
    JavaClass* found = name ? machine.findClass(name) : nullptr;
    if (!found) {
        machine.raise("java/lang/NoClassDefFoundError", name ? name : "(null)");
        return nullptr;
    }
    return reinterpret_cast<jclass>(found->handle());
}

// Null stands for two cases here: the handle is no class, or the class has no superclass.
jclass JNICALL getSuperclass(JNIEnv* env, jclass javaClass) {
    const auto* found = machineOf(env).heap().findAs<JavaClass>(javaClass);
    if (!found || !found->superclass()) return nullptr;
    return reinterpret_cast<jclass>(const_cast<JavaClass*>(found->superclass())->handle());
}

// A handle that is no class makes the answer false; nothing is reported or raised.
jboolean JNICALL isAssignableFrom(JNIEnv* env, jclass sub, jclass super) {
    Heap& heap = machineOf(env).heap();
    const auto* a = heap.findAs<JavaClass>(sub);
    const auto* b = heap.findAs<JavaClass>(super);
    return a && b && a->isSubclassOf(b) ? JNI_TRUE : JNI_FALSE;
}

// Only the class name and the message of the object go to `raise`, not the object itself. A handle
// that is no throwable raises nothing and is answered with JNI_ERR.
jint JNICALL throwObject(JNIEnv* env, jthrowable throwable) {
    JavaMachine& machine = machineOf(env);
    const auto* found = machine.heap().findAs<JavaThrowable>(throwable);
    if (!found) return JNI_ERR;
    machine.raise(found->javaClass()->name(), found->message());
    return JNI_OK;
}

// A handle that is no class falls back to RuntimeException, so that the failure is raised all the
// same. A null message becomes an empty one.
jint JNICALL throwNew(JNIEnv* env, jclass javaClass, const char* message) {
    JavaMachine& machine = machineOf(env);
    const auto* found = machine.heap().findAs<JavaClass>(javaClass);
    machine.raise(found ? found->name() : "java/lang/RuntimeException", message ? message : "");
    return JNI_OK;
}

// Asking does not clear the exception. The caller gets a local reference of its own, and the
// exception stays pending until it is cleared.
jthrowable JNICALL exceptionOccurred(JNIEnv* env) {
    auto& thread = JavaMachine::threadEnvOf(env);
    if (!thread.pending) return nullptr;
    return reinterpret_cast<jthrowable>(machineOf(env).heap().newLocalReference(thread.pending));
}

// Writes the pending exception to the host's problem report; with none pending it writes nothing.
void JNICALL exceptionDescribe(JNIEnv* env) {
    JavaMachine& machine = machineOf(env);
    if (auto text = machine.pendingExceptionText()) machine.reportProblem("exception: " + *text);
}

void JNICALL exceptionClear(JNIEnv* env) {
    machineOf(env).clearPendingException();
}

jboolean JNICALL exceptionCheck(JNIEnv* env) {
    return JavaMachine::threadEnvOf(env).pending ? JNI_TRUE : JNI_FALSE;
}

// JNI defines this function as one that does not return, hence the abort after the message.
void JNICALL fatalError(JNIEnv*, const char* message) {
    std::fprintf(stderr, "jni: fatal error raised by the library: %s\n", message ? message : "");
    std::abort();
}

// The capacity asked for is ignored, as in `ensureLocalCapacity`; only the start of a new frame
// matters.
jint JNICALL pushLocalFrame(JNIEnv* env, jint) {
    machineOf(env).heap().pushLocalFrame();
    return JNI_OK;
}

// Ends the frame and carries one object over into the frame below it. A null result just ends the
// frame.
jobject JNICALL popLocalFrame(JNIEnv* env, jobject result) {
    Heap& heap = machineOf(env).heap();
    // The ending frame may hold the only reference to the object. This extra hold keeps it alive
    // across the pop, until the outer frame has a reference of its own; then the hold is given
    // back. Without it the object could be gone before `newLocalReference` is reached.
    if (result) heap.retain(result);
    heap.popLocalFrame();
    if (!result) return nullptr;
    jobject kept = heap.newLocalReference(result);
    heap.release(result);
    return kept;
}

jobject JNICALL newGlobalRef(JNIEnv* env, jobject object) {
    return machineOf(env).heap().newGlobalReference(object);
}

// Null is accepted and does nothing, as in `deleteLocalRef`.
void JNICALL deleteGlobalRef(JNIEnv* env, jobject object) {
    if (object) machineOf(env).heap().deleteGlobalReference(object);
}

void JNICALL deleteLocalRef(JNIEnv* env, jobject object) {
    if (object) machineOf(env).heap().deleteLocalReference(object);
}

// Compares the handles themselves, which relies on all references to one object having the same
// handle. Two nulls count as the same object.
jboolean JNICALL isSameObject(JNIEnv*, jobject a, jobject b) {
    return a == b ? JNI_TRUE : JNI_FALSE;
}

jobject JNICALL newLocalRef(JNIEnv* env, jobject object) {
    return machineOf(env).heap().newLocalReference(object);
}

// Granted whatever the number, since no capacity is recorded for a frame.
jint JNICALL ensureLocalCapacity(JNIEnv*, jint) {
    return JNI_OK;
}

jobjectRefType JNICALL getObjectRefType(JNIEnv* env, jobject object) {
    return machineOf(env).heap().find(object) ? JNILocalRefType : JNIInvalidRefType;
}

// A dead handle gives a line in the problem report and null, but no Java exception.
jclass JNICALL getObjectClass(JNIEnv* env, jobject object) {
    JavaMachine& machine = machineOf(env);
    const JavaObject* found = machine.heap().find(object);
    if (!found) {
        machine.reportProblem("GetObjectClass on a handle that is no live object");
        return nullptr;
    }
    return reinterpret_cast<jclass>(const_cast<JavaClass*>(found->javaClass())->handle());
}

// In JNI a null object can be cast to any class, so it counts as an instance of each. A dead
// handle, or a class handle that is no class, gives false.
jboolean JNICALL isInstanceOf(JNIEnv* env, jobject object, jclass javaClass) {
    if (!object) return JNI_TRUE;
    Heap& heap = machineOf(env).heap();
    const JavaObject* found = heap.find(object);
    const auto* wanted = heap.findAs<JavaClass>(javaClass);
    return found && wanted && found->javaClass()->isSubclassOf(wanted) ? JNI_TRUE : JNI_FALSE;
}

// --- methods ---

jmethodID lookUpMethod(JNIEnv* env, jclass javaClass, const char* name, const char* signature, bool isStatic) {
    // Name, signature and kind have to match together: a static method asked for as an instance
    // method is not found. The error text joins the parts, so `run` with `()V` on class `a/B`
    // gives `a/B.run()V`. Null arguments take the same path as an unknown method.
    JavaMachine& machine = machineOf(env);
    const auto* owner = machine.heap().findAs<JavaClass>(javaClass);
    const JavaMethod* method = owner && name && signature ? owner->findMethod(name, signature, isStatic) : nullptr;
    if (!method) {
        machine.raise("java/lang/NoSuchMethodError", std::string(owner ? owner->name() : "(no class)") + "." +
                                                         (name ? name : "(null)") + (signature ? signature : ""));
        return nullptr;
    }
    // `invoke` turns the id back into the method through `methodOf`, and reports an id that the
    // machine does not know.
    return machine.idOf(*method);
}

jmethodID JNICALL getMethodID(JNIEnv* env, jclass javaClass, const char* name, const char* signature) {
    return lookUpMethod(env, javaClass, name, signature, false);
}

jmethodID JNICALL getStaticMethodID(JNIEnv* env, jclass javaClass, const char* name, const char* signature) {
    return lookUpMethod(env, javaClass, name, signature, true);
}

// Serves both the instance and the static lookup, as the two fail in the same way. The functions
// that read and write fields keep their aborting fillers in the table.
jfieldID JNICALL getFieldID(JNIEnv* env, jclass javaClass, const char* name, const char* signature) {
    // The stand-in's classes have no fields.
    machineOf(env).raise("java/lang/NoSuchFieldError",
                         std::string(name ? name : "") + " " + (signature ? signature : ""));
    return nullptr;
}

// Takes the values out of a variable argument list in the order of the signature. The list carries
// no types of its own, so the signature alone says how each value is fetched; one fetched with the
// wrong type would spoil the ones after it.
std::vector<jvalue> readArguments(const Signature& signature, va_list list) {
    std::vector<jvalue> arguments;
    for (TypeCode code : signature.parameters) {
        jvalue value{};
        switch (code) {
            // C passes integer types narrower than int as int, and float as double, in a variable
            // argument list. They have to be fetched in that wider type and narrowed afterwards.
            case 'Z': value.z = jboolean(va_arg(list, int)); break;
            case 'B': value.b = jbyte(va_arg(list, int)); break;
            case 'C': value.c = jchar(va_arg(list, int)); break;
            case 'S': value.s = jshort(va_arg(list, int)); break;
            case 'I': value.i = va_arg(list, jint); break;
            case 'J': value.j = va_arg(list, jlong); break;
            case 'F': value.f = jfloat(va_arg(list, double)); break;
            case 'D': value.d = va_arg(list, double); break;
            // Objects and arrays alike travel as a handle.
            default: value.l = va_arg(list, jobject); break;
        }
        arguments.push_back(value);
    }
    return arguments;
}

// The values arrive typed already, so they are copied as they are. A null array gives zeros, one
// for each parameter: `(IZ)V` gives two zeroed values, and a method without parameters an empty
// list. Handlers thus find the number of arguments their signature names.
std::vector<jvalue> readArguments(const Signature& signature, const jvalue* array) {
    if (!array) return std::vector<jvalue>(signature.parameters.size());
    return std::vector<jvalue>(array, array + signature.parameters.size());
}

// Used for messages only. It gives the base name of the call and does not tell the V, A and
// non-virtual forms apart.
const char* callName(TypeCode result, bool isStatic) {
    switch (result) {
        case 'Z': return isStatic ? "CallStaticBooleanMethod" : "CallBooleanMethod";
        case 'B': return isStatic ? "CallStaticByteMethod" : "CallByteMethod";
        case 'C': return isStatic ? "CallStaticCharMethod" : "CallCharMethod";
        case 'S': return isStatic ? "CallStaticShortMethod" : "CallShortMethod";
        case 'I': return isStatic ? "CallStaticIntMethod" : "CallIntMethod";
        case 'J': return isStatic ? "CallStaticLongMethod" : "CallLongMethod";
        case 'F': return isStatic ? "CallStaticFloatMethod" : "CallFloatMethod";
        case 'D': return isStatic ? "CallStaticDoubleMethod" : "CallDoubleMethod";
        case 'V': return isStatic ? "CallStaticVoidMethod" : "CallVoidMethod";
        default: return isStatic ? "CallStaticObjectMethod" : "CallObjectMethod";
    }
}

// Checks a call against its method and runs the method's handler; zero for a call that cannot go through.
template <class Arguments>
jvalue invoke(JNIEnv* env, jobject receiver, jmethodID id, bool isStatic, TypeCode expected, Arguments source) {
    // All call functions and `construct` end here. The checks go from the id over the kind of
    // method to the receiver, and the arguments are read last, because reading them relies on the
    // signature of a method that is known to fit the call.
    JavaMachine& machine = machineOf(env);
    const JavaMethod* method = machine.methodOf(id);
    if (!method) {
        machine.reportProblem(std::string(callName(expected, isStatic)) + " with a method id the host never gave");
        return jvalue{};
    }
    const std::string what = method->owner->name() + "." + method->name + method->signature;
    // The caller reads the jvalue member that belongs to `expected`. With another result type the
    // handler would have set a different member, so CallIntMethod on a method ending in `)Z` is
    // reported and answered with zero.
    if (method->isStatic != isStatic || method->parsed.result != expected) {
        machine.reportProblem(std::string(callName(expected, isStatic)) + " used for " + what +
                              (method->isStatic ? " (a static method)" : " (an instance method)"));
        return jvalue{};
    }
    // Only instance calls have their receiver checked; a static call carries the class handle in
    // that place.
    if (!isStatic) {
        const JavaObject* self = machine.heap().find(receiver);
        // An object of a derived class is a proper receiver for a method its base class owns,
        // hence the subclass test in place of an equality test.
        if (!self || !self->javaClass()->isSubclassOf(method->owner)) {
            machine.reportProblem("call of " + what + " on an object that is no " + method->owner->name());
            return jvalue{};
        }
    }
    const std::vector<jvalue> arguments = readArguments(method->parsed, source);
    MethodCall call{env, machine.heap(), receiver, arguments};
    // The handler is C++ code called from the library through a C interface, whose frames a C++
    // exception must not cross. It is turned into a Java exception that names the method, and the
    // call returns zero.
    try {
        return method->handler(call);
    } catch (const std::exception& error) {
        machine.raise("java/lang/RuntimeException", what + ": " + error.what());
    }
    return jvalue{};
}

// Ties a C++ return type to its signature letter and to the jvalue member that holds it, so that
// one template can serve all types. The general form is left undefined: a call function for a type
// not listed below does not compile.
template <class R>
struct Result;
template <>
struct Result<jboolean> {
    static constexpr TypeCode kCode = 'Z';
    static jboolean of(jvalue v) { return v.z; }
};
template <>
struct Result<jbyte> {
    static constexpr TypeCode kCode = 'B';
    static jbyte of(jvalue v) { return v.b; }
};
template <>
struct Result<jchar> {
    static constexpr TypeCode kCode = 'C';
    static jchar of(jvalue v) { return v.c; }
};
template <>
struct Result<jshort> {
    static constexpr TypeCode kCode = 'S';
    static jshort of(jvalue v) { return v.s; }
};
template <>
struct Result<jint> {
    static constexpr TypeCode kCode = 'I';
    static jint of(jvalue v) { return v.i; }
};
template <>
struct Result<jlong> {
    static constexpr TypeCode kCode = 'J';
    static jlong of(jvalue v) { return v.j; }
};
template <>
struct Result<jfloat> {
    static constexpr TypeCode kCode = 'F';
    static jfloat of(jvalue v) { return v.f; }
};
template <>
struct Result<jdouble> {
    static constexpr TypeCode kCode = 'D';
    static jdouble of(jvalue v) { return v.d; }
};
// Strings, classes and arrays come back this way too, as JNI has one family of calls for all
// object results.
template <>
struct Result<jobject> {
    static constexpr TypeCode kCode = 'L';
    static jobject of(jvalue v) { return v.l; }
};
// Returning the outcome of this empty `of` is legal in a function returning void, so the call
// templates need no separate version for `V` methods.
template <>
struct Result<void> {
    static constexpr TypeCode kCode = 'V';
    static void of(jvalue) {}
};

// Instance calls: Call<Type>Method, its V and A forms.
template <class R>
R JNICALL callMethod(JNIEnv* env, jobject self, jmethodID id, ...) {
    // `va_end` has to run in the function that ran `va_start` and before it returns. The result is
    // therefore kept in a variable and converted only afterwards.
    va_list list;
    va_start(list, id);
    const jvalue result = invoke(env, self, id, false, Result<R>::kCode, list);
    va_end(list);
    return Result<R>::of(result);
}
template <class R>
R JNICALL callMethodV(JNIEnv* env, jobject self, jmethodID id, va_list list) {
    // The list belongs to the caller, who started it and also ends it.
    return Result<R>::of(invoke(env, self, id, false, Result<R>::kCode, list));
}
template <class R>
R JNICALL callMethodA(JNIEnv* env, jobject self, jmethodID id, const jvalue* arguments) {
    // The pointer to jvalue selects the array overload of `readArguments`; the checks in `invoke`
    // are the same as for the other forms.
    return Result<R>::of(invoke(env, self, id, false, Result<R>::kCode, arguments));
}

// Non-virtual calls go to the method named, which is what the stand-in does anyway.
template <class R>
R JNICALL callNonvirtualMethod(JNIEnv* env, jobject self, jclass, jmethodID id, ...) {
    // The class argument is left unnamed and plays no part: the id already names the method and
    // its owner.
    va_list list;
    va_start(list, id);
    const jvalue result = invoke(env, self, id, false, Result<R>::kCode, list);
    va_end(list);
    return Result<R>::of(result);
}
template <class R>
R JNICALL callNonvirtualMethodV(JNIEnv* env, jobject self, jclass, jmethodID id, va_list list) {
    return Result<R>::of(invoke(env, self, id, false, Result<R>::kCode, list));
}
template <class R>
R JNICALL callNonvirtualMethodA(JNIEnv* env, jobject self, jclass, jmethodID id, const jvalue* arguments) {
    return Result<R>::of(invoke(env, self, id, false, Result<R>::kCode, arguments));
}

// The class handle takes the receiver's place, and `true` makes `invoke` turn down the id of an
// instance method.
template <class R>
R JNICALL callStaticMethod(JNIEnv* env, jclass javaClass, jmethodID id, ...) {
    va_list list;
    va_start(list, id);
    const jvalue result = invoke(env, javaClass, id, true, Result<R>::kCode, list);
    va_end(list);
    return Result<R>::of(result);
}
template <class R>
R JNICALL callStaticMethodV(JNIEnv* env, jclass javaClass, jmethodID id, va_list list) {
    return Result<R>::of(invoke(env, javaClass, id, true, Result<R>::kCode, list));
}
template <class R>
R JNICALL callStaticMethodA(JNIEnv* env, jclass javaClass, jmethodID id, const jvalue* arguments) {
    return Result<R>::of(invoke(env, javaClass, id, true, Result<R>::kCode, arguments));
}

// --- objects ---

jobject JNICALL allocObject(JNIEnv* env, jclass javaClass) {
    // Makes the object without running a constructor; `construct` adds that step.
    JavaMachine& machine = machineOf(env);
    const auto* found = machine.heap().findAs<JavaClass>(javaClass);
    if (!found) {
        machine.raise("java/lang/RuntimeException", "AllocObject without a class");
        return nullptr;
    }
    return machine.newInstance(*found);
}

// Shared by the three NewObject forms; `Arguments` is either a variable argument list or a jvalue
// array. Without a class it stops before the constructor. The constructor runs as an ordinary `V`
// method, so its failure shows in the problem report or as an exception, while the object is still
// returned.
template <class Arguments>
jobject construct(JNIEnv* env, jclass javaClass, jmethodID constructor, Arguments arguments) {
    jobject made = allocObject(env, javaClass);
    if (!made) return nullptr;
    invoke(env, made, constructor, false, 'V', arguments);
    return made;
}

jobject JNICALL newObject(JNIEnv* env, jclass javaClass, jmethodID constructor, ...) {
    va_list list;
    va_start(list, constructor);
    jobject made = construct(env, javaClass, constructor, list);
    va_end(list);
    return made;
}
jobject JNICALL newObjectV(JNIEnv* env, jclass javaClass, jmethodID constructor, va_list list) {
    return construct(env, javaClass, constructor, list);
}
jobject JNICALL newObjectA(JNIEnv* env, jclass javaClass, jmethodID constructor, const jvalue* arguments) {
    return construct(env, javaClass, constructor, arguments);
}

// --- strings ---

jstring JNICALL newStringUTF(JNIEnv* env, const char* text) {
    // Null text gives a null string and raises nothing.
    if (!text) return nullptr;
    return machineOf(env).newString(text);
}

// Converts UTF-16 to the UTF-8 that the machine's strings are made from. The units D83D DE00 show
// the long way: 0x3D shifted by 10 is 0xF400, plus 0x10000 and 0x200 gives the code point 0x1F600,
// which is written as F0 9F 98 80.
jstring JNICALL newString(JNIEnv* env, const jchar* units, jsize length) {
    std::string utf8;
    for (jsize i = 0; i < length; ++i) {
        char32_t code = units[i];
        // A high surrogate is joined with the unit after it, so there has to be one. The `++i`
        // consumes that second unit, which would otherwise be encoded once more by itself.
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < length) {
            code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        // One byte serves up to 0x7F, two up to 0x7FF, three up to 0xFFFF and four above that. The
        // lead byte carries the top bits, each further byte six more: 0xE9 becomes C3 A9.
        if (code < 0x80) {
            utf8 += char(code);
        } else if (code < 0x800) {
            utf8 += char(0xC0 | (code >> 6));
            utf8 += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            utf8 += char(0xE0 | (code >> 12));
            utf8 += char(0x80 | ((code >> 6) & 0x3F));
            utf8 += char(0x80 | (code & 0x3F));
        } else {
            utf8 += char(0xF0 | (code >> 18));
            utf8 += char(0x80 | ((code >> 12) & 0x3F));
            utf8 += char(0x80 | ((code >> 6) & 0x3F));
            utf8 += char(0x80 | (code & 0x3F));
        }
    }
    return machineOf(env).newString(utf8);
}

// Looks up the string for the functions below; `function` is the JNI name put into the report.
// They stop on null, so a wrong handle costs a line in the log and an empty answer.
const JavaString* stringOf(JNIEnv* env, jstring text, const char* function) {
    JavaMachine& machine = machineOf(env);
    const auto* found = machine.heap().findAs<JavaString>(text);
    if (!found) machine.reportProblem(std::string(function) + " on a handle that is no string");
    return found;
}

jsize JNICALL getStringLength(JNIEnv* env, jstring text) {
    const JavaString* found = stringOf(env, text, "GetStringLength");
    return found ? found->utf16Length() : 0;
}

// Counts bytes without the closing zero, which differs from GetStringLength as soon as the text
// leaves ASCII: a lone é is one UTF-16 unit but two bytes.
jsize JNICALL getStringUTFLength(JNIEnv* env, jstring text) {
    const JavaString* found = stringOf(env, text, "GetStringUTFLength");
    return found ? jsize(found->utf8().size()) : 0;
}

// The copies handed out are the library's to release; one that is never released shows up as a leak.
const char* JNICALL getStringUTFChars(JNIEnv* env, jstring text, jboolean* isCopy) {
    const JavaString* found = stringOf(env, text, "GetStringUTFChars");
    if (!found) return nullptr;
    if (isCopy) *isCopy = JNI_TRUE;
    // The extra byte is for the closing zero, which `c_str` supplies and the copy takes along.
    char* copy = new char[found->utf8().size() + 1];
    std::memcpy(copy, found->utf8().c_str(), found->utf8().size() + 1);
    return copy;
}

// Matches the `new char[]` of `getStringUTFChars`, so only pointers from there may come here. Null
// does nothing.
void JNICALL releaseStringUTFChars(JNIEnv*, jstring, const char* chars) {
    delete[] chars;
}

const jchar* JNICALL getStringChars(JNIEnv* env, jstring text, jboolean* isCopy) {
    const JavaString* found = stringOf(env, text, "GetStringChars");
    if (!found) return nullptr;
    if (isCopy) *isCopy = JNI_TRUE;
    // The converted text is local to this function, so the library needs a copy on the heap that
    // outlives the call.
    const std::u16string units = found->utf16();
    auto* copy = new jchar[units.size() + 1];
    std::copy(units.begin(), units.end(), copy);
    // Closes the text for callers that read up to a zero; GetStringLength does not count this
    // unit.
    copy[units.size()] = 0;
    return copy;
}

// The counterpart of `getStringChars`: the array form of delete goes with its `new jchar[]`.
void JNICALL releaseStringChars(JNIEnv*, jstring, const jchar* chars) {
    delete[] chars;
}

void JNICALL getStringRegion(JNIEnv* env, jstring text, jsize start, jsize length, jchar* out) {
    const JavaString* found = stringOf(env, text, "GetStringRegion");
    if (!found) return;
    const std::u16string units = found->utf16();
    // The negative cases are ruled out before the casts, and the sum is formed in size_t, where
    // two jsize values cannot overflow as they could in jsize. For a text of 5 units, start 3 with
    // length 2 fits and length 3 raises; start 5 with length 0 is still allowed.
    if (start < 0 || length < 0 || std::size_t(start) + std::size_t(length) > units.size()) {
        machineOf(env).raise("java/lang/RuntimeException", "StringIndexOutOfBoundsException");
        return;
    }
    // Writes exactly `length` units and no closing zero, unlike the UTF form.
    std::copy_n(units.begin() + start, length, out);
}

void JNICALL getStringUTFRegion(JNIEnv* env, jstring text, jsize start, jsize length, char* out) {
    const JavaString* found = stringOf(env, text, "GetStringUTFRegion");
    if (!found) return;
    // Counted in UTF-16 units, as Java does; the texts the library hands over this way are plain ASCII.
    const std::string& bytes = found->utf8();
    if (start < 0 || length < 0 || std::size_t(start) + std::size_t(length) > bytes.size()) {
        machineOf(env).raise("java/lang/RuntimeException", "StringIndexOutOfBoundsException");
        return;
    }
    std::memcpy(out, bytes.data() + start, std::size_t(length));
    // Because of this closing zero, `out` needs room for `length` + 1 bytes.
    out[length] = 0;
}

// --- arrays ---

jsize JNICALL getArrayLength(JNIEnv* env, jarray array) {
    JavaMachine& machine = machineOf(env);
    JavaObject* found = machine.heap().find(array);
    // Tries the three kinds of array in turn. A dynamic_cast of null gives null, so a dead handle
    // passes through all three and reaches the report as well.
    if (auto* ints = dynamic_cast<JavaIntArray*>(found)) return jsize(ints->elements().size());
    if (auto* floats = dynamic_cast<JavaFloatArray*>(found)) return jsize(floats->elements().size());
    if (auto* list = dynamic_cast<JavaObjectList*>(found)) return jsize(list->elements().size());
    machine.reportProblem("GetArrayLength on a handle that is no array");
    return 0;
}

// The element class is not recorded: the array holds objects of whatever class, and
// `setObjectArrayElement` does not check them either.
jobjectArray JNICALL newObjectArray(JNIEnv* env, jsize length, jclass elementClass, jobject initial) {
    JavaMachine& machine = machineOf(env);
    if (length < 0) {
        machine.raise("java/lang/RuntimeException", "NegativeArraySizeException");
        return nullptr;
    }
    auto array = std::make_unique<JavaObjectList>(machine.findClass("java/lang/Object"));
    array->elements().assign(std::size_t(length), initial);
    // Each slot has its own hold on the initial object, because `setObjectArrayElement` later
    // releases one hold per slot it overwrites. A length of 3 retains it three times; with a null
    // initial value the loop ends at once.
    for (jsize i = 0; initial && i < length; ++i) machine.heap().retain(initial);
    return reinterpret_cast<jobjectArray>(machine.heap().adopt(std::move(array))->handle());
}

// Two kinds of misuse are kept apart: a wrong handle is only reported, while an index out of range
// raises an exception, as it does in Java. Callers may use the index without another check when
// the result is not null.
JavaObjectList* objectArrayOf(JNIEnv* env, jobjectArray array, jsize index, const char* function) {
    JavaMachine& machine = machineOf(env);
    auto* found = machine.heap().findAs<JavaObjectList>(array);
    if (!found) {
        machine.reportProblem(std::string(function) + " on a handle that is no object array");
        return nullptr;
    }
    if (index < 0 || std::size_t(index) >= found->elements().size()) {
        machine.raise("java/lang/RuntimeException", "ArrayIndexOutOfBoundsException: " + std::to_string(index));
        return nullptr;
    }
    return found;
}

jobject JNICALL getObjectArrayElement(JNIEnv* env, jobjectArray array, jsize index) {
    JavaObjectList* found = objectArrayOf(env, array, index, "GetObjectArrayElement");
    if (!found) return nullptr;
    // A reference of the caller's own, so that deleting it does not take away the array's hold on
    // the element.
    return machineOf(env).heap().newLocalReference(found->elements()[std::size_t(index)]);
}

void JNICALL setObjectArrayElement(JNIEnv* env, jobjectArray array, jsize index, jobject value) {
    JavaObjectList* found = objectArrayOf(env, array, index, "SetObjectArrayElement");
    if (!found) return;
    Heap& heap = machineOf(env).heap();
    jobject& slot = found->elements()[std::size_t(index)];
    // Retain goes before release: if `value` already sits in this slot and the slot has the last
    // hold on it, releasing first would end the object that is about to be stored. Null on either
    // side is skipped.
    if (value) heap.retain(value);
    if (slot) heap.release(slot);
    slot = value;
}

template <class Element, class Handle>
Handle newPrimitiveArray(JNIEnv* env, jsize length) {
    JavaMachine& machine = machineOf(env);
    // Tested before the array is made, since a negative length cannot become a size.
    if (length < 0) {
        machine.raise("java/lang/RuntimeException", "NegativeArraySizeException");
        return nullptr;
    }
    auto array = std::make_unique<JavaPrimitiveArray<Element>>(machine.findClass("java/lang/Object"), length);
    return reinterpret_cast<Handle>(machine.heap().adopt(std::move(array))->handle());
}

// The lookup goes by element type, so an int array handed to a function for float arrays is
// reported and answered with null.
template <class Element, class Handle>
JavaPrimitiveArray<Element>* primitiveArrayOf(JNIEnv* env, Handle array, const char* function) {
    JavaMachine& machine = machineOf(env);
    auto* found = machine.heap().findAs<JavaPrimitiveArray<Element>>(array);
    if (!found) machine.reportProblem(std::string(function) + " on a handle that is no array of that type");
    return found;
}

template <class Element, class Handle>
void getArrayRegion(JNIEnv* env, Handle array, jsize start, jsize length, Element* out) {
    auto* found = primitiveArrayOf<Element>(env, array, "Get<Type>ArrayRegion");
    if (!found) return;
    // The whole range is checked before anything is copied, so `out` is either filled completely
    // or left untouched. With 4 elements, start 2 and length 2 fits, and length 3 raises.
    if (start < 0 || length < 0 || std::size_t(start) + std::size_t(length) > found->elements().size()) {
        machineOf(env).raise("java/lang/RuntimeException", "ArrayIndexOutOfBoundsException");
        return;
    }
    std::copy_n(found->elements().begin() + start, length, out);
}

template <class Element, class Handle>
void setArrayRegion(JNIEnv* env, Handle array, jsize start, jsize length, const Element* in) {
    auto* found = primitiveArrayOf<Element>(env, array, "Set<Type>ArrayRegion");
    if (!found) return;
    // The same rule as for reading: a range that does not fit raises and leaves the array
    // unchanged.
    if (start < 0 || length < 0 || std::size_t(start) + std::size_t(length) > found->elements().size()) {
        machineOf(env).raise("java/lang/RuntimeException", "ArrayIndexOutOfBoundsException");
        return;
    }
    std::copy_n(in, length, found->elements().begin() + start);
}

// Elements are handed out in place: the array does not move while the library holds them.
template <class Element, class Handle>
Element* getArrayElements(JNIEnv* env, Handle array, jboolean* isCopy) {
    auto* found = primitiveArrayOf<Element>(env, array, "Get<Type>ArrayElements");
    if (!found) return nullptr;
    // Tells the library that it got the array itself and not a copy, so its writes take effect at
    // once.
    if (isCopy) *isCopy = JNI_FALSE;
    return found->elements().data();
}

// Has nothing to copy back or to free, as `getArrayElements` gave out the array's own memory. The
// mode is ignored for the same reason: JNI_ABORT does not undo writes here.
template <class Element, class Handle>
void releaseArrayElements(JNIEnv*, Handle, Element*, jint) {}

// --- the invocation interface ---

jint JNICALL destroyJavaVM(JavaVM*) {
    // Refused: the library cannot shut down the machine through this interface.
    return JNI_ERR;
}

// Goes through `env()`, while `getEnv` uses `attachedEnv()`, which can answer null. The attach
// arguments in the last parameter are ignored.
jint JNICALL attachCurrentThread(JavaVM* vm, void** env, void*) {
    *env = JavaMachine::of(vm).env();
    return JNI_OK;
}

jint JNICALL detachCurrentThread(JavaVM* vm) {
    JavaMachine::of(vm).detachCurrentThread();
    return JNI_OK;
}

jint JNICALL getEnv(JavaVM* vm, void** env, jint version) {
    // A version above the one on offer is turned down before the thread is looked at, and `env` is
    // set to null so that the library holds no stale pointer.
    if (version > kVersion) {
        *env = nullptr;
        return JNI_EVERSION;
    }
    *env = JavaMachine::of(vm).attachedEnv();
    // A null environment becomes JNI_EDETACHED, the answer by which a library knows that it has to
    // attach the thread first.
    return *env ? JNI_OK : JNI_EDETACHED;
}

jint JNICALL getJavaVM(JNIEnv* env, JavaVM** vm) {
    *vm = machineOf(env).vm();
    return JNI_OK;
}

// Fills the whole table with aborting fillers and then puts the provided functions over them. The
// order matters: a slot not assigned below ends with a message naming its function, instead of a
// jump through an unset pointer.
JNINativeInterface_ makeNativeInterface() {
    JNINativeInterface_ t;
    const auto fillers = unsupportedSlots(std::make_index_sequence<kSlotCount>{});
    // Makes sure at compile time that the fillers cover the struct completely and do not run past
    // it.
    static_assert(sizeof(t) == sizeof(fillers));
    // The slots have many different function pointer types, so the addresses are copied as bytes
    // instead of being assigned one by one.
    std::memcpy(static_cast<void*>(&t), fillers.data(), sizeof(t));
    // These slots are no functions, so they get null in place of their fillers.
    t.reserved0 = t.reserved1 = t.reserved2 = t.reserved3 = nullptr;

    t.GetVersion = getVersion;
    t.FindClass = findClass;
    t.GetSuperclass = getSuperclass;
    t.IsAssignableFrom = isAssignableFrom;
    t.Throw = throwObject;
    t.ThrowNew = throwNew;
    t.ExceptionOccurred = exceptionOccurred;
    t.ExceptionDescribe = exceptionDescribe;
    t.ExceptionClear = exceptionClear;
    t.ExceptionCheck = exceptionCheck;
    t.FatalError = fatalError;
    t.PushLocalFrame = pushLocalFrame;
    t.PopLocalFrame = popLocalFrame;
    t.NewGlobalRef = newGlobalRef;
    t.DeleteGlobalRef = deleteGlobalRef;
    t.DeleteLocalRef = deleteLocalRef;
    t.IsSameObject = isSameObject;
    t.NewLocalRef = newLocalRef;
    t.EnsureLocalCapacity = ensureLocalCapacity;
    t.GetObjectRefType = getObjectRefType;
    t.AllocObject = allocObject;
    t.NewObject = newObject;
    t.NewObjectV = newObjectV;
    t.NewObjectA = newObjectA;
    t.GetObjectClass = getObjectClass;
    t.IsInstanceOf = isInstanceOf;
    t.GetMethodID = getMethodID;
    t.GetStaticMethodID = getStaticMethodID;
    t.GetFieldID = getFieldID;
    t.GetStaticFieldID = getFieldID;
    t.GetJavaVM = getJavaVM;

// Sets the nine call slots of one result type by pasting its name into theirs: GLIMORA_CALLS(Int,
// jint) assigns `callMethod<jint>` to `CallIntMethod` and so on. The ten uses below cover 90
// slots.
#define GLIMORA_CALLS(Type, type)                                  \
    t.Call##Type##Method = callMethod<type>;                       \
    t.Call##Type##MethodV = callMethodV<type>;                     \
    t.Call##Type##MethodA = callMethodA<type>;                     \
    t.CallNonvirtual##Type##Method = callNonvirtualMethod<type>;   \
    t.CallNonvirtual##Type##MethodV = callNonvirtualMethodV<type>; \
    t.CallNonvirtual##Type##MethodA = callNonvirtualMethodA<type>; \
    t.CallStatic##Type##Method = callStaticMethod<type>;           \
    t.CallStatic##Type##MethodV = callStaticMethodV<type>;         \
    t.CallStatic##Type##MethodA = callStaticMethodA<type>;
    GLIMORA_CALLS(Object, jobject)
    GLIMORA_CALLS(Boolean, jboolean)
    GLIMORA_CALLS(Byte, jbyte)
    GLIMORA_CALLS(Char, jchar)
    GLIMORA_CALLS(Short, jshort)
    GLIMORA_CALLS(Int, jint)
    GLIMORA_CALLS(Long, jlong)
    GLIMORA_CALLS(Float, jfloat)
    GLIMORA_CALLS(Double, jdouble)
    GLIMORA_CALLS(Void, void)
#undef GLIMORA_CALLS

    t.NewString = newString;
    t.GetStringLength = getStringLength;
    t.GetStringChars = getStringChars;
    t.ReleaseStringChars = releaseStringChars;
    t.NewStringUTF = newStringUTF;
    t.GetStringUTFLength = getStringUTFLength;
    t.GetStringUTFChars = getStringUTFChars;
    t.ReleaseStringUTFChars = releaseStringUTFChars;
    t.GetStringRegion = getStringRegion;
    t.GetStringUTFRegion = getStringUTFRegion;

    t.GetArrayLength = getArrayLength;
    t.NewObjectArray = newObjectArray;
    t.GetObjectArrayElement = getObjectArrayElement;
    t.SetObjectArrayElement = setObjectArrayElement;
    // Arrays of int and float are the only primitive ones provided; the functions for the other
    // element types keep their fillers.
    t.NewIntArray = newPrimitiveArray<jint, jintArray>;
    t.NewFloatArray = newPrimitiveArray<jfloat, jfloatArray>;
    t.GetIntArrayRegion = getArrayRegion<jint, jintArray>;
    t.SetIntArrayRegion = setArrayRegion<jint, jintArray>;
    t.GetFloatArrayRegion = getArrayRegion<jfloat, jfloatArray>;
    t.SetFloatArrayRegion = setArrayRegion<jfloat, jfloatArray>;
    t.GetIntArrayElements = getArrayElements<jint, jintArray>;
    t.ReleaseIntArrayElements = releaseArrayElements<jint, jintArray>;
    t.GetFloatArrayElements = getArrayElements<jfloat, jfloatArray>;
    t.ReleaseFloatArrayElements = releaseArrayElements<jfloat, jfloatArray>;
    return t;
}

}  // namespace

// The table is built on the first call. C++ guarantees that a local static is initialised once
// even when threads arrive together, and the reference stays valid afterwards.
const JNINativeInterface_& nativeInterface() {
    static const JNINativeInterface_ table = makeNativeInterface();
    return table;
}

const JNIInvokeInterface_& invokeInterface() {
    static const JNIInvokeInterface_ table = [] {
        // The braces set the reserved slots to null. No fillers are needed, as the five functions
        // assigned below are all that this interface has.
        JNIInvokeInterface_ t{};
        t.DestroyJavaVM = destroyJavaVM;
        t.AttachCurrentThread = attachCurrentThread;
        t.DetachCurrentThread = detachCurrentThread;
        t.GetEnv = getEnv;
        // Daemon threads are treated like all others.
        t.AttachCurrentThreadAsDaemon = attachCurrentThread;
        return t;
    }();
    return table;
}

// The index is a slot number, so the names have to stand in the order of the table, reserved slots
// included. An index past the list gets a general text, which lets `unsupported` still report a
// slot from a longer table.
std::string_view environmentFunctionName(std::size_t index) {
    if (index < std::size(kEnvironmentFunctionNames)) return kEnvironmentFunctionNames[index];
    return "a JNI function newer than the host knows";
}

}  // namespace host::jni
