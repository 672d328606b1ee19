// The objects that the host's Java stand-in hands to the library: strings, arrays, lists, throwables, classes and
// plain instances. A JNI handle (jobject, jstring, ...) is the address of one of these objects, and is only ever
// turned back into one through the heap, which knows every live object and so rejects stale or foreign handles.
#pragma once

#include <jni.h>

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "jni/Signature.h"

namespace host::jni {

class JavaClass;

// A small number per thread, stable while the thread lives.
std::uint64_t currentThreadKey();

class JavaObject {
public:
    explicit JavaObject(const JavaClass* javaClass) : m_class(javaClass) {}
    virtual ~JavaObject() = default;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    const JavaClass* javaClass() const { return m_class; }
    // Only for java.lang.Object and java.lang.Class, which exist before the class of classes does.
    void setJavaClass(const JavaClass* javaClass) { m_class = javaClass; }

    // The handle that stands for this object.
    jobject handle() { return reinterpret_cast<jobject>(this); }

private:
    friend class Heap;
    const JavaClass* m_class;
    unsigned m_references = 0;  // local and global references; guarded by the heap's lock
    bool m_pinned = false;      // classes and the activity live as long as the machine
};

// Texts are kept as UTF-8, which the library reads and writes.
class JavaString : public JavaObject {
public:
    JavaString(const JavaClass* javaClass, std::string utf8) : JavaObject(javaClass), m_utf8(std::move(utf8)) {}
    const std::string& utf8() const { return m_utf8; }
    // Length in UTF-16 code units, as Java counts.
    jsize utf16Length() const;
    std::u16string utf16() const;

private:
    std::string m_utf8;
};

// Arrays of a primitive type; `Element` is jint, jfloat, ...
template <class Element>
class JavaPrimitiveArray : public JavaObject {
public:
    JavaPrimitiveArray(const JavaClass* javaClass, jsize length) : JavaObject(javaClass), m_elements(length) {}
    std::vector<Element>& elements() { return m_elements; }

private:
    std::vector<Element> m_elements;
};

using JavaIntArray = JavaPrimitiveArray<jint>;
using JavaFloatArray = JavaPrimitiveArray<jfloat>;

// An object array or a java.util.List: elements are handles that the container holds a reference to.
class JavaObjectList : public JavaObject {
public:
    using JavaObject::JavaObject;
    std::vector<jobject>& elements() { return m_elements; }

private:
    std::vector<jobject> m_elements;
};

class JavaThrowable : public JavaObject {
public:
    JavaThrowable(const JavaClass* javaClass, std::string message)
        : JavaObject(javaClass), m_message(std::move(message)) {}
    const std::string& message() const { return m_message; }

private:
    std::string m_message;
};

// An instance of a class of the stand-in, with whatever state its methods keep.
class JavaInstance : public JavaObject {
public:
    using JavaObject::JavaObject;
    std::any& state() { return m_state; }

private:
    std::any m_state;
};

class Heap;

// What a method's handler gets: the environment of the calling thread, the receiver (the class for static
// methods) and the arguments, converted by the method's signature.
struct MethodCall {
    JNIEnv* env;
    Heap& heap;
    jobject self;
    const std::vector<jvalue>& arguments;

    jint intArgument(std::size_t index) const { return arguments.at(index).i; }
    bool boolArgument(std::size_t index) const { return arguments.at(index).z != JNI_FALSE; }
    // The text of a string argument; "" for null.
    std::string stringArgument(std::size_t index) const;
    bool isNullArgument(std::size_t index) const { return arguments.at(index).l == nullptr; }
};

using MethodHandler = std::function<jvalue(MethodCall&)>;

struct JavaMethod {
    const JavaClass* owner;
    std::string name;
    std::string signature;
    Signature parsed;
    bool isStatic;
    MethodHandler handler;
};

// A class of the stand-in: its name ("java/lang/String") and methods by name and exact JNI signature.
class JavaClass : public JavaObject {
public:
    JavaClass(const JavaClass* classClass, std::string name, const JavaClass* superclass)
        : JavaObject(classClass), m_name(std::move(name)), m_superclass(superclass) {}

    const std::string& name() const { return m_name; }
    const JavaClass* superclass() const { return m_superclass; }
    bool isSubclassOf(const JavaClass* other) const;

    // Throws std::invalid_argument for a malformed signature or a method defined twice.
    JavaMethod& addMethod(const std::string& name, const std::string& signature, MethodHandler handler);
    JavaMethod& addStaticMethod(const std::string& name, const std::string& signature, MethodHandler handler);

    // This class's or a superclass's method with exactly this name, signature and kind; null when there is none.
    const JavaMethod* findMethod(const std::string& name, const std::string& signature, bool isStatic) const;

private:
    JavaMethod& add(const std::string& name, const std::string& signature, bool isStatic, MethodHandler handler);

    std::string m_name;
    const JavaClass* m_superclass;
    std::map<std::pair<std::string, std::string>, std::unique_ptr<JavaMethod>> m_methods;
};

// Every live object, with its references. Local references belong to a frame of the calling thread: the host
// opens one around each call into the library, and everything created in it that the library did not delete is
// released when it closes. Global references last until deleted.
class Heap {
public:
    Heap() = default;
    ~Heap();
    Heap(const Heap&) = delete;
    Heap& operator=(const Heap&) = delete;

    // Takes the object with one local reference in the current frame of the calling thread.
    template <class T>
    T* adopt(std::unique_ptr<T> object) {
        T* raw = object.get();
        adoptObject(std::move(object));
        return raw;
    }
    // Keeps the object for the machine's lifetime; references to it are not counted.
    template <class T>
    T* adoptPinned(std::unique_ptr<T> object) {
        T* raw = object.get();
        adoptPinnedObject(std::move(object));
        return raw;
    }

    // The object a handle stands for, or null for null, stale and foreign handles.
    JavaObject* find(jobject handle) const;
    template <class T>
    T* findAs(jobject handle) const {
        return dynamic_cast<T*>(find(handle));
    }

    jobject newLocalReference(jobject handle);
    void deleteLocalReference(jobject handle);
    jobject newGlobalReference(jobject handle);
    void deleteGlobalReference(jobject handle);
    // A reference held by a container (an array or a list element).
    void retain(jobject handle);
    void release(jobject handle);

    // Local frames of the calling thread.
    void pushLocalFrame();
    void popLocalFrame();

    std::size_t liveObjects() const;

private:
    void adoptObject(std::unique_ptr<JavaObject> object);
    void adoptPinnedObject(std::unique_ptr<JavaObject> object);
    void releaseLocked(JavaObject* object, std::vector<std::unique_ptr<JavaObject>>& dead);
    std::vector<jobject>& currentFrameLocked();

    mutable std::recursive_mutex m_mutex;
    std::unordered_map<const JavaObject*, std::unique_ptr<JavaObject>> m_objects;
    // Each thread's stack of local frames; the bottom frame lasts while the thread is attached.
    std::unordered_map<std::uint64_t, std::vector<std::vector<jobject>>> m_frames;
};

}  // namespace host::jni
