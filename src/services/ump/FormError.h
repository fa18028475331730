#pragma once

#include <string>

namespace services::ump {

/// Why an update or a form failed.
class FormError {
public:
    /// An error of the wrapper itself.
    explicit FormError(std::string message) : message_(std::move(message)) {}
    FormError(int originalCode, std::string code, std::string message)
        : originalCode_(originalCode), code_(std::move(code)), message_(std::move(message)) {}

    /// The platform's own number; -1 for an error of the wrapper.
    int getOriginalErrorCode() const { return originalCode_; }
    /// That number as its code table names it; empty for an error of the wrapper.
    const std::string& getErrorCode() const { return code_; }
    const std::string& getMessage() const { return message_; }

private:
    int originalCode_ = -1;
    std::string code_;
    std::string message_;
};

}  // namespace services::ump
