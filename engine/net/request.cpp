/*
 * Turns a request into an Exchange that it shares with the transport. Start copies the request's
 * data into it, refuses unsuitable addresses and finds the driver; from then on the transport
 * fills in the result and the accessors read it. In the other direction the request signals
 * through the abandoned and cancelled flags. Until Start there is no exchange, and the accessors
 * return empty values.
 */
#include "engine/net/request.h"

#include "engine/net/engine_http.h"

#include "engine/core/log.h"

namespace engine::net {
namespace {
// The accessors return references, so their empty result needs a string that outlives the call.
const std::string kEmpty;

// Only web addresses are fetched; libcurl would otherwise guess a scheme for "host/path" or take
// file:// and the like.
bool IsWebUrl(std::string_view url) {
    const std::size_t hostStart = WebSchemeLength(url);
    if (hostStart == 0) return false;
    // "https:///x" has no host; libcurl would take "x" as one and look it up.
    return hostStart < url.size() && url[hostStart] != '/' && url[hostStart] != '?' && url[hostStart] != '#';
}
bool IsHttpsUrl(std::string_view url) { return WebSchemeLength(url) == std::string_view("https://").size(); }
}  // namespace

std::size_t WebSchemeLength(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (url.size() < scheme.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < scheme.size() && same; ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            same = c == scheme[i];
        }
        if (same) return scheme.size();
    }
    return 0;
}

Request::Request(std::string url) : url_(std::move(url)), method_("GET") {}

Request::Request(std::string url, Form form) : url_(std::move(url)), method_("POST"), form_(std::move(form)) {}

// Moving exchange_ leaves the source with none, so its destructor does not abandon the transfer
// that now belongs here.
Request::Request(Request&& other) noexcept
    : url_(std::move(other.url_)),
      method_(std::move(other.method_)),
      form_(std::move(other.form_)),
      options_(other.options_),
      driver_(std::move(other.driver_)),
      hasDriver_(other.hasDriver_),
      exchange_(std::move(other.exchange_)) {}

Request& Request::operator=(Request&& other) noexcept {
    if (this != &other) {
        // The transfer held so far is marked abandoned before its exchange is replaced, so its
        // reply is not collected for nobody.
        Abandon();
        url_ = std::move(other.url_);
        method_ = std::move(other.method_);
        form_ = std::move(other.form_);
        options_ = other.options_;
        driver_ = std::move(other.driver_);
        hasDriver_ = other.hasDriver_;
        exchange_ = std::move(other.exchange_);
    }
    return *this;
}

Request::~Request() { Abandon(); }

void Request::Abandon() {
    // A finished exchange needs no mark. Letting go of it here does not end the transfer, because
    // the transport holds its own reference.
    if (exchange_ && !exchange_->done) exchange_->abandoned = true;
    exchange_.reset();
}

// Does not call the transport: the flag stays on the exchange until the next poll sees it. Calling
// this before Start or after the end does nothing.
void Request::Cancel() {
    if (!exchange_ || exchange_->done) return;
    exchange_->cancelled = true;
    exchange_->abandoned = true;
    exchange_->Finish(0, {}, "request given up");
}

void Request::SetDriver(HttpDriver& driver) {
    // The weak reference does not keep the core alive. hasDriver_ tells a driver that was never
    // set from one that has since been destroyed, as both would lock to null.
    driver_ = driver.core();
    hasDriver_ = true;
}

void Request::Start() {
    if (exchange_) {
        engine::Log::Warning("HTTP: a request was started twice; the second start is ignored");
        return;
    }
    auto ex = std::make_shared<Exchange>();
    ex->method = method_;
    ex->url = url_;
    ex->options = options_;
    if (method_ == "POST") {
        ex->fields = form_.fields();
        ex->body = form_.Encode();
        ex->contentType = "application/x-www-form-urlencoded";
    }
    // Stored before the checks, so a refused request also reads as done with its error, and
    // starting it again is ignored.
    exchange_ = ex;
    if (!IsWebUrl(url_)) {
        ex->Finish(0, {}, "not an http or https URL");
        return;
    }
    if (options_.httpsOnly && !IsHttpsUrl(url_)) {
        ex->Finish(0, {}, "refused: not an https URL");
        return;
    }
    // Must come before Default is asked: creating the engine's service sets its driver as the
    // default. Without an engine, Default falls back to the process-wide driver.
    if (!hasDriver_) detail::EnsureEngineDriver();
    std::shared_ptr<HttpDriver::Core> core = hasDriver_ ? driver_.lock() : HttpDriver::Default().core();
    if (!core) {
        ex->Finish(0, {}, "HTTP driver shut down");
        return;
    }
    detail::StartExchange(*core, ex);
}

const std::string& Request::error() const { return exchange_ ? exchange_->error : kEmpty; }

// Body text is withheld until the exchange is done, so a caller never sees a partial reply as the
// whole.
const std::string& Request::text() const { return exchange_ && exchange_->done ? exchange_->reply : kEmpty; }

// A view into the reply, not a copy; it must not be used after this request is destroyed or
// assigned over.
std::span<const std::uint8_t> Request::bytes() const {
    const std::string& t = text();
    return {reinterpret_cast<const std::uint8_t*>(t.data()), t.size()};
}

}  // namespace engine::net
