// The contact form: the account name into an address of the mail service, the subject and body in
// order, percent-encoded into one "mailto:" address for the URL handler, and the remote switch of
// its button. Real save record; the URL opener records what it was given.
#include <string>
#include <vector>

#include "app/MainManager.h"
#include "engine/input/camera.h"
#include "engine/input/input_script.h"
#include "engine/net/escape.h"
#include "engine/sdk/url_opener.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/popup_list.h"
#include "foundation/ui/MessageWindow.h"
#include "online/ContactManager.h"
#include "scenes/run_objects.h"
#include "scenes/setting_online_windows.h"
#include "scenes/ui_parts.h"
#include "storage/SaveData.h"
#include "tests/support/engine_fixture.h"

namespace {

class ContactManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        run = scenes::BuildRunObjects({.startMainManager = false});
        run.save->data.resisteredId = "R-77";
        Language(false);
        {
            engine::BuildScope scope;  // as a scene builds it: the moments run once the fields are set
            holder = engine::GameObject::Create("Holder");
            window = engine::GameObject::Create("Window");
            button = engine::GameObject::Create("ContactButton");
            button->AddComponent<engine::ui::Button>();
            form = scenes::BuildContactForm(holder.get(), window.get(), button.get(), 70);
        }
        contact = window->GetComponent<ContactManager>();
        Frames(2);
        form->Open();
        Frames(30);
    }

    static void Language(bool japanese) {
        const int v = japanese ? MainManager::languageJapanese : MainManager::languageEnglish;
        engine::Settings::SetInt(MainManager::settingLanguageKey, v);
        engine::Settings::SetInt(MainManager::settingButtonLanguageKey, v);
    }

    // Types the text (none: the field keeps its hint) and sends; the address opened, if any.
    std::string Send(const std::string& typed) {
        contact->gmailInput->SetValue(typed);
        const std::size_t before = engine::sdk::UrlOpener::Current().requests().size();
        contact->OpenMailer();
        const auto& requests = engine::sdk::UrlOpener::Current().requests();
        return requests.size() > before ? requests.back().url : std::string();
    }
    bool ErrorShown() const {
        return contact->errorLabel->gameObject()->activeSelf() && !contact->desLabel->gameObject()->activeSelf();
    }
    static std::string Recipient(const std::string& url) {
        const std::size_t q = url.find('?');
        return url.substr(0, q);
    }

    scenes::RunObjects run;
    engine::Ref<engine::GameObject> holder, window, button;
    engine::Ref<MessageWindow> form;
    engine::Ref<ContactManager> contact;
};

TEST_F(ContactManagerTest, TheAccountNameBecomesAnAddressOfTheMailService) {
    struct Case {
        std::string typed;
        std::string address;  // empty: the error shows and nothing is opened
    };
    const std::vector<Case> cases = {
        {"taro", "taro@gmail.com"}, {"taro@x.jp", "taro@gmail.com"}, {"taro@", "taro@gmail.com"}, {"@x", ""}, {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        contact->SetText();
        const std::string url = Send(c.typed);
        if (c.address.empty()) {
            EXPECT_EQ(url, "");
            EXPECT_TRUE(ErrorShown());
            EXPECT_EQ(contact->errorLabel->text(), "Please enter the Gmail.");
            EXPECT_TRUE(contact->errorTween->enabled());
            continue;
        }
        EXPECT_FALSE(ErrorShown());
        EXPECT_EQ(contact->gmailInput->value(), c.address);
        EXPECT_EQ(contact->gmailLabel->text(), c.address);
        EXPECT_NE(url.find(engine::net::EscapeDataString("Gmail    : " + c.address + "\n")), std::string::npos) << url;
    }
    // The hint follows the button language; sending while it shows is the error too.
    contact->gmailInput->SetValue("");
    EXPECT_EQ(contact->gmailLabel->text(), ContactManager::ExampleGmailEN);
    Language(true);
    contact->SetText();
    EXPECT_EQ(contact->gmailLabel->text(), ContactManager::ExampleGmailJP);
    EXPECT_EQ(Send(""), "");
    EXPECT_EQ(contact->errorLabel->text(), "Gmailを入力してね！");
    // Another domain as a start-up setting.
    eng().app().config[ContactManager::MailDomainConfigKey] = "mail.example";
    EXPECT_NE(Send("hana").find("hana%40mail.example"), std::string::npos);
}

TEST_F(ContactManagerTest, TheMailIsOneEncodedAddressWithTheSubjectAndBodyInOrder) {
    ContactManager::ContactFlag = true;
    ContactManager::MAIL_ADRESS = "help@burrowbay.example";
    Language(true);
    contact->SetText();
    Frames(1);  // the first category shows after the frame
    ASSERT_EQ(contact->popupLabel->text(), "未反映商品");
    contact->popupList->Show();
    ASSERT_TRUE(contact->popupList->Select(1));
    const std::string url = Send("たろう あ");
    EXPECT_EQ(
        url,
        "mailto:help@burrowbay.example?subject=Paw%20Moor%20%E3%80%90%E3%83%90%E3%82%B0%E5%A0%B1%E5%91%8A%E3%80%91"
        "&body="
        "%E3%81%A9%E3%81%AE%E3%82%88%E3%81%86%E3%81%AA%E3%83%90%E3%82%B0%E3%81%A7%E3%81%99%E3%81%8B%EF%BC%9F"
        "%0A%E3%83%BB%0A%0A%E3%81%A9%E3%81%AE%E3%82%BF%E3%82%A4%E3%83%9F%E3%83%B3%E3%82%B0%E3%81%A7%E7%99%BA"
        "%E7%94%9F%E3%81%97%E3%81%BE%E3%81%97%E3%81%9F%E3%81%8B%EF%BC%9F%0A%E3%83%BB%0A%0A%E3%81%9D%E3%81%AE"
        "%E4%BB%96%E3%81%94%E8%87%AA%E7%94%B1%E3%81%AB%E5%85%A5%E5%8A%9B%E3%81%97%E3%81%A6%E3%81%8F%E3%81%A0"
        "%E3%81%95%E3%81%84%E3%80%82%0A%E3%83%BB%0A%0A---------%E4%BB%A5%E4%B8%8B%E3%81%AE%E5%86%85%E5%AE%B9"
        "%E3%81%AF%E3%81%9D%E3%81%AE%E3%81%BE%E3%81%BE%E3%81%A7---------%0A%0AGmail%20%20%20%20%3A%20"
        "%E3%81%9F%E3%82%8D%E3%81%86%20%E3%81%82%40gmail.com%0AID%20%20%20%20%20%20%20%3A%20R-77%0A"
        "Ver%20%20%20%20%20%20%3A%202.0.4%0AOS%20%20%20%20%20%20%20%3A%20Android%20OS%2013%20%2F%20API-33%0A"
        "Device%20%20%20%3A%20Headless%20Phone%0ALanguage%20%3A%20Japanese%0A");
    EXPECT_TRUE(engine::sdk::UrlOpener::Current().requests().back().opened());
}

TEST_F(ContactManagerTest, ADeliveredAddressThatIsNotOnePlainAddressFallsBackToTheBuiltInOne) {
    struct Case {
        std::string delivered;
        std::string recipient;
    };
    const std::vector<Case> cases = {
        {"help@x.jp", "mailto:help@x.jp"},
        {"a@b.jp?cc=c", "mailto:support@burrowbay.example"},
        {"a@b.jp&bcc=c@d.jp", "mailto:support@burrowbay.example"},
        {"a@b.jp#x", "mailto:support@burrowbay.example"},
        {"a b@c.jp", "mailto:support@burrowbay.example"},
        {"a@b@c.jp", "mailto:support@burrowbay.example"},
        {"a@b.jp\n", "mailto:support@burrowbay.example"},
        {"nobody", "mailto:support@burrowbay.example"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delivered);
        ContactManager::MAIL_ADRESS = c.delivered;
        EXPECT_EQ(Recipient(Send("taro")), c.recipient);
    }
    // The built-in address is a start-up setting; the default stands for one that is not an address.
    ContactManager::MAIL_ADRESS = "a@b.jp?cc=c";
    eng().app().config[ContactManager::SupportAddressConfigKey] = "desk@burrowbay.example";
    EXPECT_EQ(Recipient(Send("taro")), "mailto:desk@burrowbay.example");
    eng().app().config[ContactManager::SupportAddressConfigKey] = "desk@x.jp?to=y@z.jp";
    EXPECT_EQ(Recipient(Send("taro")), "mailto:support@burrowbay.example");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not one plain address"));
}

TEST_F(ContactManagerTest, TheButtonShowsOnlyWhenTheFormIsSwitchedOnWithAnAddress) {
    struct Case {
        bool flag;
        std::string address;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{
             {false, "", false}, {false, "help@x.jp", false}, {true, "", false}, {true, "help@x.jp", true}}) {
        SCOPED_TRACE(std::to_string(c.flag) + " " + c.address);
        ContactManager::ContactFlag = c.flag;
        ContactManager::MAIL_ADRESS = c.address;
        Frames(1);
        EXPECT_EQ(button->activeSelf(), c.shown);
    }
    // The send button takes no touch while the drop-down is open.
    contact->popupList->Show();
    ASSERT_TRUE(contact->popupList->isOpen());
    Frames(1);
    EXPECT_FALSE(contact->yesCollider->enabled());
    contact->popupList->Close();
    Frames(1);
    EXPECT_TRUE(contact->yesCollider->enabled());
}

// The form on a screen, played by taps: the category box opens its rows over the fields, a row
// picks its category for the mail's subject, and the rows close again.
class ContactFormTouchTest : public ContactManagerTest {
protected:
    void SetUp() override {
        run = scenes::BuildRunObjects({.startMainManager = false});
        Language(false);
        {
            engine::BuildScope scope;
            scenes::parts::MakeCamera();
            engine::GameObject* root = scenes::parts::MakeRoot("UI Root")->gameObject();
            holder = scenes::parts::Child(root, "Holder");
            window = scenes::parts::Child(root, "Window");
            button = scenes::parts::MakeButton(root, "ContactButton", "btn_menu", "", 100, 40, 5, {0, -360, 0})
                         ->gameObject();
            form = scenes::BuildContactForm(holder.get(), window.get(), button.get(), 70);
        }
        contact = window->GetComponent<ContactManager>();
        ContactManager::ContactFlag = true;
        ContactManager::MAIL_ADRESS = "help@example.com";
        Frames(2);
    }
    // A tap at the object's place on the screen, and the frames for it to arrive.
    void Tap(engine::GameObject* go) {
        const engine::input::Camera* camera = engine::input::Camera::main();
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 at = camera->WorldToScreenPoint(go->transform().position());
        const std::string x = std::to_string(static_cast<int>(at.x)), y = std::to_string(static_cast<int>(at.y));
        ASSERT_TRUE(engine::input::InstallScript("1 down " + x + " " + y + "\n2 up " + x + " " + y + "\n").ok);
        Frames(4);
    }
    engine::GameObject* Row(int i) const { return contact->popupList->itemRows[static_cast<size_t>(i)]->gameObject(); }
};

TEST_F(ContactFormTouchTest, TheCategoryRowsAreTappedToChooseTheSubject) {
    Tap(button.get());
    Frames(30);
    ASSERT_TRUE(form->GetWindowActiveInHierarchy());
    engine::ui::PopupList* list = contact->popupList.get();
    ASSERT_EQ(list->itemRows.size(), 3u);
    EXPECT_EQ(contact->popupLabel->text(), "Purchase");
    EXPECT_FALSE(Row(0)->activeInHierarchy()) << "the rows show only while the list is open";

    Tap(list->gameObject());
    ASSERT_TRUE(list->isOpen());
    const std::vector<std::string> names = {"Purchase", "Bug report", "Other"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Row(i)->activeInHierarchy());
        EXPECT_EQ(list->itemRows[static_cast<size_t>(i)]->label->text(), names[static_cast<size_t>(i)]);
    }
    // The second row lies over the mail field: the row takes the tap.
    Tap(Row(2));
    EXPECT_FALSE(list->isOpen());
    EXPECT_FALSE(Row(0)->activeInHierarchy());
    EXPECT_EQ(contact->popupLabel->text(), "Other");
    EXPECT_TRUE(contact->yesCollider->enabled());
    const std::string url = Send("kuro");
    EXPECT_NE(url.find("?subject=" + engine::net::EscapeDataString("Paw Moor 【Other】")), std::string::npos) << url;
    EXPECT_NE(url.find(engine::net::EscapeDataString("Please enter free text.")), std::string::npos) << url;

    // Japanese buttons: the rows follow the list the form was refilled with.
    Language(true);
    contact->SetText();
    Frames(1);
    Tap(list->gameObject());
    ASSERT_TRUE(list->isOpen());
    EXPECT_EQ(list->itemRows[1]->label->text(), "バグ報告");
    Tap(Row(1));
    EXPECT_EQ(contact->popupLabel->text(), "バグ報告");
}

}  // namespace
