/** Calls into the game's code; see Probe.cpp. */
final class Probe {
    /** Calls a static Java method the way the game does, and gives what the game logged. */
    static native String logOfCall(String classPath, String method);

    static native String request(int op, String argument);

    static native String requestWithBrokenUtf8(int op);

    static native int bytesAnsweredOnNativeThread(int op, int times, int argumentBytes);

    /** Gives the game a handler for requests from Java. */
    static native void answerWithOpAndByteCount();
}
