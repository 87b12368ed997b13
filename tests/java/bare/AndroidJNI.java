package com.corvane.loomfx.jni;

/** The least a host can be: it declares the callbacks, and has no method and no other class for the game to find. */
public class AndroidJNI {
    public static native void ScaleMyView(String percentLeft);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
    public static native void saveShareCallback();
}
