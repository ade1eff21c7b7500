#pragma once

#ifdef PELMORANK_HAS_JNI

#include <string>
#include <string_view>

#include <jni.h>

/// Texts cross as standard UTF-8. JNI's own string functions speak a variant of it, which garbles
/// emoji and lets a stray byte stop a checking VM.
namespace engine::jni {

/// A new local reference; null, with an exception pending, when the VM is out of memory.
jstring toJava(JNIEnv* env, std::string_view text);

/// `text` must not be null. Empty, with an exception pending, when the VM is out of memory.
std::string fromJava(JNIEnv* env, jstring text);

}  // namespace engine::jni

#endif
