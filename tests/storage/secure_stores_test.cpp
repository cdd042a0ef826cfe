// The dormant encrypted stores: cipher outputs against the openssl command line, key checks, the
// key layout in the settings store, the JSON record store and the array utility.
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/assets.h"
#include "engine/store/store.h"
#include "storage/Serialize.h"
#include "storage/secure/CipherCore.h"
#include "storage/secure/Prefs.h"
#include "storage/secure/RijndaelCrypt.h"
#include "storage/secure/Security.h"
#include "storage/secure/SingleDatabaseSQLiteManager.h"
#include "storage/secure/ZDatabase.h"
#include "storage/secure/ZDatabaseFacade.h"
#include "tests/support/engine_fixture.h"

namespace {

using storage::secure::ArgumentError;
using storage::secure::Bytes;

// 16 characters: 32 bytes of UTF-16LE, so the key is those 32 bytes and the IV the first 16.
struct Profile {
    // This text must never reach the log: the facade test saves it and then checks that the log
    // holds the key alone.
    std::string name;
    int level = 0;
    ENGINE_JSON_FIELDS(name, level)
};

// The list sits in a struct so that its JSON carries a field name. The serializer test searches
// the stored text for that name to tell plain JSON from cipher text.
struct Stars {
    std::vector<int> stars;
    ENGINE_JSON_FIELDS(stars)
};

// Sixteen characters is the shortest text the length check accepts; PasswordsAreCheckedByLength
// shows 15 refused.
constexpr const char* kTextPassword = "0123456789abcdef";

// Password, Salt and DBKeyStr are static, so they outlive the test that set them. The fixture
// gives the first two known values before a test and clears all three after it, so no test depends
// on what ran before.
class SecureStoresTest : public testsupport::EngineTest {
protected:
    // Assigns static settings and nothing else, so a test may call it a second time, as the
    // serializer test does after a restart.
    void SetUp() override {
        Brightvale::Basic::Security::Password = "Abp706Lqj093Lok4";
        Brightvale::Basic::Security::Salt = "SampleSalt013";
    }
    void TearDown() override {
        Brightvale::Basic::Security::Password.clear();
        Brightvale::Basic::Security::Salt.clear();
        ZDatabase::DBKeyStr.clear();
    }
    // The key text is set before the component is added, so whatever runs on its creation already
    // finds it. A test that restarts the engine calls this again to get a store from the new run.
    ZDatabase* MakeStore() {
        ZDatabase::DBKeyStr = "{6f1c2a9e-4b7d-4e21-9a3f-0c5d8e7b1a24}{b2e4d6f8-1a3c-4e5f-8d7b-9c0a1e2f3d4c}";
        auto* go = engine::GameObject::Create("ZDatabase");
        return go->AddComponent<ZDatabase>();
    }
};

// Expected values: printf TEXT | iconv -t utf-16le | openssl enc -aes-256-cbc -K <key> -iv <iv> -base64,
// and for Security `openssl kdf ... PBKDF2` for the key and IV, then openssl enc.
TEST_F(SecureStoresTest, CiphersMatchTheOpensslCommandLine) {
    // The text is 8 characters, 16 bytes in UTF-16LE. That fills one AES block exactly, so padding
    // adds a whole second block: 32 bytes, or 44 characters of base64.
    RijndaelCrypt crypt{std::string_view(kTextPassword)};
    EXPECT_EQ(crypt.EncryptToString(std::string_view("hello ねこ")), "pkWx0dhKOYCD2gd//nOQrAJpwd1fcA0Vek7CKIjev5s=");
    EXPECT_EQ(crypt.DecryptToString(std::string_view("pkWx0dhKOYCD2gd//nOQrAJpwd1fcA0Vek7CKIjev5s=")), "hello ねこ");

    // The same text gives a single block here: in UTF-8 it is 6 one-byte and 2 three-byte
    // characters, 12 bytes, which leaves room for the padding within 16.
    EXPECT_EQ(Brightvale::Basic::Security::EncryptString("hello ねこ"), "aCnT3ab90FF4M5643Oj5Tb==");
    EXPECT_EQ(Brightvale::Basic::Security::DecryptString("aCnT3ab90FF4M5643Oj5Tb=="), "hello ねこ");
}

TEST_F(SecureStoresTest, PasswordsAreCheckedByLength) {
    struct Case {
        const char* what;
        // Construction is wrapped in a function so that an exception comes when the loop calls it,
        // not while the table is being built.
        std::function<void()> make;
        const char* error;  // nullptr: accepted
    };
    // Byte passwords meet two limits with separate messages: 15 bytes fails the first, 20 passes
    // it and fails the second, 32 passes both.
    const Case cases[] = {
        {"text of 15", [] { RijndaelCrypt c{std::string_view("0123456789abcde")}; },
         "Password must be at least 16 char long"},
        {"text of 16", [] { RijndaelCrypt c{std::string_view("0123456789abcdef")}; }, nullptr},
        {"15 bytes", [] { RijndaelCrypt c{Bytes(15, 1)}; }, "Password must be at least 16 bytes long"},
        {"20 bytes", [] { RijndaelCrypt c{Bytes(20, 1)}; }, "Password must be at least 32 byte in length"},
        {"32 bytes", [] { RijndaelCrypt c{Bytes(32, 1)}; }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.error) {
            EXPECT_NO_THROW(c.make());
            continue;
        }
        // A plain try block instead of EXPECT_THROW, because the message and the parameter name
        // are compared too.
        try {
            c.make();
            ADD_FAILURE() << "accepted";
        } catch (const ArgumentError& e) {
            EXPECT_STREQ(e.what(), c.error);
            EXPECT_EQ(e.paramName, "password");
        }
    }
    // A key of 32 bytes passes both length checks, so the errors below come from the text
    // arguments. Empty text is a bad argument in both directions, while text that is not base64 is
    // a runtime error.
    RijndaelCrypt crypt{Bytes(32, 7)};
    EXPECT_THROW(crypt.EncryptToString(std::string_view("")), ArgumentError);
    EXPECT_THROW(crypt.DecryptToString(std::string_view("")), ArgumentError);
    EXPECT_THROW(crypt.DecryptToString(std::string_view("not base64!")), std::runtime_error);
}

TEST_F(SecureStoresTest, SecurityNeedsItsSettings) {
    // One setting is spoiled at a time, and the password is put back before the salt is shortened,
    // so each failure has a single cause.
    Brightvale::Basic::Security::Password.clear();
    EXPECT_THROW(Brightvale::Basic::Security::EncryptString("x"), ArgumentError);
    Brightvale::Basic::Security::Password = "Abp706Lqj093Lok4";
    Brightvale::Basic::Security::Salt = "short";
    EXPECT_THROW(Brightvale::Basic::Security::EncryptString("x"), ArgumentError);
    Brightvale::Basic::Security::Salt = "SampleSalt013";
    // This cipher text decrypts under the fixture's settings, as the openssl test shows, so the
    // password given as the second argument is what makes it fail.
    EXPECT_THROW(Brightvale::Basic::Security::DecryptString("aCnT3ab90FF4M5643Oj5Tb==", "wrong-password-1"),
                 std::runtime_error);
}

TEST_F(SecureStoresTest, StoreKeepsEachKindUnderItsKeys) {
    ZDatabase* db = MakeStore();
    db->WriteEnc("name", "ポチ");
    db->WriteEnc("coins", 1200);
    db->WriteEnc("ratio", 0.25f);
    db->WriteEnc("on", true);
    db->WriteEnc("where", engine::Vector3(1.5f, -2, 3));
    // Zero and 255 are included because a store that treated the bytes as terminated text would
    // cut the array at its first element.
    db->WriteEnc("blob", Bytes{0, 1, 255});
    // Parsed from upper case and expected back in lower case below, so callers must not compare
    // the printed form with their input letter for letter.
    db->WriteEnc("id", *storage::secure::Guid::Parse("6F1C2A9E-4B7D-4E21-9A3F-0C5D8E7B1A24"));

    EXPECT_NE(engine::Settings::GetString("name"), "ポチ");  // stored as cipher text
    EXPECT_TRUE(engine::Settings::HasKey("V3_where"));
    EXPECT_EQ(db->ReadEncString("name"), "ポチ");
    // The default differs from the stored value here and in the reads below, so a read that fell
    // back to it would show.
    EXPECT_EQ(db->ReadEncInt("coins", -1), 1200);
    EXPECT_EQ(db->ReadEncFloat("ratio", -1), 0.25f);
    EXPECT_TRUE(db->ReadEncBool("on", false));
    EXPECT_EQ(db->ReadEncVector3("where"), engine::Vector3(1.5f, -2, 3));
    EXPECT_EQ(db->ReadEncBytes("blob"), (Bytes{0, 1, 255}));
    EXPECT_EQ(db->ReadEncGuid("id")->ToString(), "6f1c2a9e-4b7d-4e21-9a3f-0c5d8e7b1a24");

    // A truth value reads true only when it is "1"; a vector with a missing component is zero.
    db->WriteEnc("two", 2);
    // The key exists, so the default of true is not used: a stored 2 simply reads as false.
    EXPECT_FALSE(db->ReadEncBool("two", true));
    // A vector is spread over several keys, and losing one of them is enough to lose the whole
    // value.
    engine::Settings::DeleteKey("V3_where");
    EXPECT_EQ(db->ReadEncVector3("where"), engine::Vector3::zero());
    // Missing keys give the defaults.
    EXPECT_EQ(db->ReadEncString("none"), "");
    EXPECT_EQ(db->ReadEncInt("none", 7), 7);
    EXPECT_FALSE(db->ReadEncBytes("none"));

    // Writes are on disk at once: a new run reads them.
    RestartEngine();
    // The pointer is reassigned so that the read goes through a store created after the restart,
    // which has seen none of the writes.
    db = MakeStore();
    EXPECT_EQ(db->ReadEncInt("coins", -1), 1200);
}

TEST_F(SecureStoresTest, PlainFormsAndTheFacade) {
    ZDatabase::Write("v", engine::Vector2(3, 4));
    // The key with this prefix holds the second component, 4, not the first.
    EXPECT_EQ(engine::Settings::GetFloat("V2_v"), 4.0f);
    // Written through one class and read through the other: both use the same keys in the settings
    // store.
    EXPECT_EQ(Brightvale::Basic::Data::ZDatabase::LoadVector2("v"), engine::Vector2(3, 4));
    ZDatabase::Write("flag", 2);
    EXPECT_FALSE(ZDatabase::ReadBool("flag", true));

    auto* picture = engine::media::Texture::Create(3, 2);
    // The marked pixel is in the second of two rows, so an image turned upside down on its way
    // through the store would have it in row 0.
    picture->SetPixel(1, 1, engine::Color(1, 0, 0, 1));
    Brightvale::Basic::Data::ZDatabase::Save("pic", *picture);
    auto* back = Brightvale::Basic::Data::ZDatabase::LoadEngineTexture("pic");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->GetPixel32(1, 1).r, 255);

    Brightvale::Basic::Data::ZDatabase::Save("profile", Profile{"secret-name", 4});
    EXPECT_EQ(Brightvale::Basic::Data::ZDatabase::Load("profile", Profile{}).level, 4);
    EXPECT_FALSE(log.Contains("secret-name"));  // the log names the key only
    EXPECT_TRUE(log.Contains("Key : profile"));
    // Puts text that is not JSON directly under the key. Load then logs the failure and returns
    // the caller's default, here the profile named d.
    ZDatabase::Write("broken", "{not json");
    EXPECT_EQ(Brightvale::Basic::Data::ZDatabase::Load("broken", Profile{"d", 1}).name, "d");
    EXPECT_TRUE(log.Contains("読み込みに失敗しました。"));
    // The type is spelled out because it cannot be deduced from nullptr.
    Brightvale::Basic::Data::ZDatabase::Save<Profile>("none", nullptr);
    EXPECT_TRUE(log.Contains("dataが設定されていません。"));
}

TEST_F(SecureStoresTest, SerializeStoresEncryptedJson) {
    using Brightvale::Basic::Data::Serialize;
    Serialize::Save("StageStarsData", Stars{{3, 1, 2}});
    EXPECT_EQ(Serialize::File().GetString("StageStarsData").find("stars"), std::string::npos);
    // The record has to be committed before the restart for the new run to find it on disk.
    Serialize::Commit();
    RestartEngine();
    SetUp();
    auto loaded = Serialize::Load<Stars>("StageStarsData");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->stars, (std::vector<int>{3, 1, 2}));
    EXPECT_FALSE(Serialize::Load<Stars>("missing"));
    // As base64 this is only three bytes, less than one cipher block. Load gives the same empty
    // result as for a missing key and does not throw.
    Serialize::File().SetString("damaged", "AAAA");
    EXPECT_FALSE(Serialize::Load<Stars>("damaged"));
}

TEST_F(SecureStoresTest, PrefsJoinAndSplit) {
    using Brightvale::Basic::Data::Prefs;
    EXPECT_EQ(Prefs::Save<std::string>("list", ",", {"a", "b", "c"}), "a,b,c");
    // The separator is stored beside the list, which is why Load takes none.
    EXPECT_EQ(engine::Settings::GetString("Separator_list"), ",");
    EXPECT_EQ(Prefs::Load<std::string>("list", "").value(), (std::vector<std::string>{"a", "b", "c"}));

    Prefs::Save<int>("nums", ";", {1, 2});
    // Replaces the list but leaves the stored separator. The text splits into 1, x, an empty part
    // and 3; the two parts that are not numbers become the default -1 and keep their places.
    engine::Settings::SetString("nums", "1;x;;3");
    EXPECT_EQ(Prefs::Load<int>("nums", -1).value(), (std::vector<int>{1, -1, -1, 3}));
    EXPECT_FALSE(Prefs::Load<int>("absent", 0));
    EXPECT_EQ(Prefs::Save<int>("", ",", {1}), "");
    EXPECT_EQ(Prefs::Save<int>("k", ",", {}), "");
}

TEST_F(SecureStoresTest, SingleDatabaseManager) {
    using Brivo::SQLite::SingleDatabaseSQLiteManager;
    auto* manager = SingleDatabaseSQLiteManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(SingleDatabaseSQLiteManager::Instance(), manager);
    manager->Open("none");  // no asset set: logged, nothing opened
    EXPECT_TRUE(log.Contains("データベースが設定されていません。"));
    EXPECT_THROW(manager->LastInsertRowId(), std::runtime_error);

    auto shipped = engine::Assets::LoadBytes("db/UserDB");
    ASSERT_TRUE(shipped);
    engine::Assets::RegisterBytes("db/Sample.db", *shipped);
    // The name is given without the .db under which the asset was registered.
    manager->databaseFile = "db/Sample";
    ASSERT_NO_THROW(manager->Open("user"));
    // An open manager refuses a second Open, even for the same name; Close has to come first.
    EXPECT_THROW(manager->Open("user"), std::runtime_error);
    EXPECT_FALSE(manager->Key("00ff"));
    ASSERT_TRUE(manager->Connection()->Execute("CREATE TABLE t (v INTEGER)").ok());
    ASSERT_TRUE(manager->Connection()->Execute("INSERT INTO t VALUES (?)", 5).ok());
    // The column v is not the primary key, so the id is the row's own number, 1, and not the
    // inserted 5.
    EXPECT_EQ(manager->LastInsertRowId(), 1);
    manager->Close();
    EXPECT_EQ(manager->Connection(), nullptr);
}

}  // namespace
