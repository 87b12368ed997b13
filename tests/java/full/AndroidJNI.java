package com.corvane.loomfx.jni;

import static host.Host.note;

public class AndroidJNI {
    public static native void ScaleMyView(String percentLeft);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
    public static native void saveShareCallback();

    public static void SaveImageAndroidJNI(String fileName) { note("SaveImageAndroidJNI " + fileName); }
    public static void loomResumeCallback() { note("loomResumeCallback"); }
    public static void taskbarRemoveCallback() { note("taskbarRemoveCallback"); }
}
