/*
 * Finds a JNI environment for the calling thread, looks up a static Java method by class path and
 * signature, calls it, and turns failures into return values. `JNI_OnLoad` stores the VM that
 * later calls start from; until then, and in builds without JNI, both calls find nothing. Pending
 * exceptions are cleared before control goes back to the caller, since few JNI functions may be
 * called while one is pending.
 */
#include "engine/host/Jni.h"

#ifdef PELMORANK_HAS_JNI

#include <atomic>

#include "engine/base/Log.h"
#include "engine/host/JniLocal.h"
#include "engine/host/JniText.h"

namespace engine::jni {
namespace {

constexpr jint kVersion = JNI_VERSION_1_6;

// Atomic because the thread that loads the library writes it and any other may read it.
std::atomic<JavaVM*> hostVm = nullptr;

/// Makes a thread of our own known to the VM. The VM cannot end while it is, so it lets go when the
/// thread ends.
class Attachment {
public:
    explicit Attachment(JavaVM* vm) : vm_(vm) {
        // A null `env_` keeps the destructor from detaching a thread that was never attached here.
        if (vm_->AttachCurrentThread(&env_, nullptr) != JNI_OK) env_ = nullptr;
    }
    ~Attachment() {
        if (env_) vm_->DetachCurrentThread();
    }
    // A copy would detach the same thread a second time.
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    JNIEnv* env() const { return static_cast<JNIEnv*>(env_); }

private:
    JavaVM* vm_;
    void* env_ = nullptr;
};

/// Null when no VM hosts the library.
JNIEnv* currentEnv() {
    JavaVM* vm = hostVm;
    if (!vm) return nullptr;
    void* env = nullptr;
    // Threads started by Java, and those attached already, end here, so they are not detached by
    // us.
    if (vm->GetEnv(&env, kVersion) == JNI_OK) return static_cast<JNIEnv*>(env);
    // Built on a thread's first call that finds it unattached, and destroyed when that thread
    // ends. If attaching failed, it is not tried again on this thread.
    thread_local const Attachment attachment(vm);
    return attachment.env();
}

// Calls into Java, so no exception may be pending on entry. The text is empty when `toString`
// itself throws or answers null.
std::string describe(JNIEnv* env, jthrowable exception) {
    const Local<jclass> type(env, env->GetObjectClass(exception));
    const jmethodID toString = env->GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
    const Local<jstring> text(env, env->CallObjectMethod(exception, toString));
    std::string description = !env->ExceptionCheck() && text ? fromJava(env, text.get()) : "";
    // Drops an exception thrown by `toString` or by the copying, so that describing one failure
    // leaves no other behind.
    env->ExceptionClear();
    return description;
}

/// Logs and clears the pending exception. False when there is none.
bool caughtException(JNIEnv* env, const std::string& method) {
    if (!env->ExceptionCheck()) return false;
    const Local<jthrowable> exception(env, env->ExceptionOccurred());
    // Comes after the reference is taken, as the VM then forgets the exception, and before
    // `describe`, which calls Java again.
    env->ExceptionClear();
    log("Java method %s threw %s", method.c_str(), describe(env, exception.get()).c_str());
    return true;
}

/// Null when the class or the method is missing, which the VM reports by an exception.
jmethodID findStatic(JNIEnv* env, jclass type, const std::string& method, const char* signature) {
    const jmethodID id = type ? env->GetStaticMethodID(type, method.c_str(), signature) : nullptr;
    // Also clears the error of a failed `FindClass`, which arrives here as a null `type`.
    if (!id) env->ExceptionClear();
    return id;
}

}  // namespace

Outcome callStaticVoid(const std::string& classPath, const std::string& method) {
    JNIEnv* env = currentEnv();
    if (!env) return Outcome::notFound;
    const Local<jclass> type(env, env->FindClass(classPath.c_str()));
    const jmethodID id = findStatic(env, type.get(), method, "()V");
    if (!id) return Outcome::notFound;

    env->CallStaticVoidMethod(type.get(), id);
    return caughtException(env, method) ? Outcome::threw : Outcome::returned;
}

std::optional<std::string> callStaticText(const std::string& classPath, const std::string& method,
                                          int code, const std::string& text) {
    JNIEnv* env = currentEnv();
    if (!env) return std::nullopt;
    const Local<jclass> type(env, env->FindClass(classPath.c_str()));
    const jmethodID id =
        findStatic(env, type.get(), method, "(ILjava/lang/String;)Ljava/lang/String;");
    if (!id) return std::nullopt;

    const Local<jstring> argument(env, toJava(env, text));
    // A failed conversion leaves an exception pending, and Java must not be called in that state.
    if (caughtException(env, method)) return std::nullopt;
    const Local<jstring> answer(
        env, env->CallStaticObjectMethod(type.get(), id, jint{code}, argument.get()));
    // The exception is checked first, so that a throw is logged and cleared although the answer is
    // null as well.
    if (caughtException(env, method) || !answer) return std::nullopt;
    std::string copy = fromJava(env, answer.get());
    // `fromJava` gives an empty text both for an empty answer and for a failure; only the pending
    // exception tells them apart.
    if (caughtException(env, method)) return std::nullopt;
    return copy;
}

}  // namespace engine::jni

/// A VM calls this when it loads the library.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::jni::hostVm = vm;
    // Tells the VM which JNI version the library needs, the same one that `currentEnv` asks for.
    return engine::jni::kVersion;
}

#else

namespace engine::jni {

Outcome callStaticVoid(const std::string&, const std::string&) {
    return Outcome::notFound;
}

std::optional<std::string> callStaticText(const std::string&, const std::string&, int,
                                          const std::string&) {
    return std::nullopt;
}

}  // namespace engine::jni

#endif
