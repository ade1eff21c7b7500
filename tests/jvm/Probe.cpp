// The native methods of Probe.java: they let a Java test call what only the game's code calls.

#include <string>
#include <thread>

#include "../support/LogCapture.h"
#include "engine/host/JniText.h"
#include "services/JavaMethodCall.h"
#include "services/bridge/AndroidPlat.h"

using engine::jni::fromJava;
using engine::jni::toJava;

extern "C" {

// Gives Java tests an entry to the native side of the bridge: they can make a static Java call and
// get its log, send requests through AndroidPlat, and install a native handler that answers
// requests from Java.
JNIEXPORT jstring JNICALL Java_Probe_logOfCall(JNIEnv* env, jclass, jstring type, jstring method) {
    const LogCapture log;
    JavaMethodCall::CallStaticVoidMethod(fromJava(env, type), fromJava(env, method));
    return toJava(env, log.text());
}

JNIEXPORT jstring JNICALL Java_Probe_request(JNIEnv* env, jclass, jint op, jstring argument) {
    return toJava(env, AndroidPlat().invokeBrix(op, fromJava(env, argument)));
}

// The byte FF occurs nowhere in valid UTF-8, and a Java string could not carry it here, so it is
// written natively.
JNIEXPORT jstring JNICALL Java_Probe_requestWithBrokenUtf8(JNIEnv* env, jclass, jint op) {
    return toJava(env, AndroidPlat().invokeBrix(op, "a\xFF"));
}

JNIEXPORT jint JNICALL Java_Probe_bytesAnsweredOnNativeThread(JNIEnv*, jclass, jint op, jint times,
                                                              jint argumentBytes) {
    size_t answered = 0;
    // A thread started by native code is not attached to the Java VM at first. The join comes
    // before the sum is read, so the counter needs no lock.
    std::thread([&] {
        const std::string argument(argumentBytes, 'x');
        for (int i = 0; i < times; ++i) answered += AndroidPlat().invokeBrix(op, argument).size();
    }).join();
    return static_cast<jint>(answered);
}

JNIEXPORT void JNICALL Java_Probe_answerWithOpAndByteCount(JNIEnv*, jclass) {
    // The size counts bytes and not characters: op 7 with "é" in UTF-8 answers "7:é:2".
    BrixTolva::setOnInvokeGame([](int op, const std::string& argument) {
        return std::to_string(op) + ":" + argument + ":" + std::to_string(argument.size());
    });
}

}  // extern "C"
