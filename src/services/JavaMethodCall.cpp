/*
 * Passes a static Java call to the engine's JNI layer and logs whether the method was not found or
 * returned; any other outcome adds no line here.
 */
#include "services/JavaMethodCall.h"

#include "engine/base/Log.h"
#include "engine/host/Jni.h"

void JavaMethodCall::CallStaticVoidMethod(const std::string& class_path,
                                          const std::string& method) {
    using engine::jni::Outcome;
    const Outcome outcome = engine::jni::callStaticVoid(class_path, method);
    const std::string call = "jni : ClassName:" + class_path + " MethodName:" + method;
    if (outcome == Outcome::notFound) engine::log("%s Func dosen't exist.", call.c_str());
    if (outcome == Outcome::returned) engine::log("%s  Func call finish.", call.c_str());
}
