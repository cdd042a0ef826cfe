/*
 * Pins the exact text of chosen form names and values, so that tidying an odd spelling such as
 * pruduct_id fails here.
 */
#include "foundation/net/Post.h"

#include <string>
#include <type_traits>

#include <gtest/gtest.h>

namespace {

using Brightvale::Runtime::Web::Json::Post;

// The names that break the vocabulary's rule (capitalised words for lower-case underscored names).
TEST(PostTest, TheIrregularNamesCarryTheServersSpelling) {
    EXPECT_EQ(std::string(Post::UserValue01), "user_value01");
    EXPECT_EQ(std::string(Post::UserValue1), "user_value01");
    EXPECT_EQ(std::string(Post::FBIdentity), "friend_identity");
    EXPECT_EQ(std::string(Post::PruductId), "pruduct_id");
    // AppVerStr holds a field name, AppVer a value as text and AppVerCode a number, so the three
    // can't stand in for one another.
    EXPECT_EQ(std::string(Post::AppVerStr), "app_ver");
    EXPECT_EQ(std::string(Post::AppVer), "1");
    static_assert(std::is_same_v<decltype(Post::AppVerCode), const int>);
    EXPECT_EQ(Post::AppVerCode, 105);
    EXPECT_EQ(std::string(Post::ENGINE_DEVICE_ID).size(), 12u);
    EXPECT_EQ(std::string(Post::ENGINE_COUNTRY), "JP");
    EXPECT_EQ(std::string(Post::UserState10), "user_state10");
}

}  // namespace
