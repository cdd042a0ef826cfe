/*
 * Settles how an exchange ends: a transport hands Finish the status, the body and possibly an
 * error text, and Finish decides which error the request shows, taking the wording for HTTP
 * failures from StatusText.
 */
#include "engine/net/transport.h"

#include <utility>

namespace engine::net {

std::string StatusText(long status) {
    const char* reason = nullptr;
    switch (status) {
        case 400: reason = "Bad Request"; break;
        case 401: reason = "Unauthorized"; break;
        case 402: reason = "Payment Required"; break;
        case 403: reason = "Forbidden"; break;
        case 404: reason = "Not Found"; break;
        case 405: reason = "Method Not Allowed"; break;
        case 406: reason = "Not Acceptable"; break;
        case 407: reason = "Proxy Authentication Required"; break;
        case 408: reason = "Request Timeout"; break;
        case 409: reason = "Conflict"; break;
        case 410: reason = "Gone"; break;
        case 411: reason = "Length Required"; break;
        case 412: reason = "Precondition Failed"; break;
        case 413: reason = "Content Too Large"; break;
        case 414: reason = "URI Too Long"; break;
        case 415: reason = "Unsupported Media Type"; break;
        case 416: reason = "Range Not Satisfiable"; break;
        case 417: reason = "Expectation Failed"; break;
        case 421: reason = "Misdirected Request"; break;
        case 422: reason = "Unprocessable Content"; break;
        case 425: reason = "Too Early"; break;
        case 426: reason = "Upgrade Required"; break;
        case 428: reason = "Precondition Required"; break;
        case 429: reason = "Too Many Requests"; break;
        case 431: reason = "Request Header Fields Too Large"; break;
        case 451: reason = "Unavailable For Legal Reasons"; break;
        case 500: reason = "Internal Server Error"; break;
        case 501: reason = "Not Implemented"; break;
        case 502: reason = "Bad Gateway"; break;
        case 503: reason = "Service Unavailable"; break;
        case 504: reason = "Gateway Timeout"; break;
        case 505: reason = "HTTP Version Not Supported"; break;
        case 507: reason = "Insufficient Storage"; break;
        case 511: reason = "Network Authentication Required"; break;
        default:
            // A code missing from the table is named by its class: 418 gives "418 Client Error"
            // and 599 gives "599 Server Error". The last arm takes whatever lies below 300.
            reason = status >= 500   ? "Server Error"
                     : status >= 400 ? "Client Error"
                     : status >= 300 ? "Redirection"
                                     : "OK";
            break;
    }
    return std::to_string(status) + " " + reason;
}

void Exchange::Finish(long httpStatus, std::string body, std::string transportError) {
    // The first ending wins. A second call leaves the status, error and reply of the first
    // untouched.
    if (done) return;
    done = true;
    status = httpStatus;
    // A transport error outranks the status: 503 with the text "timed out" reads "timed out", not
    // "503 Service Unavailable". With no text and status 200 the error stays empty, which marks
    // success.
    if (!transportError.empty()) {
        error = std::move(transportError);
    } else if (httpStatus >= 400) {
        error = StatusText(httpStatus);
    }
    // An abandoned exchange still gets its status and error, but the body is dropped with the
    // parameter.
    if (!abandoned) reply = std::move(body);
}

}  // namespace engine::net
