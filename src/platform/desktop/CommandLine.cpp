#include "platform/desktop/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <sstream>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/HostUrl.h"

namespace platform {

namespace {

constexpr int MIN_SCREEN_SIDE = 100;
constexpr int MAX_SCREEN_SIDE = 8192;
constexpr std::size_t ATTRIBUTION_KEY_LENGTH = 32;
constexpr const char* BLANKS = " \t\r\f\v";
/// What some editors, such as Windows Notepad, put at the start of a UTF-8 file.
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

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

/// A link's host is compared without its port, so a port here would be a promise that is not kept.
std::string hostNameProblem(const std::string& host) {
    if (host.find_first_of("/?#@\\:[] \t\r\n") == std::string::npos) return {};
    return fmt::format("'{}' is not a host name alone, without a scheme or a port", host);
}

CLI::Option* addHost(CLI::App& app, const std::string& flag, std::string& host, const std::string& description) {
    return app.add_option(flag, host, description)->type_name("HOST[:PORT]")->check(hostProblem);
}

/// Every setting, in the order and the words of the README's table.
void addSettings(CLI::App& app, Settings& settings) {
    const auto setDevice = [&](const std::string& name) { settings.device = DEVICE_NAMES.at(name); };
    const auto setScreen = [&](const std::string& text) { settings.screen = parseScreen(text); };

    app.add_option("--data-dir", settings.dataDir,
                   "where the save lives; by default ~/.local/share/tivalune ($XDG_DATA_HOME)")
        ->type_name("FOLDER");
    app.add_option_function<std::string>("--platform", setDevice,
                                         "behave as on this kind of device; the desktop game is windows on any system")
        ->check(CLI::IsMember(DEVICE_NAMES))
        ->option_text("windows|ios|android");
    app.add_option_function<std::string>("--screen", setScreen,
                                         "the phone's screen in pixels, or on a desktop the window's first size")
        ->type_name("WxH");
    addHost(app, "--api-host", settings.apiHost,
            "the API server; by default there is none, and the game uses no network");
    addHost(app, "--web-host", settings.webHost, "the web server with the privacy pages; by default there is none");
    addHost(app, "--push-host", settings.pushHost,
            "the server that collects push tokens; needs --api-host. By default there is none");
    app.add_option("--attribution-key", settings.attributionKey,
                   "the attribution SDK's key, 32 upper-case letters and digits. By default there is none")
        ->check(attributionKeyProblem)
        ->option_text("KEY");
    app.add_option("--ad-click-host", settings.adClickHost,
                   "links to this host are followed inside a promotion page. By default there is none")
        ->check(hostNameProblem)
        ->option_text("HOST");
    app.add_option("--store-scheme", settings.storeSchemes,
                   "what a page may open besides http and https; by default itms-apps and market")
        ->option_text("SCHEME");
    app.add_option("--social-page", settings.socialPage, "the maker's social-media page; by default there is none")
        ->type_name("URL");
    app.add_option("--ca-file", settings.caFile, "certificates to trust in place of the system's")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    app.add_flag("--verbose", settings.verbose, "log more than warnings and errors");
}

/// A problem on one line of a settings file; the file's name is added where that is known.
class SettingsLineError : public std::runtime_error {
public:
    SettingsLineError(std::size_t lineNo, const std::string& problem)
        : std::runtime_error(fmt::format("line {}: {}", lineNo, problem)) {}
};

std::string trimmed(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(BLANKS);
    if (begin == std::string_view::npos) return {};
    return std::string(text.substr(begin, text.find_last_not_of(BLANKS) + 1 - begin));
}

/// UTF-8 without control characters other than tabs and the carriage returns of Windows line ends, and without a
/// byte-order mark past the start. A line that is not must never be repeated in a message, which would then show the
/// file's raw bytes, be cut short at a NUL, or show nothing where the fault is.
bool isText(std::string_view line) {
    if (!g_utf8_validate(line.data(), std::ssize(line), nullptr)) return false;  // Also refuses a NUL.
    for (const char* c = line.data(); c != line.data() + line.size(); c = g_utf8_next_char(c)) {
        const gunichar character = g_utf8_get_char(c);
        const bool isControl = g_unichar_iscntrl(character) && character != '\t' && character != '\r';
        if (isControl || character == 0xFEFF) return false;
    }
    return true;
}

std::string unquoted(std::string text) {
    const bool isQuoted =
        text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

/// Settings files of `name = value` lines, with blank lines and lines that start with "#" or ";" between them.
/// Each line is checked on its own, so that a problem is told with its line; a setting that takes several values
/// may have several lines, and the values of one line are parted by blanks.
class SettingsFile : public CLI::Config {
public:
    std::string to_config(const CLI::App*, bool, bool, std::string) const override { return {}; }

    std::vector<CLI::ConfigItem> from_config(std::istream& input) const override {
        std::vector<CLI::ConfigItem> items;
        std::map<std::string, std::size_t> firstLines;
        std::string line;
        for (std::size_t lineNo = 1; std::getline(input, line); ++lineNo) {
            if (lineNo == 1 && line.starts_with(BYTE_ORDER_MARK)) line.erase(0, BYTE_ORDER_MARK.size());
            if (!isText(line)) throw SettingsLineError(lineNo, "the file is not text");
            const std::string text = trimmed(line);
            if (text.empty() || text.starts_with('#') || text.starts_with(';')) continue;
            const std::size_t equals = text.find('=');
            const std::string name = trimmed(text.substr(0, equals));
            if (equals == std::string::npos || name.empty()) {
                throw SettingsLineError(lineNo, fmt::format("'{}' is not 'name = value'", text));
            }
            const std::string value = unquoted(trimmed(text.substr(equals + 1)));

            Settings scratch;
            CLI::App app;
            addSettings(app, scratch);
            const CLI::Option* option = app.get_option_no_throw("--" + name);
            if (!option || !option->get_configurable()) {
                throw SettingsLineError(lineNo, fmt::format("'{}' is not a setting", name));
            }
            const bool takesMany = option->get_expected_max() > 1;
            const auto [first, isNew] = firstLines.emplace(name, lineNo);
            if (!isNew && !takesMany) {
                throw SettingsLineError(lineNo, fmt::format("{} is set already on line {}", name, first->second));
            }

            std::vector<std::string> values;
            if (takesMany) {
                std::istringstream words(value);
                for (std::string word; words >> word;) {
                    values.push_back(word);
                }
            } else {
                values.push_back(value);
            }
            check(app, name, values, lineNo);
            const auto item = std::ranges::find(items, name, &CLI::ConfigItem::name);
            if (item == items.end()) {
                items.push_back({.parents = {}, .name = name, .inputs = values});
            } else {
                item->inputs.insert(item->inputs.end(), values.begin(), values.end());
            }
        }
        return items;
    }

private:
    /// Parses the values as if they had been given as a flag, in an app of their own.
    static void check(CLI::App& app, const std::string& name, const std::vector<std::string>& values,
                      std::size_t lineNo) {
        const bool isSwitch = app.get_option("--" + name)->get_expected_min() == 0;
        std::vector<std::string> arguments{"--" + name};
        if (isSwitch) {
            arguments.front() += "=" + values.front();
        } else {
            arguments.insert(arguments.end(), values.begin(), values.end());
        }
        try {
            app.parse(std::vector(arguments.rbegin(), arguments.rend()));
        } catch (const CLI::ParseError& error) {
            if (!isSwitch) throw SettingsLineError(lineNo, error.what());
            throw SettingsLineError(lineNo, fmt::format("{} is true or false, not '{}'", name, values.front()));
        }
    }
};

/// The bytes of the settings file; none when it is the default one and is missing. Opens only a file, and without
/// waiting, so that a FIFO in its place cannot hold the game for good; the check is made on what was opened.
std::optional<std::string> readSettingsFile(const std::filesystem::path& file, bool isNamed) {
    const int handle = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        if (!isNamed && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
        throw std::runtime_error(fmt::format("{}: {}", file.string(), std::strerror(errno)));
    }
    const std::unique_ptr<const int, void (*)(const int*)> closing(&handle, [](const int* opened) { close(*opened); });
    struct stat opened {};
    if (fstat(handle, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        throw std::runtime_error(fmt::format("{}: not a file", file.string()));
    }
    std::string bytes;
    char chunk[4096];
    for (ssize_t count; (count = read(handle, chunk, sizeof chunk)) != 0;) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw std::runtime_error(fmt::format("{}: {}", file.string(), std::strerror(errno)));
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
    return bytes;
}

}  // namespace

std::optional<Settings> readSettings(const std::vector<std::string>& arguments,
                                     const std::function<std::filesystem::path()>& defaultConfig, std::ostream& out) {
    Settings settings;
    CLI::App app("Tivalune: a young lady, four butlers and 32 small mishaps.", "tivalune");
    app.get_formatter()->column_width(34);
    app.set_help_flag("-h,--help", "print this list and exit");
    app.set_version_flag("--version", "Tivalune " TIVALUNE_VERSION, "print the version and exit");
    addSettings(app, settings);
    // The file is read here rather than by CLI11, which would open a FIFO and wait on it.
    std::string namedConfig;
    const CLI::Option* config =
        app.add_option("--config", namedConfig,
                       "a settings file; by default ~/.config/tivalune/settings.ini ($XDG_CONFIG_HOME)")
            ->option_text("FILE")
            ->configurable(false);
    app.config_formatter(std::make_shared<SettingsFile>());

    try {
        app.parse(std::vector(arguments.rbegin(), arguments.rend()));  // CLI11 takes them from the back.
    } catch (const CLI::Success& answer) {
        app.exit(answer, out);
        return std::nullopt;
    }
    const bool isNamed = config->count() > 0;
    const std::filesystem::path file = isNamed ? std::filesystem::path(namedConfig) : defaultConfig();
    if (const auto bytes = readSettingsFile(file, isNamed)) {
        std::istringstream lines(*bytes);
        try {
            app.parse_from_stream(lines);  // A flag that was given keeps its value.
        } catch (const SettingsLineError& error) {
            throw std::runtime_error(fmt::format("{}, {}", file.string(), error.what()));
        }
    }
    if (!settings.pushHost.empty() && settings.apiHost.empty()) {
        throw std::runtime_error("--push-host needs --api-host");
    }
    return settings;
}

}  // namespace platform
