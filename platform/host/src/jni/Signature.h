// JNI method signatures such as "(Ljava/lang/String;I)Z", reduced to what a call needs: the kind of each
// parameter and of the result.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace host::jni {

// One letter a type, as in a signature: Z B C S I J F D, V for void results, and L for every reference type
// (objects and arrays alike).
using TypeCode = char;

struct Signature {
    std::vector<TypeCode> parameters;
    TypeCode result = 'V';
};

// Nullopt for anything that is not a well-formed method signature.
std::optional<Signature> parseSignature(std::string_view text);

}  // namespace host::jni
