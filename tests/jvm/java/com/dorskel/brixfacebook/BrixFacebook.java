package com.dorskel.brixfacebook;

/** Stands in for the app's platform services. */
public final class BrixFacebook {
    public static final int ECHO = 778;
    public static final int ANSWER_NULL = 768;
    public static final int THROW = 769;

    public static String lastArgument;

    public static String invokePlat(int op, String argument) {
        lastArgument = argument;
        if (op == THROW) throw new IllegalStateException("offline");
        return op == ANSWER_NULL ? null : op + ":" + argument;
    }

    public static native String invokeGame(int op, String argument);
}
