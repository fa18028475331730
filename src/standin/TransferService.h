#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/Form.h"
#include "standin/SeededRandom.h"

namespace standin {

/// The server's side of a save transfer, kept in memory. Each operation takes the request's form and gives the
/// reply's body.
class TransferService {
public:
    std::string issueCode(platform::Form form);
    std::string upload(platform::Form form);
    std::string download(platform::Form form) const;
    /// Confirms that a download came back unchanged.
    std::string compare(platform::Form form) const;
    /// Drops an upload. Succeeds for one that is already gone, or its sender could never leave the sent panel.
    std::string forget(platform::Form form);

    /// The Base64 text held under each code and id; empty until it is uploaded.
    std::map<std::pair<std::string, std::string>, std::string> uploads;

private:
    std::string draw(int length);

    SeededRandom random_;
};

}  // namespace standin
