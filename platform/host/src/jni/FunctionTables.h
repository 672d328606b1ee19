// The function tables behind every JNIEnv and the JavaVM of the host's Java machine.
#pragma once

#include <jni.h>

#include <string_view>

namespace host::jni {

const JNINativeInterface_& nativeInterface();
const JNIInvokeInterface_& invokeInterface();

// The name of the environment function in slot `index` ("FindClass"), or "" past the known names.
std::string_view environmentFunctionName(std::size_t index);

}  // namespace host::jni
