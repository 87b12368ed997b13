package org.loomfx.cpp;

import static host.Host.note;

public class AppActivity {
    private static AppActivity noted(String call) {
        note(call);
        return new AppActivity();
    }

    public static AppActivity showMore() { return noted("showMore"); }
    public static AppActivity hideMore() { return noted("hideMore"); }
    public static AppActivity mainScreenTrue() { return noted("mainScreenTrue"); }
    public static AppActivity mainScreenFalse() { return noted("mainScreenFalse"); }
    public static AppActivity getInstance() { return noted("getInstance"); }
    public static void call_multilang(String code) { note("call_multilang " + code); }
    public static void showAlert(String message, String title) { note("showAlert " + message + "/" + title); }

    public static void displayInterstitial() {
        note("displayInterstitial");
        throw new IllegalStateException("no ad is ready; the game must survive this");
    }
}
