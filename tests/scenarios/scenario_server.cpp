/*
 * Loads the two kinds of committed file that play the game server, a request catalogue and a
 * folder of reply files, and matches recorded requests against them. Both loaders give an empty
 * optional and a message in `error` when they refuse their input. Checking a request against the
 * catalogue looks at field names alone and changes nothing. Answering one picks a reply file by
 * path, field value and whether the path was asked before, and it updates two pieces of shared
 * state under one mutex: the counts by path and the list of unanswered requests. The reply files
 * are read whole at load and stay unchanged, so they are searched without the lock.
 */
#include "tests/scenarios/scenario_server.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <tuple>

namespace scenarios {

namespace fs = std::filesystem;

namespace {

// The match is exact and case-sensitive: "A.PNG" would be text/plain. The type also decides in
// World::Reply whether the body has its server mark replaced.
std::string ContentTypeOf(const fs::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".json") return "application/json";
    if (ext == ".png") return "image/png";
    if (ext == ".html") return "text/html";
    return "text/plain";
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

std::string WithServer(std::string text, const std::string& serverUrl) {
    const std::string mark = "{server}";
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + serverUrl.size()))
        text.replace(at, mark.size(), serverUrl);
    return text;
}

std::vector<std::string> RequestFields(const test_support::RecordedRequest& request) {
    std::vector<std::string> names;
    // One field in the form hides the whole query: a POST to "/x?a=1" with the form b=2 yields
    // only "b".
    const auto& fields = request.form.empty() ? test_support::ParseForm(request.query) : request.form;
    for (const auto& [name, value] : fields) names.push_back(name);
    return names;
}

// Unlike RequestFields, this falls through to the query whenever the form lacks the name, even if
// the form has other fields. The first of several equal names wins, and a field sent empty gives
// the same result as an absent one.
std::string RequestField(const test_support::RecordedRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.form)
        if (key == name) return value;
    for (const auto& [key, value] : test_support::ParseForm(request.query))
        if (key == name) return value;
    return {};
}

std::optional<Catalogue> Catalogue::Load(const std::string& file, std::string* error) {
    std::ifstream in(file);
    if (!in) {
        *error = "no request catalogue " + file;
        return std::nullopt;
    }
    Catalogue catalogue;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so the number in an error is the
        // line an editor shows.
        ++number;
        // The cut is made at the first '#' anywhere, so neither a path nor a field name can
        // contain one. A line that is all comment becomes empty and is dropped when no method can
        // be read.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Entry entry;
        if (!(words >> entry.method)) continue;
        if (!(words >> entry.path) || entry.path.front() != '/') {
            *error = file + ":" + std::to_string(number) + ": a line is METHOD /PATH FIELD...";
            return std::nullopt;
        }
        if (entry.path.back() == '*') {
            entry.prefix = true;
            entry.path.pop_back();
        }
        for (std::string field; words >> field;) {
            if (field == "...")
                entry.anyMore = true;
            else if (field.back() == '?')
                entry.optional.push_back(field.substr(0, field.size() - 1));
            else
                entry.required.push_back(field);
        }
        catalogue.entries_.push_back(std::move(entry));
    }
    return catalogue;
}

// Lines are tried in file order and the first that fits settles it. If several lines share the
// method and path but none fits, the fault of the earliest is the one reported.
std::string Catalogue::Check(const test_support::RecordedRequest& request) const {
    const std::vector<std::string> fields = RequestFields(request);
    const std::string what = request.method + " " + request.path;
    std::string firstFault;
    bool known = false;
    for (const Entry& e : entries_) {
        if (e.method != request.method) continue;
        // rfind with position 0 can match only at the start, which makes it a begins-with test.
        if (!(e.prefix ? request.path.rfind(e.path, 0) == 0 : request.path == e.path)) continue;
        known = true;
        std::string faults;
        for (const std::string& name : e.required)
            if (!Contains(fields, name)) faults += " without \"" + name + "\";";
        if (!e.anyMore)
            for (const std::string& name : fields)
                if (!Contains(e.required, name) && !Contains(e.optional, name))
                    faults += " with the unknown field \"" + name + "\";";
        if (faults.empty()) return {};
        if (firstFault.empty()) firstFault = what + ":" + faults;
    }
    if (!known) return what + ": the server does not know this request (tests/scenarios/server/requests.txt)";
    return firstFault;
}

std::optional<World> World::Load(const std::string& serverDir, const std::string& name, std::string* error) {
    const fs::path root = fs::path(serverDir) / name;
    std::error_code ec;
    // An empty name would make the server folder itself the world, with every real world a
    // subfolder of it; ".." could lead out of it.
    if (name.empty() || name.find("..") != std::string::npos || !fs::is_directory(root, ec)) {
        *error = "no world " + root.string();
        return std::nullopt;
    }
    World world;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        // generic_string writes '/' on every platform, so the key compares directly with a request
        // path: <root>/user/check.json gives "/user/check.json".
        std::string relative = "/" + fs::relative(it->path(), root).generic_string();
        File file;
        file.contentType = ContentTypeOf(it->path());
        std::ifstream in(it->path(), std::ios::binary);
        file.body.assign(std::istreambuf_iterator<char>(in), {});
        // "x.json" answers "/x"; a file of another kind answers its own name. The game takes a JSON
        // reply only as it ends, with its "}": the line break an editor leaves goes.
        if (it->path().extension() == ".json") {
            relative.erase(relative.size() - 5);
            while (!file.body.empty() && std::isspace(static_cast<unsigned char>(file.body.back())))
                file.body.pop_back();
        }
        // Done after the ".json" ending is cut, so "@ouchi_user_id=21.json" yields the value "21"
        // and not "21.json".
        if (const auto at = relative.find('@'); at != std::string::npos) {
            const std::string condition = relative.substr(at + 1);
            relative.erase(at);
            const auto eq = condition.find('=');
            if (condition == "first") {
                file.first = true;
            } else if (eq == std::string::npos) {
                *error = it->path().string() + ": a variant is named PATH@FIELD=VALUE or PATH@first";
                return std::nullopt;
            } else {
                file.field = condition.substr(0, eq);
                file.value = condition.substr(eq + 1);
            }
        }
        world.byPath_[relative].push_back(std::move(file));
    }
    if (world.byPath_.empty()) {
        *error = "the world " + root.string() + " has no reply files";
        return std::nullopt;
    }
    // Variants before the plain reply, the first request's reply first of all, in name order, so the
    // choice does not hang on the folder's order.
    for (auto& [path, files] : world.byPath_)
        std::sort(files.begin(), files.end(), [](const File& a, const File& b) {
            // Find takes the first file that fits, and a plain reply fits every request, so at the
            // front it would hide the variants. "@first" ranks 0, "@ouchi_user_id=21" 1 and the
            // plain file 2.
            const auto rank = [](const File& f) { return f.first ? 0 : !f.field.empty() ? 1 : 2; };
            return std::tuple(rank(a), a.field, a.value) < std::tuple(rank(b), b.field, b.value);
        });
    return world;
}

const World::File* World::Find(const test_support::RecordedRequest& request, bool first) const {
    const auto it = byPath_.find(request.path);
    if (it == byPath_.end()) return nullptr;
    // A plain file passes both tests and so acts as the fallback; a path with variants only can
    // still end in null. The pointer refers into byPath_, so it holds only while that map is left
    // alone.
    for (const File& file : it->second) {
        if (file.first && !first) continue;
        if (!file.field.empty() && RequestField(request, file.field) != file.value) continue;
        return &file;
    }
    return nullptr;
}

std::vector<std::string> World::Unanswered() const {
    // The mutex is held through a pointer because a std::mutex cannot be moved, while Load hands
    // the World out by value. The list is copied under the lock.
    std::lock_guard lock(*mutex_);
    return unanswered_;
}

std::optional<test_support::ServerReply> World::Reply(const test_support::RecordedRequest& request,
                                                      const std::string& serverUrl) {
    bool first = false;
    {
        std::lock_guard lock(*mutex_);
        // Reading and raising the count under one lock lets only one of two concurrent requests
        // see 0. The count goes by path alone, whatever the method, and rises even when no file
        // answers.
        first = asked_[request.path]++ == 0;
    }
    const File* file = Find(request, first);
    if (!file) {
        std::lock_guard lock(*mutex_);
        unanswered_.push_back(request.method + " " + request.path);
        return std::nullopt;
    }
    test_support::ServerReply reply;
    // A picture must keep its exact bytes, so the mark is replaced only in the other types.
    reply.body = file->contentType == "image/png" ? file->body : WithServer(file->body, serverUrl);
    reply.contentType = file->contentType;
    return reply;
}

}  // namespace scenarios
