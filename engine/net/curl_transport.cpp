/*
 * Carries exchanges over the network with libcurl. Start turns an exchange into a configured easy
 * handle on one shared multi handle, Poll drives the handles and picks up the finished ones,
 * Complete turns curl's result into a status, body and error, and Remove releases what a transfer
 * holds. The address of the Transfer is given to libcurl both as private data and as the write
 * callback's argument, which is the way back from a handle to its exchange. A started transfer
 * leaves the list by completing, by being cancelled or by Shutdown.
 */
#include "engine/net/curl_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <string_view>

#include "engine/core/log.h"
#include "engine/net/request.h"

namespace engine::net {

// libcurl holds raw pointers to this object and to its errorBuffer, so it must stay at one address
// until its easy handle is cleaned up. The list holds it by unique_ptr, so growing the list does
// not move it.
struct CurlTransport::Transfer {
    std::shared_ptr<Exchange> exchange;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string received;
    // Counts the kept and the dropped bytes alike, so the cap also stops an abandoned transfer,
    // whose received string no longer grows.
    std::size_t receivedBytes = 0;
    std::size_t cap = 0;
    bool overCap = false;
    // Started on https: every redirect must stay on https, or the form would go out in clear.
    bool secureOnly = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

// Runs curl_global_init once per process, however many transports are made. A failure is only
// logged here.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) engine::Log::Error("HTTP: libcurl failed to initialise");
    });
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<CurlTransport::Transfer*>(user);
    const size_t n = size * count;
    // Compared by subtraction because receivedBytes never passes cap, so the difference cannot
    // wrap, while a sum could overflow. With a cap of 10 and 7 bytes received, a chunk of 3 is
    // taken and a chunk of 4 stops the transfer. libcurl reports that stop as a plain write error,
    // so overCap keeps the real reason for Complete.
    if (n > t->cap - t->receivedBytes) {
        t->overCap = true;
        return CURL_WRITEFUNC_ERROR;
    }
    t->receivedBytes += n;
    // Nobody will read a dropped request's reply; only its size is kept, for the cap.
    if (!t->exchange->abandoned) t->received.append(data, n);
    return n;
}

// Scheme, host and port only: the path and query may carry what the log must not show.
std::string Origin(CURL* easy) {
    std::string origin = "the server";
    CURLU* url = curl_url();
    char* effective = nullptr;
    // The effective URL belongs to the easy handle and is not freed here; the parts taken from the
    // parsed URL are separate allocations and are.
    if (url && curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective &&
        curl_url_set(url, CURLUPART_URL, effective, 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        char* port = nullptr;
        if (curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
            origin = std::string(scheme) + "://" + host;
            // Without flags libcurl gives a port only when the URL spells one out, so a default
            // port is left off the text.
            if (curl_url_get(url, CURLUPART_PORT, &port, 0) == CURLUE_OK) origin += std::string(":") + port;
        }
        // curl_free accepts null, so parts that were not read need no check.
        curl_free(scheme);
        curl_free(host);
        curl_free(port);
    }
    curl_url_cleanup(url);
    return origin;
}

std::string CapError(std::size_t cap) { return "reply larger than " + std::to_string(cap) + " bytes"; }

}  // namespace

CurlTransport::CurlTransport() { GlobalInit(); }

CurlTransport::~CurlTransport() { Shutdown(); }

// The multi handle is made on the first call. Each failure finishes the exchange before returning,
// so the request reads the error at once; on success nothing moves until the next Poll.
void CurlTransport::Start(const std::shared_ptr<Exchange>& exchange) {
    if (!multi_) {
        multi_ = curl_multi_init();
        if (!multi_) {
            exchange->Finish(0, {}, "could not start the HTTP transfer");
            return;
        }
    }
    auto t = std::make_unique<Transfer>();
    t->exchange = exchange;
    t->cap = exchange->options.maxReplyBytes;
    t->easy = curl_easy_init();
    if (!t->easy) {
        exchange->Finish(0, {}, "could not start the HTTP transfer");
        return;
    }
    // The connect timeout and the low-speed pair are raised to at least 1, because libcurl takes 0
    // there as its own default or as no check at all. A total timeout of 0 or less becomes 0,
    // which means no limit.
    const RequestOptions& o = exchange->options;
    CURL* e = t->easy;
    bool ok = true;
    // Remembers whether an option failed. Later options are still set, but a single failure keeps
    // the transfer from being added below.
    auto set = [&ok](CURLcode c) { ok = ok && c == CURLE_OK; };
    set(curl_easy_setopt(e, CURLOPT_URL, exchange->url.c_str()));
    set(curl_easy_setopt(e, CURLOPT_PRIVATE, t.get()));
    set(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer));
    set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
    set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
    t->secureOnly = WebSchemeLength(exchange->url) == std::string_view("https://").size();
    set(curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, t->secureOnly ? "https" : "http,https"));
    set(curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L));
    set(curl_easy_setopt(e, CURLOPT_MAXREDIRS, 8L));
    set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L));
    set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L));
    if (!o.caFile.empty()) set(curl_easy_setopt(e, CURLOPT_CAINFO, o.caFile.c_str()));
    // A proxy from the environment must never carry loopback traffic.
    set(curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1"));
    set(curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(std::max<long long>(1, o.connectTimeout.count()))));
    set(curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, std::max(1L, o.lowSpeedBytes)));
    set(curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max<long long>(1, o.lowSpeedTime.count()))));
    set(curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<long long>(0, o.totalTimeout.count()))));
    set(curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->cap)));
    set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody));
    set(curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get()));
    // The body size must be set before COPYPOSTFIELDS, which copies that many bytes during the
    // call. In the other order libcurl would measure the body up to its first zero byte.
    if (exchange->method == "POST") {
        // libcurl keeps a pointer to this list rather than a copy, so the list is held in the
        // Transfer until the handle is gone.
        t->headers = curl_slist_append(t->headers, ("Content-Type: " + exchange->contentType).c_str());
        // No "100-continue" round trip before the body.
        t->headers = curl_slist_append(t->headers, "Expect:");
        set(curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers));
        set(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(exchange->body.size())));
        set(curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, exchange->body.c_str()));
    } else {
        set(curl_easy_setopt(e, CURLOPT_HTTPGET, 1L));
    }
    // This transfer is not in transfers_ yet, so its handle and headers are released here and not
    // through Remove.
    if (!ok || curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        curl_slist_free_all(t->headers);
        curl_easy_cleanup(e);
        exchange->Finish(0, {}, "could not start the HTTP transfer");
        return;
    }
    transfers_.push_back(std::move(t));
}

void CurlTransport::Poll() {
    if (!multi_ || transfers_.empty()) return;
    // A given-up request's transfer ends here; its connection is closed, not kept for reuse.
    for (std::size_t i = transfers_.size(); i-- > 0;) {
        // Remove erases entry i, and walking from the back means only entries already looked at
        // shift. There is no Finish here, because Request::Cancel finished the exchange when it
        // set the flag.
        if (transfers_[i]->exchange->cancelled) Remove(transfers_[i].get());
    }
    if (transfers_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    // OnBody runs inside this call, for whatever data has arrived.
    const CURLMcode mc = curl_multi_perform(multi, &running);
    if (mc != CURLM_OK) engine::Log::Warning(std::string("HTTP: ") + curl_multi_strerror(mc));
    int left = 0;
    // The message is no longer valid once its handle is removed, so the result is passed by value
    // and msg is not touched after Complete.
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        if (t) Complete(t, msg->data.result);
    }
}

void CurlTransport::Complete(Transfer* t, int code) {
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    std::string error;
    // The cap is checked first, since a stop by OnBody would otherwise read as a write error.
    // CURLE_FILESIZE_EXCEEDED covers a reply whose announced length is already over the cap.
    if (t->overCap || code == CURLE_FILESIZE_EXCEEDED) {
        error = CapError(t->cap);
        t->received.clear();
    } else if (code == CURLE_UNSUPPORTED_PROTOCOL && t->secureOnly && status >= 300 && status < 400) {
        // The redirect named another scheme; nothing was sent to it.
        error = "redirect from https to a non-https address refused";
        t->received.clear();
    } else if (code != CURLE_OK) {
        error = curl_easy_strerror(static_cast<CURLcode>(code));
        if (t->errorBuffer[0] != '\0') error += std::string(": ") + t->errorBuffer;
        // Every request of an unreachable server fails quietly into its failure path; say it once.
        if (!warnedUnreachable_ && (code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST ||
                                    code == CURLE_COULDNT_RESOLVE_PROXY)) {
            // One flag serves the whole transport, not each server, and it is not reset; later
            // connection failures show only in their own exchanges.
            warnedUnreachable_ = true;
            engine::Log::Warning("HTTP: cannot connect to " + Origin(t->easy) + " (" + error +
                                 "); requests to it fail until it answers");
        }
    }
    // Remove destroys *t, so the exchange and body are taken out first. Finish comes last, when
    // the transfer no longer counts as in flight.
    auto exchange = t->exchange;
    std::string body = std::move(t->received);
    Remove(t);
    exchange->Finish(status, std::move(body), std::move(error));
}

// The order matters: the easy handle leaves the multi handle before its cleanup, and the Transfer
// is erased last because the handle points into it. After this call t is dangling.
void CurlTransport::Remove(Transfer* t) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    curl_easy_cleanup(t->easy);
    curl_slist_free_all(t->headers);
    auto it = std::find_if(transfers_.begin(), transfers_.end(), [t](const auto& p) { return p.get() == t; });
    if (it != transfers_.end()) transfers_.erase(it);
}

// Finishes what is left with an error, then frees the multi handle once no easy handle is attached
// to it. A repeated call, such as the destructor's, finds nothing to do.
void CurlTransport::Shutdown() {
    while (!transfers_.empty()) {
        auto exchange = transfers_.back()->exchange;
        Remove(transfers_.back().get());
        exchange->Finish(0, {}, "HTTP driver shut down");
    }
    if (multi_) {
        curl_multi_cleanup(static_cast<CURLM*>(multi_));
        multi_ = nullptr;
    }
}

}  // namespace engine::net
