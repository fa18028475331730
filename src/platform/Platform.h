#pragma once

namespace platform {

class AdvertisingId;
class AnalyticsSdk;
class Audio;
class Clipboard;
class Clock;
class Files;
class Http;
class Lifecycle;
class LocalNotifications;
class LogSink;
class NativeExtensions;
class PushNotifications;
class RandomSource;
class ShareSheet;
class UrlOpener;
class WebViews;
struct Screen;
struct Settings;

/// Everything that the game knows of the outside world. Cheap to copy; what it refers to outlives the app.
struct Platform {
    const Settings& settings;
    const Screen& screen;
    Lifecycle& lifecycle;
    Clock& clock;
    RandomSource& random;
    Files& files;
    Http& http;
    Audio& audio;
    Clipboard& clipboard;
    UrlOpener& urlOpener;
    LogSink& log;
    ShareSheet& shareSheet;
    NativeExtensions& extensions;
    AdvertisingId& advertisingId;
    PushNotifications& push;
    LocalNotifications& localNotifications;
    AnalyticsSdk& analyticsSdk;
    WebViews& webViews;
};

}  // namespace platform
