#include "platform/desktop/CommandLine.h"

#include <map>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/HostUrl.h"

namespace platform {

namespace {

constexpr int MIN_SCREEN_SIDE = 100;
constexpr int MAX_SCREEN_SIDE = 8192;
constexpr std::size_t ATTRIBUTION_KEY_LENGTH = 32;

const std::map<std::string, DeviceKind> DEVICE_NAMES = {
    {"windows", DeviceKind::WINDOWS},
    {"ios", DeviceKind::IOS},
    {"android", DeviceKind::ANDROID},
};

PixelSize parseScreen(std::string_view text) {
    if (const auto size = parsePixelSize(text, MIN_SCREEN_SIDE, MAX_SCREEN_SIDE)) return *size;
    throw CLI::ValidationError(
        "--screen", fmt::format("'{}' is not WxH with both from {} to {}", text, MIN_SCREEN_SIDE, MAX_SCREEN_SIDE));
}

/// Does not repeat the key, which is a secret.
std::string attributionKeyProblem(const std::string& key) {
    const bool isPlain = key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == std::string::npos;
    if (key.empty() || (isPlain && key.size() == ATTRIBUTION_KEY_LENGTH)) return {};
    return fmt::format("the key is not {} upper-case letters and digits", ATTRIBUTION_KEY_LENGTH);
}

CLI::Option* addHost(CLI::App& app, const std::string& flag, std::string& host, const std::string& description) {
    return app.add_option(flag, host, description)->type_name("HOST[:PORT]")->check(hostProblem);
}

void addDeviceOptions(CLI::App& app, Settings& settings) {
    const auto setDevice = [&](const std::string& name) { settings.device = DEVICE_NAMES.at(name); };
    const auto setScreen = [&](const std::string& text) { settings.screen = parseScreen(text); };

    app.add_option("--data-dir", settings.dataDir, "Keep the save here (default: ~/.local/share/tivalune)")
        ->type_name("FOLDER");
    app.add_option_function<std::string>("--platform", setDevice, "Behave as on this device (default: windows)")
        ->check(CLI::IsMember(DEVICE_NAMES))
        ->option_text("windows|ios|android");
    app.add_option_function<std::string>("--screen", setScreen, "The phone's screen in pixels, or the window's size")
        ->type_name("WxH");
    app.add_flag("--verbose", settings.verbose, "Log more than warnings and errors");
}

void addServerOptions(CLI::App& app, Settings& settings) {
    addHost(app, "--api-host", settings.apiHost, "The API server (default: none, and no network is used)");
    addHost(app, "--web-host", settings.webHost, "The web server with the privacy pages (default: none)");
    addHost(app, "--push-host", settings.pushHost, "The server that collects push tokens (default: none)")
        ->needs("--api-host");
    addHost(app, "--ad-click-host", settings.adClickHost,
            "The host whose links a promotion page follows itself (default: none)");
    app.add_option("--store-scheme", settings.storeSchemes,
                   "A URL scheme that promotion pages may link to, besides http and https")
        ->capture_default_str();
    app.add_option("--attribution-key", settings.attributionKey, "The attribution SDK's API key (default: none)")
        ->check(attributionKeyProblem)
        ->option_text("KEY");
    app.add_option("--social-page", settings.socialPage, "The maker's social-media page")->type_name("URL");
    app.add_option("--ca-file", settings.caFile, "Trust these certificates in place of the system's")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
}

}  // namespace

std::optional<Settings> readSettings(const std::vector<std::string>& arguments,
                                     const std::filesystem::path& defaultConfig, std::ostream& out) {
    Settings settings;
    CLI::App app("Tivalune: a young lady, four butlers and 32 small mishaps.", "tivalune");
    app.get_formatter()->column_width(34);
    app.set_version_flag("--version", "Tivalune " TIVALUNE_VERSION, "Print the version and exit");
    const CLI::Option* config =
        app.set_config("--config", defaultConfig, "Read 'name = value' lines, named like these flags")
            ->option_text("FILE");
    app.allow_config_extras(CLI::config_extras_mode::error);
    addDeviceOptions(app, settings);
    addServerOptions(app, settings);

    try {
        app.parse(std::vector(arguments.rbegin(), arguments.rend()));  // CLI11 takes them from the back.
    } catch (const CLI::Success& answer) {
        app.exit(answer, out);
        return std::nullopt;
    } catch (const CLI::ConfigError& error) {
        throw std::runtime_error(fmt::format("{}: {}", config->as<std::string>(), error.what()));
    }
    return settings;
}

}  // namespace platform
