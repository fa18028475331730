#pragma once

#include <optional>
#include <string>

#include "platform/NativeExtensions.h"

/// The code tables. Each `convert` turns a number of the running platform into a text that is the same on all of
/// them. A number that a table does not know is logged, and gives its own digits unless said otherwise.
namespace services::ump {

namespace ConsentStatus {
inline constexpr const char* UNKNOWN = "unknown";
inline constexpr const char* REQUIRED = "required";
inline constexpr const char* NOT_REQUIRED = "not_required";
inline constexpr const char* OBTAINED = "obtained";
/// Falls back to UNKNOWN.
std::string convert(int number);
}  // namespace ConsentStatus

namespace PrivacyOptionsRequirementStatus {
using ConsentStatus::NOT_REQUIRED;
using ConsentStatus::REQUIRED;
using ConsentStatus::UNKNOWN;
/// One platform sends numbers and the other names. Falls back to UNKNOWN.
std::string convert(const platform::NativeValue& value);
}  // namespace PrivacyOptionsRequirementStatus

/// The failures of an update on iOS.
namespace RequestErrorCode {
inline constexpr const char* NETWORK = "network";
std::string convert(int number);
}  // namespace RequestErrorCode

/// Every other failure.
namespace FormErrorCode {
inline constexpr const char* INTERNET_ERROR = "internet_error";
std::string convert(int number);
}  // namespace FormErrorCode

namespace FormStatus {
inline constexpr const char* AVAILABLE = "available";
std::string convert(int number);
}  // namespace FormStatus

namespace DebugGeography {
inline constexpr const char* DISABLED = "disabled";
inline constexpr const char* EEA = "eea";
inline constexpr const char* NOT_EEA = "not_eea";
std::string convert(int number);
std::optional<int> numberOf(std::string_view geography);
}  // namespace DebugGeography

}  // namespace services::ump
