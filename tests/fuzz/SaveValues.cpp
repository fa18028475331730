// A value as it lies in the save table: the first line is the type column, the rest the value column. A value that
// has been read and written once must be written the same way ever after, or each save would change it.
// The same bytes are read as the other small texts from outside: a form that the server sends, and a link.

#include "Fuzz.h"
#include "platform/Form.h"
#include "platform/UrlParts.h"
#include "save/Base64.h"
#include "save/ValueCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save;
    const std::string_view input = fuzz::asText(data, size);
    const auto endOfTag = input.find('\n');
    const EncodedValue stored{
        .text = std::string(endOfTag == std::string_view::npos ? "" : input.substr(endOfTag + 1)),
        .tag = std::string(input.substr(0, endOfTag)),
    };

    const Value read = decode(stored);
    const EncodedValue written = encode(read);
    const Value readAgain = decode(written);
    fuzz::check(encode(readAgain) == written, "a value changes each time that it is written");
    fuzz::check(!hasChanged(readAgain, decode(written)), "a value that was read back counts as changed");
    for (const Value& item : read.items()) {
        (void)item.toInt(), (void)item.toText(), (void)item.at(0).toBool();
    }

    // The transfer carries the save as Base64, which must come back byte for byte.
    if (const auto bytes = decodeBase64(input)) fuzz::check(encodeBase64(*bytes) == input, "Base64 is not strict");
    fuzz::check(decodeBase64(encodeBase64(input)) == std::optional<std::string>(input), "Base64 loses bytes");

    const platform::Form form = platform::decodeForm(input);
    std::string again;
    for (const auto& [name, value] : form) {
        again += (again.empty() ? "" : "&") + platform::encodeForm({{name, value}});
    }
    fuzz::check(platform::decodeForm(again) == form, "a form does not survive being written again");
    const std::string link = platform::resolveUrl("https://localhost/a/b?c", input);
    fuzz::check(!platform::schemeOf(link).empty(), "a link leads nowhere: " + link);
    (void)platform::hostOf(input);
    return 0;
}
