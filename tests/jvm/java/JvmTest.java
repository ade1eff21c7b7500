import com.dorskel.brixfacebook.BrixFacebook;
import org.tolvanix.cpp.AppActivity;

/** Runs one test: JvmTest TEST GAME_LIBRARY PROBE_LIBRARY. */
public final class JvmTest {
    private static final String ACTIVITY = "org/tolvanix/cpp/AppActivity";

    /** Nine bytes of UTF-8, with the two characters that JNI's own encoding writes otherwise. */
    private static final String AWKWARD_TEXT = "Zoë\0🍓";

    public static void main(String[] arguments) throws ReflectiveOperationException {
        System.load(arguments[1]);
        System.load(arguments[2]);
        JvmTest.class.getDeclaredMethod(arguments[0]).invoke(null);
    }

    static void aStaticMethodIsReached() {
        expect(Probe.logOfCall(ACTIVITY, "Exit"), logLine(ACTIVITY, "Exit", "  Func call finish."));
        expect(AppActivity.exits, 1);
    }

    static void aMissingClassOrMethodIsOnlyLogged() {
        String[][] calls = {{"no/Such", "Exit"}, {ACTIVITY, "Leave"}, {"x".repeat(3000), "Exit"}};
        for (String[] call : calls) {
            expect(Probe.logOfCall(call[0], call[1]),
                   logLine(call[0], call[1], " Func dosen't exist."));
        }
        expect(AppActivity.exits, 0);
    }

    static void anExceptionIsLoggedAndCleared() {
        expect(Probe.logOfCall(ACTIVITY, "ShowMoreGames"),
               "Java method ShowMoreGames threw java.lang.IllegalStateException: no store\n");
        aStaticMethodIsReached();
    }

    static void theBridgeCarriesTextsToJavaAndBack() {
        expect(Probe.request(BrixFacebook.ECHO, AWKWARD_TEXT), "778:" + AWKWARD_TEXT);
        expect(BrixFacebook.lastArgument, AWKWARD_TEXT);
        expect(Probe.request(BrixFacebook.ECHO, ""), "778:");
        expect(Probe.requestWithBrokenUtf8(BrixFacebook.ECHO), "778:a\uFFFD");
    }

    static void theBridgeAnswersNothingForNullOrAnException() {
        expect(Probe.request(BrixFacebook.ANSWER_NULL, "first"), "");
        expect(Probe.request(BrixFacebook.THROW, "second"), "");
        expect(BrixFacebook.lastArgument, "second");
    }

    /** The texts together are several times the heap, so one kept reference runs it out. */
    static void aNativeThreadReachesJavaAndKeepsNoReferences() {
        int times = 300;
        int bytes = 500_000;
        expect(Probe.bytesAnsweredOnNativeThread(BrixFacebook.ECHO, times, bytes),
               times * ("778:".length() + bytes));
    }

    static void javaAsksTheGame() {
        expect(BrixFacebook.invokeGame(5, "nobody listens"), "");
        Probe.answerWithOpAndByteCount();
        expect(BrixFacebook.invokeGame(5, AWKWARD_TEXT), "5:" + AWKWARD_TEXT + ":9");
        expect(BrixFacebook.invokeGame(5, null), "");
    }

    private static String logLine(String classPath, String method, String ending) {
        return "jni : ClassName:" + classPath + " MethodName:" + method + ending + "\n";
    }

    private static void expect(Object actual, Object expected) {
        if (!expected.equals(actual)) {
            throw new AssertionError("expected <" + expected + "> but got <" + actual + ">");
        }
    }
}
