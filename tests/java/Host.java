package host;

import com.corvane.loomfx.jni.AndroidJNI;
import java.util.ArrayList;
import java.util.List;

/** Hosts the game in a real virtual machine. Arguments: full|bare, the assets folder, a writable folder. */
public class Host {
    private static final List<String> calls = new ArrayList<>();

    private static native void launch(String assetFolder, String writableFolder);
    private static native void runFrames(int count);
    /** Makes each of the game's calls to its host once, from a thread that the machine has never seen if asked. */
    private static native void callHost(boolean fromNativeThread);
    private static native float sceneScale();
    private static native boolean videoAdAvailable();
    private static native String takeLog();
    private static native void shutDown();

    public static synchronized void note(String call) {
        calls.add(call);
    }

    private static void expect(Object actual, Object expected) {
        if (!actual.equals(expected))
            throw new AssertionError("expected " + expected + " but got " + actual);
    }

    /** A bare host has no methods, so nothing may reach it. */
    private static void expectCalls(boolean full, String... expected) {
        expect(calls, full ? List.of(expected) : List.of());
        calls.clear();
    }

    private static void onAnotherThread(Runnable task) throws InterruptedException {
        Thread thread = new Thread(task);
        thread.start();
        thread.join();
    }

    public static void main(String[] arguments) throws InterruptedException {
        boolean full = arguments[0].equals("full");
        System.loadLibrary("sunny");
        System.loadLibrary("java_test_glue");

        AndroidJNI.ScaleMyView(null);
        expectCalls(full, "taskbarRemoveCallback");

        launch(arguments[1], arguments[2]);
        runFrames(30);
        expect(calls.contains("sendScreen TWD : MainScreen"), full);
        calls.clear();
        takeLog();

        for (boolean fromNativeThread : new boolean[] {false, true}) {
            callHost(fromNativeThread);
            expectCalls(full, "showMore", "hideMore", "mainScreenTrue", "mainScreenFalse", "getInstance",
                        "displayInterstitial", "call_multilang 13", "SaveImageAndroidJNI Image_Save.png",
                        "loomResumeCallback", "setTrackerWithTrackingId AB-12345678-9", "sendScreen TWD : Test");
            expect(takeLog(), full ? "The host's method displayInterstitial threw an exception;called;"
                                   : "Failed to find static method of setTrackerWithTrackingId;called;"
                                         + "Failed to find static method of sendScreen;");
        }

        onAnotherThread(AndroidJNI::isAdColonyAdAvailable);
        expect(videoAdAvailable(), true);
        AndroidJNI.AdColonyVideoShown();
        AndroidJNI.saveShareCallback();
        expect(videoAdAvailable(), false);
        expectCalls(full, "showAlert AdColony ad Available/AdColony ad Available",
                    "showAlert AdColony Video Compelte/AdColony Video Compelte");

        onAnotherThread(() -> AndroidJNI.ScaleMyView("79"));
        expect(sceneScale(), 1f);
        runFrames(30);
        expect(sceneScale(), 0.8f);

        // The host's thread keeps calling while frames run, and on through the shutdown.
        Thread pest = new Thread(() -> {
            for (int i = 0; !Thread.interrupted(); ++i) {
                AndroidJNI.ScaleMyView(Integer.toString(70 + i % 20));
                java.util.concurrent.locks.LockSupport.parkNanos(100_000);
            }
        });
        pest.setDaemon(true);
        pest.start();
        runFrames(60);
        shutDown();
        pest.interrupt();
        pest.join();
    }
}
