#pragma once
// The game server of the scenario runs, from committed files under tests/scenarios/server/:
//
// - requests.txt, the catalogue of every request the game may send: one line per request,
//   `METHOD PATH FIELD...`, where a field ending in "?" may be absent and "..." allows fields not
//   listed; a PATH ending in "*" stands for every path that begins so. The fields are the form
//   fields of a form body, else the query's names. A request the catalogue does not know, one
//   without a required field or with one it does not list, is a fault of the run. A request that
//   is sent in more than one form has a line per form; it fits when it fits one of them.
// - <world>/, a world's reply files, by request path: `<world>/user/checkUtil.json` is the reply
//   to "/user/checkUtil"; `<world>/friend/loadUserOuchiInfo@ouchi_user_id=21.json` the reply when
//   the request's field has that value (before the plain file); `<path>@first.json` the reply to
//   the first such request of a run, as a server that keeps state answers a day's first check
//   apart from the later ones; a file named as the path itself
//   (`<world>/icons/22.png`) is sent as it is, typed by its extension. In a run on a world, a
//   request none of its files (nor the scenario's own replies) answers is a fault too.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/http/local_http_server.h"

namespace scenarios {

class Catalogue {
public:
    // The catalogue of a file; empty with the reason in `error` when a line cannot be read.
    static std::optional<Catalogue> Load(const std::string& file, std::string* error);
    // Empty when the request fits its line, else what is wrong with it.
    std::string Check(const test_support::RecordedRequest& request) const;

private:
    struct Entry {
        std::string method;
        std::string path;
        bool prefix = false;
        bool anyMore = false;
        std::vector<std::string> required;
        std::vector<std::string> optional;
    };
    std::vector<Entry> entries_;
};

class World {
public:
    // The reply files of tests/scenarios/server/<name>; empty with the reason when there are none.
    static std::optional<World> Load(const std::string& serverDir, const std::string& name, std::string* error);
    // The reply to a request, with {server} already replaced by `serverUrl`; empty when no file answers.
    // It counts the request (for the "first" replies): call it once per request.
    std::optional<test_support::ServerReply> Reply(const test_support::RecordedRequest& request,
                                                   const std::string& serverUrl);
    // The requests Reply found no file for ("METHOD PATH"), in arrival order.
    std::vector<std::string> Unanswered() const;

private:
    struct File {
        std::string field;  // empty: the plain reply
        std::string value;
        bool first = false;  // only the first request of the path
        std::string body;
        std::string contentType;
    };
    const File* Find(const test_support::RecordedRequest& request, bool first) const;

    std::map<std::string, std::vector<File>> byPath_;
    std::shared_ptr<std::mutex> mutex_ = std::make_shared<std::mutex>();
    std::map<std::string, int> asked_;  // requests answered, by path
    std::vector<std::string> unanswered_;
};

// The fields a request carries, in the order sent: its form's names, else its query's.
std::vector<std::string> RequestFields(const test_support::RecordedRequest& request);
// The value of a request's field (form, else query), empty when absent.
std::string RequestField(const test_support::RecordedRequest& request, const std::string& name);
// `text` with every {server} replaced by the server's address.
std::string WithServer(std::string text, const std::string& serverUrl);

}  // namespace scenarios
