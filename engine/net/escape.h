#pragma once
// Escaping for URLs and form bodies. Text is UTF-8; escapes are per byte, upper-case hex.
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/form.h"

namespace engine::net {

// RFC 3986 data string: everything but the unreserved ALPHA DIGIT "-" "." "_" "~" is %XX.
std::string EscapeDataString(std::string_view text);
// RFC 3986 URI string: the unreserved and the reserved characters (":/?#[]@!$&'()*+,;=") stay,
// everything else (space, '%', '"', '<', non-ASCII, ...) is %XX.
std::string EscapeUriString(std::string_view text);
// Reverses %XX; a '%' not followed by two hex digits is kept as it is. '+' stays '+'.
std::string UnescapeDataString(std::string_view text);

// application/x-www-form-urlencoded: ALPHA DIGIT "*" "-" "." "_" stay, space is '+', the rest %XX.
std::string FormUrlEncode(std::string_view text);
// Reverses FormUrlEncode: '+' is a space, %XX a byte; a malformed '%' is kept as it is.
std::string FormUrlDecode(std::string_view text);

// "name=value&name=value", each side form-encoded, in order.
std::string EncodeForm(const std::vector<FormField>& fields);

// Splits a query or form body into its fields in order. A leading '?' is skipped, empty pieces
// ("a=1&&b=2") are dropped, a piece without '=' is a field with an empty value.
std::vector<FormField> ParseQuery(std::string_view query);

}  // namespace engine::net
