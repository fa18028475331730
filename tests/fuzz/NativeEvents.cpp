// Status events of the native extensions, as a phone sends them: the first byte picks the phone and the extension,
// and each piece after it, cut by form feeds, is an event's code, a line feed, and its level text. An event that
// cannot be read is dropped; one that can becomes a typed event whose numbers are usable.

#include <cmath>
#include <optional>

#include "Fuzz.h"
#include "ads/max/Max.h"
#include "engine/Runtime.h"
#include "engine/art/Library.h"
#include "services/ump/UMP.h"
#include "standin/HeadlessPlatform.h"
#include "standin/TemporaryFolder.h"
#include "tarnkit/core/Host.h"

namespace {

enum Choice : std::uint8_t {
    ON_ANDROID = 1,  ///< Else on an iPhone.
    TO_ADS = 2,      ///< Else to the consent extension.
};

struct Bed {
    standin::HeadlessPlatform iphone{{.device = platform::DeviceKind::IOS}};
    standin::HeadlessPlatform android{{.device = platform::DeviceKind::ANDROID}};
    standin::TemporaryFolder noArt;
    engine::Library library{noArt.path()};
    engine::Runtime runtime{library};
};

void checkFailure(const std::optional<services::ump::FormError>& error) {
    if (!error) return;
    (void)error->getMessage().size(), (void)error->getErrorCode().size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Bed bed;
    if (size == 0) return -1;
    standin::HeadlessPlatform& phone = data[0] & ON_ANDROID ? bed.android : bed.iphone;
    // The device that the code asks about is the youngest host's.
    const tarnkit::Host host(phone.platform());
    phone.log.clear();

    services::ump::UMP consent(phone.phone.extensions);
    const auto listen = [](const auto& event) { checkFailure(event.error); };
    const platform::Subscription listeners[] = {consent.consentInfoUpdated.connect(listen),
                                                consent.consentFormLoaded.connect(listen),
                                                consent.consentFormDismissed.connect(listen)};
    ads::Max max(phone.phone.extensions);
    max.setup(bed.runtime);
    const platform::Subscription adEvents = max.events.connect([&](const ads::MaxEvent& event) {
        fuzz::check(std::isfinite(event.revenue()), "a revenue that is no number");
        for (const std::string* field : {&event.adUnitID, &event.placement, &event.errorCode, &event.revenueText}) {
            fuzz::check(field->find(',') == std::string::npos, "a field runs into the next one");
        }
    });

    standin::NativeSide& side = data[0] & TO_ADS ? static_cast<standin::NativeSide&>(phone.phone.ads)
                                                 : static_cast<standin::NativeSide&>(phone.phone.consent);
    for (const std::string_view event : fuzz::pieces(fuzz::asText(data + 1, size - 1), 16)) {
        const auto endOfCode = event.find('\n');
        side.send(std::string(event.substr(0, endOfCode)),
                  endOfCode == std::string_view::npos ? "" : std::string(event.substr(endOfCode + 1)));
    }
    phone.poll();
    max.dispose();
    consent.dispose();
    return 0;
}
