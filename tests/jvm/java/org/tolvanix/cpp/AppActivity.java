package org.tolvanix.cpp;

/** Stands in for the app's activity. */
public final class AppActivity {
    public static int exits = 0;

    public static void Exit() {
        exits++;
    }

    public static void ShowMoreGames() {
        throw new IllegalStateException("no store");
    }
}
