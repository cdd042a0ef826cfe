#include "foundation/net/Collection.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/core/Debug.h"
#include "tests/support/engine_fixture.h"

namespace {

using Brightvale::Basic::Collection;
using Brightvale::Basic::Hashtable;
using Brightvale::Basic::TextDictionary;

constexpr const char* kOdd = "Hash requires an even number of arguments!";

class CollectionTest : public testsupport::EngineTest {
protected:
    CollectionTest() { Debug::SetIsDebugBuild(true); }
};

TEST_F(CollectionTest, MissingCollectionsCountAsEmpty) {
    const std::optional<std::vector<int>> none;
    const std::optional<std::vector<int>> empty = std::vector<int>{};
    const std::vector<int> some = {1};
    EXPECT_TRUE(Collection::IsNullOrEmpty(none));
    EXPECT_TRUE(Collection::IsNullOrEmpty(empty));
    EXPECT_FALSE(Collection::IsNullOrEmpty(some));
    EXPECT_TRUE(Collection::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_FALSE(Collection::IsNullOrEmpty(&some));

    // By index: outside the list, or a missing element there.
    const std::vector<std::shared_ptr<int>> items = {std::make_shared<int>(1), nullptr};
    EXPECT_FALSE(Collection::IsNullOrEmpty(items, 0));
    EXPECT_TRUE(Collection::IsNullOrEmpty(items, 1));
    EXPECT_TRUE(Collection::IsNullOrEmpty(items, 2));
    EXPECT_TRUE(Collection::IsNullOrEmpty(items, -1));
    EXPECT_TRUE(Collection::IsNullOrExist(items, 1));
    EXPECT_FALSE(Collection::IsNullOrExist(std::vector<std::string>{""}, 0));  // a text is never missing
    EXPECT_TRUE(Collection::IsNullOrEmpty(std::optional<std::vector<int>>(), 0));

    std::optional<TextDictionary> dictionary;
    EXPECT_TRUE(Collection::IsNullOrEmpty(dictionary, "a"));
    dictionary.emplace();
    dictionary->Add("a", "");
    EXPECT_FALSE(Collection::IsNullOrEmpty(dictionary, "a"));
    EXPECT_TRUE(Collection::IsNullOrEmpty(dictionary, "b"));
}

TEST_F(CollectionTest, AddCollectionAppendsThePresentElementsInOrder) {
    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(2);
    using List = std::vector<std::shared_ptr<int>>;
    EXPECT_FALSE(Collection::AddCollection<std::shared_ptr<int>>(std::nullopt, {}).has_value());
    auto made = Collection::AddCollection<std::shared_ptr<int>>(std::nullopt, {a, nullptr, b});
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(*made, (List{a, b}));
    auto grown = Collection::AddCollection<std::shared_ptr<int>>(List{b}, {a});
    EXPECT_EQ(*grown, (List{b, a}));

    EXPECT_FALSE(Collection::ToList(std::vector<int>{}).has_value());
    EXPECT_EQ(*Collection::ToList(std::vector<int>{3, 4}), (std::vector<int>{3, 4}));
}

TEST_F(CollectionTest, NameAndValueListsBecomeTablesInOrder) {
    std::optional<TextDictionary> table;
    EXPECT_EQ(Collection::CollectionToDictionary(table, {}), nullptr);
    EXPECT_FALSE(table.has_value());  // untouched

    TextDictionary* filled = Collection::CollectionToDictionary(table, {"b", "2", "a", "1"});
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(filled, &*table);
    EXPECT_EQ(table->entries(), (std::vector<TextDictionary::Entry>{{"b", "2"}, {"a", "1"}}));

    // Merged after what is there; a name given twice keeps its first value.
    Collection::CollectionToDictionary(table, {"c", "3", "a", "9"});
    EXPECT_EQ(table->entries(), (std::vector<TextDictionary::Entry>{{"b", "2"}, {"a", "1"}, {"c", "3"}}));

    auto fresh = Collection::CollectionToDictionary(std::vector<std::string>{"x", "1"});
    ASSERT_TRUE(fresh.has_value());
    EXPECT_EQ(*fresh->Find("x"), "1");

    auto hash = Collection::CollectionToHashtable(std::vector<std::any>{std::string("k"), 5, 7, std::any()});
    ASSERT_TRUE(hash.has_value());
    EXPECT_EQ(std::any_cast<int>(hash->at("k")), 5);
    EXPECT_FALSE(Collection::IsNullOrEmpty(hash, std::any(std::string("k"))));
    EXPECT_TRUE(Collection::IsNullOrEmpty(hash, std::any(7)));  // filed, but holds nothing
    EXPECT_TRUE(Collection::IsNullOrEmpty(hash, std::any(std::string("none"))));
    EXPECT_FALSE(Collection::CollectionToHashtable(std::vector<std::string>{}).has_value());
    EXPECT_FALSE(log.Contains(kOdd));
}

TEST_F(CollectionTest, AnOddListIsAnErrorAndGivesNothing) {
    std::optional<TextDictionary> table;
    EXPECT_EQ(Collection::CollectionToDictionary(table, {"a", "1", "b"}), nullptr);
    ASSERT_TRUE(table.has_value());
    EXPECT_TRUE(table->empty());
    EXPECT_FALSE(Collection::CollectionToHashtable(std::vector<std::string>{"a"}).has_value());
    EXPECT_FALSE(Collection::CollectionToHashtable(std::vector<std::any>{1, 2, 3}).has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, kOdd));
}

}  // namespace
