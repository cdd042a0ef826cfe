#pragma once
// A transport that answers as a test tells it, counted in driver polls (one per engine frame).
// Install it with HttpDriver::SetTransport; requests go through the same Request object.
//
// Each started request takes a reply from, in this order: the first route whose text occurs in its
// URL, else the next queued reply, else the fallback (by default a failure "no scripted reply for
// <url>" on the first poll, so a forgotten reply fails a test instead of hanging it).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/transport.h"

namespace engine::net {

struct ScriptedReply {
    enum class Kind { Answer, Fail, Never };
    Kind kind = Kind::Answer;
    // The poll after Start on which the request ends: 1 is the first poll, 0 ends it inside Start.
    int atPoll = 1;
    long status = 200;  // Answer: an error status reads as an error, as from a real server
    std::string body;   // Answer
    std::string error;  // Fail: the transport error text

    static ScriptedReply Answer(std::string body, long status = 200, int atPoll = 1);
    static ScriptedReply Fail(std::string error, int atPoll = 1);
    static ScriptedReply Never();
};

class ScriptedTransport final : public Transport {
public:
    // What a request brought, in the order requests started.
    struct Received {
        std::string method;
        std::string url;
        std::vector<FormField> fields;
        std::string body;
        std::string contentType;
        RequestOptions options;
    };

    void Route(std::string urlPart, ScriptedReply reply);
    void Queue(ScriptedReply reply);
    void SetFallback(ScriptedReply reply) { fallback_ = std::move(reply); }

    const std::vector<Received>& received() const { return received_; }
    std::uint64_t polls() const { return polls_; }

    void Start(const std::shared_ptr<Exchange>& exchange) override;
    void Poll() override;
    std::size_t inFlight() const override { return pending_.size(); }
    void Shutdown() override;

private:
    struct Pending {
        std::shared_ptr<Exchange> exchange;
        ScriptedReply reply;
        int remaining = 0;
    };
    ScriptedReply Pick(const std::string& url);
    static void Deliver(Exchange& exchange, const ScriptedReply& reply);

    std::vector<std::pair<std::string, ScriptedReply>> routes_;
    std::vector<ScriptedReply> queue_;
    std::optional<ScriptedReply> fallback_;
    std::vector<Received> received_;
    std::vector<Pending> pending_;
    std::uint64_t polls_ = 0;
};

}  // namespace engine::net
