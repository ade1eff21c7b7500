/*
 * Carries requests both ways between the game and Java: `invokeBrix` goes out through a static
 * Java method, and the exported function brings Java's requests to the game's handler.
 */
#include "services/bridge/AndroidPlat.h"

#include "engine/host/Jni.h"
#include "engine/host/JniText.h"

std::string AndroidPlat::invokeBrix(int op, std::string argument) {
    return invokeJFunc("com/dorskel/brixfacebook/BrixFacebook", "invokePlat", op, argument);
}

std::string invokeJFunc(const std::string& class_path, const std::string& method, int op,
                        const std::string& argument) {
    // A caller cannot tell a missing answer from an empty one.
    return engine::jni::callStaticText(class_path, method, op, argument).value_or("");
}

#ifdef PELMORANK_HAS_JNI

/// The Java side's way to ask the game. It runs on whichever thread Java calls it from.
extern "C" JNIEXPORT jstring JNICALL Java_com_dorskel_brixfacebook_BrixFacebook_invokeGame(
    JNIEnv* env, jclass, jint op, jstring argument) {
    // A null argument is answered here, without asking the handler.
    if (!argument) return engine::jni::toJava(env, "");
    const std::string text = engine::jni::fromJava(env, argument);
    env->DeleteLocalRef(argument);
    // With an exception pending, hardly any JNI call is allowed, so this returns at once and lets
    // Java see it.
    if (env->ExceptionCheck()) return nullptr;

    BrixTolva::getInstance();
    return engine::jni::toJava(env, BrixTolva::getOnInvokeGame()(op, text));
}

#endif
