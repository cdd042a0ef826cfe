// The scenario server's catalogue and worlds: what a request must carry, and which file answers it.
#include "tests/scenarios/scenario_server.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

// The query stays empty, so the code under test finds the fields in the form; Get does the
// reverse.
test_support::RecordedRequest Post(std::string path, std::vector<std::pair<std::string, std::string>> form) {
    test_support::RecordedRequest r;
    r.method = "POST";
    r.path = std::move(path);
    r.form = std::move(form);
    return r;
}

test_support::RecordedRequest Get(std::string path, std::string query = {}) {
    test_support::RecordedRequest r;
    r.method = "GET";
    r.path = std::move(path);
    r.query = std::move(query);
    return r;
}

// Binary mode keeps the line breaks as given, which the trimming checks depend on. The temporary
// stream closes at the end of its statement, so the text is on file before a loader opens it.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Declared first in each test, so the folder goes last, also when an ASSERT returns early. The
// error_code form keeps a failed removal from throwing out of the destructor.
struct Folder {
    std::string dir = testsupport::MakeTempDir("bbserver");
    ~Folder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// The small catalogue uses each piece of the line syntax: comments, an optional field, "...", a
// prefix path and one path with two forms.
TEST(ScenarioServerTest, TheCatalogueNamesWhatIsWrongWithARequest) {
    Folder folder;
    Write(fs::path(folder.dir) / "requests.txt",
          "# comment\n"
          "POST /user/checkUtil device_id app_ver country_code?  # a trailing comment\n"
          "GET /collect v t ...\n"
          "GET /icons/*\n"
          "POST /user/updateUserStatus device_id comment\n"
          "POST /user/updateUserStatus device_id delete_flg\n");
    std::string error;
    const auto catalogue = scenarios::Catalogue::Load(folder.dir + "/requests.txt", &error);
    ASSERT_TRUE(catalogue) << error;
    // In the "neither form" case both updateUserStatus lines fail, one for `comment` and one for
    // `delete_flg`; the expected text is that of the line written first.
    const struct {
        const char* what;
        test_support::RecordedRequest request;
        const char* fault;  // a part of the fault; empty: it fits
    } cases[] = {
        {"all fields", Post("/user/checkUtil", {{"device_id", "d"}, {"app_ver", "1"}, {"country_code", "JP"}}), ""},
        {"optional absent", Post("/user/checkUtil", {{"app_ver", "1"}, {"device_id", "d"}}), ""},
        {"required absent", Post("/user/checkUtil", {{"device_id", "d"}}), "without \"app_ver\""},
        {"unlisted field", Post("/user/checkUtil", {{"device_id", "d"}, {"app_ver", "1"}, {"x", "1"}}),
         "unknown field \"x\""},
        {"unknown path", Post("/user/nothing", {}), "does not know"},
        {"other method", Get("/user/checkUtil"), "does not know"},
        {"query fields and more", Get("/collect", "v=1&t=appview&cd=Map"), ""},
        {"query without t", Get("/collect", "v=1"), "without \"t\""},
        {"a prefix", Get("/icons/22.png"), ""},
        {"a path's first form", Post("/user/updateUserStatus", {{"device_id", "d"}, {"comment", "c"}}), ""},
        {"its second form", Post("/user/updateUserStatus", {{"device_id", "d"}, {"delete_flg", "1"}}), ""},
        {"neither form", Post("/user/updateUserStatus", {{"device_id", "d"}}), "without \"comment\""},
    };
    for (const auto& c : cases) {
        const std::string fault = catalogue->Check(c.request);
        // The empty expectation needs its own branch: find("") succeeds at 0 in any string, so the
        // substring test would pass whatever fault came back.
        if (*c.fault == '\0')
            EXPECT_EQ(fault, "") << c.what;
        else
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
    }
    // The path lacks its leading '/', and the line is the file's first, hence "bad.txt:1" in the
    // message.
    Write(fs::path(folder.dir) / "bad.txt", "POST user/checkUtil\n");
    EXPECT_FALSE(scenarios::Catalogue::Load(folder.dir + "/bad.txt", &error));
    EXPECT_NE(error.find("bad.txt:1"), std::string::npos) << error;
}

// The requests below build on one another: the World counts each by path and remembers the
// unanswered ones, so reordering or adding calls changes the later expectations.
TEST(ScenarioServerTest, AWorldAnswersByPathThenByAFieldsValue) {
    Folder folder;
    const fs::path world = fs::path(folder.dir) / "w";
    Write(world / "friend" / "loadUserOuchiInfo.json", R"({"who":"anyone","icon":"{server}/icons/1.png"})");
    Write(world / "friend" / "loadUserOuchiInfo@ouchi_user_id=21.json", R"({"who":"Hana"})");
    Write(world / "user" / "checkUtil@device_id=a.json", R"({"for":"a"})");
    // The body holds the mark on purpose, to show that a picture is sent without replacement.
    Write(world / "icons" / "1.png", "PNGBYTES{server}");
    // Two line breaks here and one in the next file, so the trimming is tested for more than a
    // single character.
    Write(world / "user" / "check.json", "{\"bonus\":0}\n\n");
    Write(world / "user" / "check@first.json", "{\"bonus\":1}\n");
    std::string error;
    auto w = scenarios::World::Load(folder.dir, "w", &error);
    ASSERT_TRUE(w) << error;
    // Type and body are joined so that one comparison covers both. Each call goes through Reply
    // and therefore counts as a request.
    const auto body = [&](const test_support::RecordedRequest& r) {
        const auto reply = w->Reply(r, "https://h:1");
        return reply ? reply->contentType + " " + reply->body : std::string("none");
    };
    EXPECT_EQ(body(Post("/friend/loadUserOuchiInfo", {{"ouchi_user_id", "21"}})),
              "application/json {\"who\":\"Hana\"}");
    // No variant has the value 22, so the search goes on to the plain file, whose mark becomes the
    // address passed in.
    EXPECT_EQ(body(Post("/friend/loadUserOuchiInfo", {{"ouchi_user_id", "22"}})),
              "application/json {\"who\":\"anyone\",\"icon\":\"https://h:1/icons/1.png\"}");
    EXPECT_EQ(body(Post("/user/checkUtil", {{"device_id", "a"}})), "application/json {\"for\":\"a\"}");
    EXPECT_EQ(body(Post("/user/checkUtil", {{"device_id", "b"}})), "none") << "no plain reply beside the variant";
    EXPECT_EQ(body(Get("/icons/1.png")), "image/png PNGBYTES{server}") << "pictures go as they are";
    EXPECT_EQ(body(Post("/user/other", {})), "none");
    // A day's first check apart from the later ones; the line breaks after a JSON body go.
    EXPECT_EQ(body(Post("/user/check", {})), "application/json {\"bonus\":1}");
    // The path's count is now 1, then 2, so the "@first" file is passed over and the plain one
    // answers both times.
    EXPECT_EQ(body(Post("/user/check", {})), "application/json {\"bonus\":0}");
    EXPECT_EQ(body(Post("/user/check", {})), "application/json {\"bonus\":0}");
    // What no file answered, for the run's faults.
    EXPECT_EQ(w->Unanswered(), (std::vector<std::string>{"POST /user/checkUtil", "POST /user/other"}));

    EXPECT_FALSE(scenarios::World::Load(folder.dir, "missing", &error));
    // Refused for its "..", before the folder is even looked up.
    EXPECT_FALSE(scenarios::World::Load(folder.dir, "../w", &error));
    // With ".json" cut, the condition is "novalue": neither "first" nor a pair with '=', so the
    // whole world is refused because of one file name.
    Write(fs::path(folder.dir) / "bad" / "x@novalue.json", "{}");
    EXPECT_FALSE(scenarios::World::Load(folder.dir, "bad", &error));
    EXPECT_NE(error.find("PATH@FIELD=VALUE"), std::string::npos) << error;
}

}  // namespace
