/*
 * Answers exchanges from prepared replies instead of the network. Start records the request, picks
 * a reply and either delivers it at once or keeps it pending; Poll counts pending replies down and
 * delivers those that are due. Cancelled exchanges are dropped, and Shutdown ends the rest with an
 * error.
 */
#include "engine/net/scripted_transport.h"

#include <utility>

namespace engine::net {

// With atPoll at 0 or less the reply is delivered inside Start; 1 means the first Poll after it.
ScriptedReply ScriptedReply::Answer(std::string body, long status, int atPoll) {
    ScriptedReply r;
    r.kind = Kind::Answer;
    r.body = std::move(body);
    r.status = status;
    r.atPoll = atPoll;
    return r;
}

ScriptedReply ScriptedReply::Fail(std::string error, int atPoll) {
    ScriptedReply r;
    r.kind = Kind::Fail;
    r.status = 0;
    r.error = std::move(error);
    r.atPoll = atPoll;
    return r;
}

ScriptedReply ScriptedReply::Never() {
    ScriptedReply r;
    r.kind = Kind::Never;
    r.status = 0;
    return r;
}

void ScriptedTransport::Route(std::string urlPart, ScriptedReply reply) {
    routes_.emplace_back(std::move(urlPart), std::move(reply));
}

void ScriptedTransport::Queue(ScriptedReply reply) { queue_.push_back(std::move(reply)); }

// Routes are tried in the order they were added and can match again and again. A queued reply is
// used up, and only when no route matched; then comes the fallback, and last a failure that names
// the URL.
ScriptedReply ScriptedTransport::Pick(const std::string& url) {
    for (const auto& [part, reply] : routes_) {
        if (url.find(part) != std::string::npos) return reply;
    }
    if (!queue_.empty()) {
        ScriptedReply r = std::move(queue_.front());
        queue_.erase(queue_.begin());
        return r;
    }
    if (fallback_) return *fallback_;
    return ScriptedReply::Fail("no scripted reply for " + url);
}

void ScriptedTransport::Deliver(Exchange& exchange, const ScriptedReply& reply) {
    if (reply.kind == ScriptedReply::Kind::Fail) {
        // An empty message is replaced, so a scripted failure always carries some text.
        exchange.Finish(0, {}, reply.error.empty() ? std::string("scripted failure") : reply.error);
    } else {
        exchange.Finish(reply.status, reply.body, {});
    }
}

void ScriptedTransport::Start(const std::shared_ptr<Exchange>& exchange) {
    received_.push_back(
        {exchange->method, exchange->url, exchange->fields, exchange->body, exchange->contentType, exchange->options});
    ScriptedReply reply = Pick(exchange->url);
    if (reply.kind != ScriptedReply::Kind::Never && reply.atPoll <= 0) {
        Deliver(*exchange, reply);
        return;
    }
    const int remaining = reply.atPoll;
    pending_.push_back({exchange, std::move(reply), remaining});
}

void ScriptedTransport::Poll() {
    ++polls_;
    // Runs before the countdown, so a cancelled exchange gets no reply even if one is due on this
    // poll.
    std::erase_if(pending_, [](const Pending& p) { return p.exchange->cancelled; });
    for (auto it = pending_.begin(); it != pending_.end();) {
        // A Never reply is not counted down and waits for cancellation or Shutdown. With atPoll 2
        // the first Poll leaves 1, and the second reaches 0 and delivers.
        if (it->reply.kind != ScriptedReply::Kind::Never && --it->remaining <= 0) {
            Deliver(*it->exchange, it->reply);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
}

void ScriptedTransport::Shutdown() {
    // The list is taken out first, so nothing counts as pending while the exchanges are being
    // finished.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) p.exchange->Finish(0, {}, "HTTP driver shut down");
}

}  // namespace engine::net
