/*
 * Takes URLs apart by searching for their delimiters, without checking that they are well formed.
 * The host and the resolved link both build on the scheme, whose length tells where the authority
 * begins.
 */
#include "platform/UrlParts.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::string_view AUTHORITY_MARK = "://";
/// Browsers take a backslash for a slash.
constexpr const char* AUTHORITY_END = "/\\?#";

std::string lowered(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return result;
}

}  // namespace

std::string schemeOf(std::string_view url) {
    const auto end = url.find_first_of(":/?#");
    // A colon counts only before any slash, question mark or hash, so "a/b:c" has no scheme.
    return end != std::string_view::npos && url[end] == ':' ? lowered(url.substr(0, end)) : "";
}

std::string hostOf(std::string_view url) {
    url.remove_prefix(schemeOf(url).size());
    if (!url.starts_with(AUTHORITY_MARK)) return "";
    url.remove_prefix(AUTHORITY_MARK.size());
    url = url.substr(0, url.find_first_of(AUTHORITY_END));
    // Without an @, npos + 1 wraps to 0 and nothing is removed.
    url.remove_prefix(url.rfind('@') + 1);
    // An IPv6 address has colons of its own, so "[::1]:8080" is cut after the bracket.
    return lowered(url.substr(0, url.starts_with('[') ? url.find(']') + 1 : url.find(':')));
}

std::string resolveUrl(std::string_view base, std::string_view href) {
    const std::string link(href);
    if (!schemeOf(href).empty()) return link;
    if (href.starts_with("//")) return schemeOf(base) + ":" + link;
    const std::string_view origin =
        base.substr(0, base.find_first_of(AUTHORITY_END, schemeOf(base).size() + AUTHORITY_MARK.size()));
    if (href.starts_with('/')) return std::string(origin) + link;
    const std::string_view page = base.substr(0, base.find_first_of("?#"));
    if (href.starts_with('?') || href.starts_with('#')) return std::string(page) + link;
    return std::string(page.size() > origin.size() ? page.substr(0, page.rfind('/')) : origin) + "/" + link;
}

}  // namespace platform
