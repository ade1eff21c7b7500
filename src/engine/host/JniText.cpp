/*
 * Moves text between C++ and Java as byte arrays and lets Java's `String` do the encoding and
 * decoding. Local references made on the way are released on return, except the string that
 * `toJava` hands out.
 */
#include "engine/host/JniText.h"

#ifdef PELMORANK_HAS_JNI

#include "engine/host/JniLocal.h"

namespace engine::jni {
namespace {

constexpr const char* kCharset = "UTF-8";

}  // namespace

jstring toJava(JNIEnv* env, std::string_view text) {
    const auto size = static_cast<jsize>(text.size());
    const Local<jbyteArray> bytes(env, env->NewByteArray(size));
    if (!bytes) return nullptr;
    const Local<jstring> charset(env, env->NewStringUTF(kCharset));
    if (!charset) return nullptr;
    env->SetByteArrayRegion(bytes.get(), 0, size, reinterpret_cast<const jbyte*>(text.data()));

    // The charset name is itself a `String`, so its class serves to find the constructor without a
    // lookup by name.
    const Local<jclass> type(env, env->GetObjectClass(charset.get()));
    const jmethodID decode = env->GetMethodID(type.get(), "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env->NewObject(type.get(), decode, bytes.get(), charset.get()));
}

std::string fromJava(JNIEnv* env, jstring text) {
    const Local<jstring> charset(env, env->NewStringUTF(kCharset));
    if (!charset) return "";
    const Local<jclass> type(env, env->GetObjectClass(text));
    const jmethodID encode = env->GetMethodID(type.get(), "getBytes", "(Ljava/lang/String;)[B");
    const Local<jbyteArray> bytes(env, env->CallObjectMethod(text, encode, charset.get()));
    // After a throw `bytes` is null, and its length must not be asked for.
    if (env->ExceptionCheck()) return "";

    const jsize size = env->GetArrayLength(bytes.get());
    // Counts bytes, not characters: an é takes two.
    std::string copy(static_cast<size_t>(size), '\0');
    env->GetByteArrayRegion(bytes.get(), 0, size, reinterpret_cast<jbyte*>(copy.data()));
    return copy;
}

}  // namespace engine::jni

#endif
