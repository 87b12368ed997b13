package org.loomfx.lib;

import static host.Host.note;

public class LoomfxGoogleAnalytics {
    public static void setTrackerWithTrackingId(String id) { note("setTrackerWithTrackingId " + id); }
    public static void sendScreen(String name) { note("sendScreen " + name); }
}
