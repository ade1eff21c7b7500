#pragma once

#ifdef PELMORANK_HAS_JNI

#include <jni.h>

namespace engine::jni {

/// Owns a local reference. The frame loop never returns to Java, so nothing else would free it.
template <typename T>
class Local {
public:
    Local(JNIEnv* env, jobject object) : env_(env), object_(static_cast<T>(object)) {}
    ~Local() {
        if (object_) env_->DeleteLocalRef(object_);
    }
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;

    T get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    JNIEnv* env_;
    T object_;
};

}  // namespace engine::jni

#endif
