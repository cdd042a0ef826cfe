#pragma once
// One HTTP request: a GET, or a POST of form fields. Start it, then read it each frame until it is
// done. Dropping the object while it is in flight lets the transfer run to its end (within its
// transport limits), and the reply is thrown away; Cancel ends the transfer itself.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/net/form.h"
#include "engine/net/http_driver.h"
#include "engine/net/transport.h"

namespace engine::net {

// The length of a leading "http://" or "https://", in any case; 0 when the text has neither.
std::size_t WebSchemeLength(std::string_view url);

class Request {
public:
    // A GET.
    explicit Request(std::string url);
    // A POST whose body is the form, application/x-www-form-urlencoded.
    Request(std::string url, Form form);
    static Request Get(std::string url) { return Request(std::move(url)); }
    static Request Post(std::string url, Form form) { return Request(std::move(url), std::move(form)); }

    Request(Request&& other) noexcept;
    Request& operator=(Request&& other) noexcept;
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    ~Request();

    // Before Start.
    void SetOptions(const RequestOptions& options) { options_ = options; }
    void SetDriver(HttpDriver& driver);

    // Hands the request to its driver's transport; a second call does nothing.
    void Start();

    // Gives a started request up: it reads as done with the error "request given up" at once,
    // and the transport ends its transfer and closes its connection on its next poll.
    void Cancel();

    bool isStarted() const { return exchange_ != nullptr; }
    bool isDone() const { return exchange_ && exchange_->done; }
    // Empty unless done with a transport error or an HTTP error status ("404 Not Found").
    const std::string& error() const;
    // 0 until a status arrived.
    long responseCode() const { return exchange_ ? exchange_->status : 0; }
    // The reply body once done (empty before).
    const std::string& text() const;
    std::span<const std::uint8_t> bytes() const;

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }
    const Form& form() const { return form_; }
    const RequestOptions& options() const { return options_; }

private:
    void Abandon();

    std::string url_;
    std::string method_;
    Form form_;
    RequestOptions options_;
    std::weak_ptr<HttpDriver::Core> driver_;
    bool hasDriver_ = false;
    std::shared_ptr<Exchange> exchange_;
};

}  // namespace engine::net
