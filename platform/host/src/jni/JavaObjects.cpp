#include "jni/JavaObjects.h"

#include <atomic>
#include <stdexcept>

namespace host::jni {

std::uint64_t currentThreadKey() {
    // Keys count up from 1 and are not handed out again, so a later thread does not inherit the
    // frames of an ended one.
    static std::atomic<std::uint64_t> next{1};
    thread_local const std::uint64_t key = next++;
    return key;
}

jsize JavaString::utf16Length() const {
    return jsize(utf16().size());
}

std::u16string JavaString::utf16() const {
    std::u16string out;
    const auto* bytes = reinterpret_cast<const unsigned char*>(m_utf8.data());
    const std::size_t size = m_utf8.size();
    for (std::size_t i = 0; i < size;) {
        const unsigned char lead = bytes[i];
        // A bad lead byte or a sequence cut off by the end of the text keeps these defaults: one
        // U+FFFD, and decoding goes on at the next byte.
        char32_t code = 0xFFFD;
        std::size_t length = 1;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead >> 5) == 0x6 && i + 1 < size) {
            code = char32_t(lead & 0x1F) << 6 | (bytes[i + 1] & 0x3F);
            length = 2;
        } else if ((lead >> 4) == 0xE && i + 2 < size) {
            code = char32_t(lead & 0x0F) << 12 | char32_t(bytes[i + 1] & 0x3F) << 6 | (bytes[i + 2] & 0x3F);
            length = 3;
        } else if ((lead >> 3) == 0x1E && i + 3 < size) {
            code = char32_t(lead & 0x07) << 18 | char32_t(bytes[i + 1] & 0x3F) << 12 |
                   char32_t(bytes[i + 2] & 0x3F) << 6 | (bytes[i + 3] & 0x3F);
            length = 4;
        }
        // Beyond 16 bits a character takes two units: 0x1F600 less 0x10000 is 0xF600, whose upper
        // ten bits 0x3D give 0xD83D and lower ten bits 0x200 give 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(char16_t(0xD800 + (code >> 10)));
            out.push_back(char16_t(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(char16_t(code));
        }
        i += length;
    }
    return out;
}

std::string MethodCall::stringArgument(std::size_t index) const {
    // A handle to something other than a live string also gives "", while an index past the
    // arguments throws std::out_of_range.
    const auto* text = heap.findAs<JavaString>(arguments.at(index).l);
    return text ? text->utf8() : std::string{};
}

bool JavaClass::isSubclassOf(const JavaClass* other) const {
    // The walk starts at this class, so a class counts as its own subclass; a null other gives
    // false.
    for (const JavaClass* c = this; c; c = c->m_superclass) {
        if (c == other) return true;
    }
    return false;
}

JavaMethod& JavaClass::addMethod(const std::string& name, const std::string& signature, MethodHandler handler) {
    return add(name, signature, false, std::move(handler));
}

JavaMethod& JavaClass::addStaticMethod(const std::string& name, const std::string& signature, MethodHandler handler) {
    return add(name, signature, true, std::move(handler));
}

JavaMethod& JavaClass::add(const std::string& name, const std::string& signature, bool isStatic,
                           MethodHandler handler) {
    auto parsed = parseSignature(signature);
    if (!parsed) throw std::invalid_argument("malformed JNI signature " + signature + " of " + m_name + "." + name);
    auto method = std::make_unique<JavaMethod>(
        JavaMethod{this, name, signature, std::move(*parsed), isStatic, std::move(handler)});
    // The key leaves out the kind, so a static and an instance method cannot share both name and
    // signature. The map holds pointers, so the returned reference stays good when more methods
    // are added.
    auto [place, added] = m_methods.emplace(std::pair{name, signature}, std::move(method));
    if (!added) throw std::invalid_argument("method defined twice: " + m_name + "." + name + signature);
    return *place->second;
}

const JavaMethod* JavaClass::findMethod(const std::string& name, const std::string& signature, bool isStatic) const {
    for (const JavaClass* c = this; c; c = c->m_superclass) {
        const auto found = c->m_methods.find({name, signature});
        // For an instance lookup, a static method of the same name and signature is passed over
        // and the search goes on in the superclass.
        if (found != c->m_methods.end() && found->second->isStatic == isStatic) return found->second.get();
        if (isStatic) break;  // static methods are looked up on the named class only
    }
    return nullptr;
}

Heap::~Heap() {
    // Containers refer to one another; drop everything at once without counting.
    std::lock_guard lock(m_mutex);
    m_objects.clear();
}

void Heap::adoptObject(std::unique_ptr<JavaObject> object) {
    std::lock_guard lock(m_mutex);
    JavaObject* raw = object.get();
    // This one count belongs to the frame entry added below; closing the frame gives it back.
    raw->m_references = 1;
    m_objects.emplace(raw, std::move(object));
    currentFrameLocked().push_back(raw->handle());
}

void Heap::adoptPinnedObject(std::unique_ptr<JavaObject> object) {
    std::lock_guard lock(m_mutex);
    JavaObject* raw = object.get();
    raw->m_pinned = true;
    m_objects.emplace(raw, std::move(object));
}

JavaObject* Heap::find(jobject handle) const {
    if (!handle) return nullptr;
    std::lock_guard lock(m_mutex);
    const auto found = m_objects.find(reinterpret_cast<const JavaObject*>(handle));
    return found == m_objects.end() ? nullptr : found->second.get();
}

std::vector<jobject>& Heap::currentFrameLocked() {
    // The lock must be held. A thread without frames gets its bottom one here, so a reference made
    // outside a pushed frame still has a place.
    auto& frames = m_frames[currentThreadKey()];
    if (frames.empty()) frames.emplace_back();
    return frames.back();
}

jobject Heap::newLocalReference(jobject handle) {
    std::lock_guard lock(m_mutex);
    if (!handle) return nullptr;
    const auto found = m_objects.find(reinterpret_cast<const JavaObject*>(handle));
    if (found == m_objects.end()) return nullptr;
    if (!found->second->m_pinned) {
        ++found->second->m_references;
        currentFrameLocked().push_back(handle);
    }
    return handle;
}

// Does nothing when the calling thread's frames do not hold the handle, so a thread cannot drop
// another's local reference.
void Heap::deleteLocalReference(jobject handle) {
    std::vector<std::unique_ptr<JavaObject>> dead;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_objects.find(reinterpret_cast<const JavaObject*>(handle));
        if (found == m_objects.end() || found->second->m_pinned) return;
        // The reference may have been made in an outer frame of this thread.
        auto& frames = m_frames[currentThreadKey()];
        for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
            for (auto entry = frame->rbegin(); entry != frame->rend(); ++entry) {
                if (*entry == handle) {
                    // A reverse iterator's base() lies one past its element, so the next one's
                    // base() is the element itself. Only this newest entry goes; other references
                    // to the object stay.
                    frame->erase(std::next(entry).base());
                    releaseLocked(found->second.get(), dead);
                    return;
                }
            }
        }
    }
}

jobject Heap::newGlobalReference(jobject handle) {
    std::lock_guard lock(m_mutex);
    const auto found = m_objects.find(reinterpret_cast<const JavaObject*>(handle));
    if (found == m_objects.end()) return nullptr;
    if (!found->second->m_pinned) ++found->second->m_references;
    return handle;
}

void Heap::deleteGlobalReference(jobject handle) {
    release(handle);
}

void Heap::retain(jobject handle) {
    std::lock_guard lock(m_mutex);
    const auto found = m_objects.find(reinterpret_cast<const JavaObject*>(handle));
    if (found != m_objects.end() && !found->second->m_pinned) ++found->second->m_references;
}

void Heap::release(jobject handle) {
    std::vector<std::unique_ptr<JavaObject>> dead;
    std::lock_guard lock(m_mutex);
    const auto found = m_objects.find(reinterpret_cast<const JavaObject*>(handle));
    if (found == m_objects.end() || found->second->m_pinned) return;
    releaseLocked(found->second.get(), dead);
}

void Heap::releaseLocked(JavaObject* object, std::vector<std::unique_ptr<JavaObject>>& dead) {
    if (object->m_pinned || object->m_references == 0) return;
    if (--object->m_references > 0) return;
    // The object leaves the table before its elements are visited, so a list that holds itself is
    // not found again. Each occurrence of an element gives back one reference, so an element
    // listed twice must have been retained twice.
    auto node = m_objects.extract(object);
    auto owned = std::move(node.mapped());
    if (auto* list = dynamic_cast<JavaObjectList*>(owned.get())) {
        for (jobject element : list->elements()) {
            const auto found = m_objects.find(reinterpret_cast<const JavaObject*>(element));
            if (found != m_objects.end()) releaseLocked(found->second.get(), dead);
        }
    }
    dead.push_back(std::move(owned));
}

void Heap::pushLocalFrame() {
    std::lock_guard lock(m_mutex);
    auto& frames = m_frames[currentThreadKey()];
    // The bottom frame is made first, so that the matching pop does not take away the thread's
    // last frame.
    if (frames.empty()) frames.emplace_back();
    frames.emplace_back();
}

void Heap::popLocalFrame() {
    std::vector<std::unique_ptr<JavaObject>> dead;
    std::lock_guard lock(m_mutex);
    auto& frames = m_frames[currentThreadKey()];
    if (frames.empty()) return;
    std::vector<jobject> frame = std::move(frames.back());
    frames.pop_back();
    // Popping the bottom frame drops the thread's entry; frames refers to nothing after this.
    if (frames.empty()) m_frames.erase(currentThreadKey());
    for (jobject handle : frame) {
        const auto found = m_objects.find(reinterpret_cast<const JavaObject*>(handle));
        if (found != m_objects.end()) releaseLocked(found->second.get(), dead);
    }
}

std::size_t Heap::liveObjects() const {
    std::lock_guard lock(m_mutex);
    return m_objects.size();
}

}  // namespace host::jni
