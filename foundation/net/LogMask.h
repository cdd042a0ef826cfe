#pragma once
// The device identifier is the player's only credential, and the device-change codes hand the
// whole account to another phone: the debug log shows only enough of them to tell them apart.
#include <string>
#include <string_view>

namespace foundation::net {

// True for the form fields and reply keys that carry those secrets, in any letter case.
bool IsSecretName(std::string_view name);

// "" stays ""; a text of 8 characters or more keeps its first two, anything else becomes "***".
std::string MaskSecret(std::string_view value);

// The value of a form field as the log may show it.
std::string MaskField(std::string_view name, std::string_view value);

// Reply or request text with the value of every secret key masked: "key": "value" or "key": 123,
// the same inside JSON held as escaped text ({\"key\":\"value\"}), and form or query text
// (key=value&...). Keys match in any letter case; everything else is left as it came, so broken
// JSON is masked too.
std::string MaskSecretsInText(std::string_view text);

// Every appearance of the secret's value in the text masked, under any key or none: as it stands,
// percent-encoded (either hex case, "+" for a space) and JSON-escaped. Values under 4 characters
// are left alone: they would mask ordinary words and numbers.
std::string MaskValue(std::string_view text, std::string_view secret);

// A line for the log: MaskValue with the device id of this run.
std::string MaskDeviceId(std::string_view text);

}  // namespace foundation::net
