/*
 * Counts log-in days, grants the day's reward and presents it behind a fading logo. On the first
 * frame the regular variant sends a request, and a reply that reports a new day leads through
 * InitLoginBonus, which counts, builds the grid and grants, to Open, which starts the fade.
 * UpdateOpenAnimation advances that fade each frame and hands over to ResultFadeFinish, which
 * opens the window. The variant with catBonusFlag sends nothing and depends on the static isBonus
 * that the regular one has set earlier in the run.
 */
#include "app/LoginBonus.h"

#include <algorithm>
#include <cctype>

#include "app/MainManager.h"
#include "engine/core/time.h"
#include "engine/store/store.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/core/String.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/Post.h"
#include "foundation/net/URL.h"
#include "foundation/ui/BreathMove.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/Show.h"
#include "storage/SaveData.h"

namespace {

std::string Append(std::initializer_list<std::string_view> texts) { return Brightvale::Basic::String::Append(texts); }
using Brightvale::Runtime::Web::Json::JsonManager;
using Brightvale::Runtime::Web::Json::URL;

// Grid cells are copies of bonusBase and bring its BreathMove along; removing it from past and
// coming days leaves only today's icon moving.
void RemoveBreath(engine::ui::Sprite* icon) {
    if (!icon) return;
    if (BreathMove* breath = icon->GetComponent<BreathMove>()) engine::Destroy(breath);
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void LoginBonus::InitOpenAnimation() {
    Show(loginBonusPanel.get(), false);
    Show(dispFilter.get(), false);
    if (engine::ui::Sprite* logo = loginBonusLogo.get()) {
        if (catBonusFlag) logo->SetSpriteName("cat_bonus_tx");
        // The fade starts from the logo's present alpha, so it has to be transparent before Open
        // runs.
        logo->SetAlpha(0);
    }
    loginBonusLogoFade = false;
    if (catBonusFlag) {
        // A null request marks the route without a server reply: the handler then looks at isBonus
        // alone.
        LoginBonusFlagSuccess(nullptr);
        return;
    }
    using Callback = Brightvale::Runtime::Web::Json::Callback;
    // The failure handler does nothing, so after a failed request the panel stays hidden and no
    // day is counted.
    auto operation = JsonManager::Create(
        URL::UtilFlags(), Callback(this, &LoginBonus::LoginBonusFlagSuccess),
        Callback(this, &LoginBonus::LoginBonusFlaggFailure), Callback(),
        {"device_id", Global::deviceId, Brightvale::Runtime::Web::Json::Post::AppVerStr,
         std::to_string(Brightvale::Runtime::Web::Json::Post::AppVerCode), "country_code", Lower(Global::country)});
    if (operation) operation->Start();
}

void LoginBonus::UpdateOpenAnimation() {
    if (!loginBonusLogoFade) return;
    engine::ui::Sprite* logo = loginBonusLogo.get();
    // Adding the elapsed seconds makes the fade last about one second at any frame rate. Without a
    // logo alpha counts as 1, so the fade ends on its first frame.
    const float alpha = std::min(1.0f, (logo ? logo->alpha() : 1.0f) + engine::Time::deltaTime());
    if (logo) logo->SetAlpha(alpha);
    if (alpha >= 1.0f) {
        loginBonusLogoFade = false;
        ResultFadeFinish();
    }
}

void LoginBonus::LoginBonusFlagSuccess(Request* request) {
    if (request) {
        const LoginBonusFlag* reply = request->GetJson<LoginBonusFlag>();
        // An unreadable reply falls back to the defaults, where bonus_flg is 0, and so counts as
        // no new day.
        loginBonusFlag = reply ? *reply : LoginBonusFlag{};
        continueFlag = loginBonusFlag.is_renzoku;
        if (loginBonusFlag.bonus_flg == 1) {
            isBonus = true;
            if (SaveData* save = SaveData::instance.get()) {
                // These daily counters change in memory only; saving is left to the calls made
                // from InitLoginBonus.
                save->data.friendStrokeGetNum = 0;
                save->data.videoAdsDaily = 0;
                save->data.facebookInviteNum = 0;
            }
            // The news waits a day less; no lower limit.
            MainManager::NewsLaterDay(MainManager::NewsLaterDay() - 1);
            InitLoginBonus();
            Open();
            RouletteManager::RouletteBonusFlag = true;
            RouletteManager::roulette_list = loginBonusFlag.roulette_list;
            RouletteManager::DispPercentageEqualFlag = loginBonusFlag.roulette_haba_type == 1;
            return;
        }
    }
    if (catBonusFlag && isBonus) {
        // Cleared before the bonus is shown, so one reported day gives this variant one showing
        // per run.
        isBonus = false;
        InitLoginBonus();
        Open();
    }
}

void LoginBonus::InitLoginBonus() {
    particleFlag = false;
    SaveData* save = SaveData::instance.get();
    if (!save) return;
    SaveData::Data& data = save->data;
    // References into the save data: the changes below write straight to the counters of the
    // variant in use, and each variant keeps its own pair.
    int& consecutive = catBonusFlag ? data.continueLoginTotalCat : data.continueLoginTotal;
    int& total = catBonusFlag ? data.totalLoginDayCat : data.totalLoginDay;
    // With 4 days stored, a continued run gives 5 and a broken one gives 1. It restarts at 1, not
    // 0, because the position in the cycle is worked out from continueDay - 1.
    consecutive = continueFlag == 1 ? consecutive + 1 : 1;
    continueDay = consecutive;
    ++total;
    totalDay = total;

    const bool japanese = MainManager::Japanese(false);
    if (engine::ui::Label* label = continueLabel.get())
        label->SetText(japanese ? Append({"連続ログイン", std::to_string(continueDay), "日目"})
                                : Append({continueText1En, std::to_string(continueDay), continueText2En}));
    if (engine::ui::Label* label = totalLabel.get())
        label->SetText(japanese ? Append({"通算ログイン", std::to_string(totalDay), "日目"})
                                : Append({totalText1En, std::to_string(totalDay), totalText2En}));

    const int n = static_cast<int>(items.size());
    // Without a reward cycle there is no grid and nothing to grant; the counted day stays saved.
    if (n == 0) {
        Show(bonusBase.get(), false);
        if (!save->Save()) Debug::LogWarning("LoginBonus: the log-in days were not saved");
        return;
    }
    // The cycle repeats by consecutive days: with 7 items, day 7 gives index 6, day 8 index 0 and
    // day 9 index 1.
    const int today = (continueDay - 1) % n;
    const int rows = bonusTotalY;
    // The division rounds down, so 10 items in 3 rows make 3 columns and 9 cells, and the item at
    // index 9 gets none. A row count of 0 is kept away from the division.
    const int columns = rows > 0 ? n / rows : 0;
    if (bonusBase) {
        for (int q = 0; q < rows; ++q)
            for (int p = 0; p < columns; ++p) BuildCell(p, q, columns, today);
    }
    // The template is hidden only after copying, since BuildCell does not switch its copies on.
    Show(bonusBase.get(), false);
    // A day whose position has no cell grants nothing, yet the counted day is kept.
    if (today >= rows * columns && !save->Save()) Debug::LogWarning("LoginBonus: the log-in days were not saved");
}

// Needs bonusBase to be set, which the caller checks. Besides drawing the cell, it grants the
// reward when the cell is today's, so building the grid a second time would grant it again.
void LoginBonus::BuildCell(int p, int q, int columns, int today) {
    LoginBonusBase* base = bonusBase.get();
    engine::GameObject* baseObject = base->gameObject();
    engine::GameObject* copy = engine::Instantiate(baseObject, baseObject->parent());
    copy->transform().localScale = baseObject->transform().localScale;
    copy->transform().SetLocalRotation(baseObject->transform().localRotation());
    copy->name = Append({"bonus_", std::to_string(p), "_", std::to_string(q)});
    const engine::Vector3 at = baseObject->transform().localPosition;
    // Integer halves centre an odd count: 7 columns run from -3 to 3 steps around the template. An
    // even count leans to one side, 4 columns running from -2 to 1. Rows go downwards as q grows,
    // and z is offsetPos.z itself, not added to the template's.
    copy->transform().localPosition = {at.x + static_cast<float>(p - columns / 2) * offsetPos.x,
                                       at.y - static_cast<float>(q - bonusTotalY / 2) * offsetPos.y, offsetPos.z};
    LoginBonusBase* cell = copy->GetComponent<LoginBonusBase>();
    bonusList.push_back(cell);

    // Cells count along the row first: with 7 columns, p = 2 and q = 1 give index 9.
    const int i = p + q * columns;
    if (i > today) {
        Show(cell->filter.get(), false);
        Show(cell->check.get(), false);
        RemoveBreath(cell->icon.get());
    } else if (i < today) {
        // A past day keeps the template's filter over it; the other two cases take it off.
        Show(cell->check.get(), false);
        RemoveBreath(cell->icon.get());
    } else {
        Show(cell->filter.get(), false);
        Show(cell->check.get(), true);
        if (engine::ui::Sprite* frame = cell->frame.get()) frame->SetSpriteName("login_bonus_frame_2");
        if (engine::GameObject* particle = bonusParticle.get())
            particle->transform().localPosition = {copy->transform().localPosition.x, copy->transform().localPosition.y,
                                                   -100};
        // Exactly one cell index can equal today, so a grid grants at most one reward.
        presentBonus(items[static_cast<size_t>(i)]);
        particleFlag = items[static_cast<size_t>(i)] != Items::None;
    }

    if (i >= static_cast<int>(items.size())) return;
    const Items reward = items[static_cast<size_t>(i)];
    const auto kind = static_cast<size_t>(reward);
    engine::ui::Sprite* icon = cell->icon.get();
    // A reward kind the lists do not cover shows no icon rather than a wrong one.
    const bool drawable = reward != Items::None && kind < spriteItemNames.size() && kind < spriteScls.size();
    if (icon) {
        icon->gameObject()->SetActive(drawable);
        if (drawable) {
            icon->SetSpriteName(spriteItemNames[kind]);
            icon->SetDimensions(static_cast<int>(spriteScls[kind].x), static_cast<int>(spriteScls[kind].y));
        }
    }
    if (engine::ui::Label* label = cell->desLabel.get()) {
        // Captions are looked up by position in the cycle, unlike icons and sizes, which go by
        // reward kind. A missing caption leaves the label empty.
        const std::vector<std::string>& captions = MainManager::Japanese(false) ? desList : desEnList;
        label->SetText(static_cast<size_t>(i) < captions.size() ? captions[static_cast<size_t>(i)] : std::string());
    }
}

void LoginBonus::presentBonus(Items reward) {
    SaveData* save = SaveData::instance.get();
    if (!save) return;
    SaveData::Data& data = save->data;
    std::string text;
    switch (reward) {
        case Items::Heart: SaveData::Credit(data.chancePoint, 1); break;
        case Items::Continue: SaveData::Credit(data.continuePoint, 1); break;
        case Items::Diamond1:
            SaveData::Credit(data.diamondPoint, 1);
            text = GetDiamondText(1);
            break;
        case Items::Diamond2: {
            // The same reward kind is worth 2 in the catBonusFlag variant and 3 in the regular
            // one.
            const int amount = catBonusFlag ? 2 : 3;
            SaveData::Credit(data.diamondPoint, amount);
            text = GetDiamondText(amount);
            break;
        }
        case Items::Coin1:
            SaveData::Credit(data.coinNum, 100);
            text = GetCoinText(100);
            break;
        case Items::Coin2:
            SaveData::Credit(data.coinNum, 300);
            text = GetCoinText(300);
            break;
        // Nothing is credited for None, but the code below still clears the label and saves. Heart
        // and Continue leave the label empty too.
        default: break;
    }
    if (engine::ui::Label* label = itemLabel.get()) label->SetText(text);
    // This save also stores the day counts that InitLoginBonus raised just before.
    if (!save->Save()) Debug::LogWarning("LoginBonus: the log-in bonus was not saved");
}

void LoginBonus::Open() {
    // A second call during the fade is ignored.
    if (loginBonusLogoFade) return;
    loginBonusLogoFade = true;
    Show(loginBonusPanel.get(), true);
    Show(dispFilter.get(), true);
}

void LoginBonus::ResultFadeFinish() {
    if (MessageWindow* window = messageWindow.get()) window->Open();
    if (engine::GameObject* particle = bonusParticle.get(); particleFlag && particle && !particle->activeSelf())
        particle->SetActive(true);
}

// Closes the message window only; the panel and the filter stay up until FinishClose.
void LoginBonus::close() {
    if (MessageWindow* window = messageWindow.get()) window->Close();
}

void LoginBonus::FinishClose() {
    Show(loginBonusPanel.get(), false);
    Show(dispFilter.get(), false);
}

std::string LoginBonus::GetDiamondText(int n) {
    return MainManager::Japanese(false) ? Append({"ダイヤを", std::to_string(n), "個ゲットしました！"})
                                        : Append({"You got Diamond x", std::to_string(n), "!"});
}

std::string LoginBonus::GetCoinText(int n) {
    return MainManager::Japanese(false) ? Append({"コインを", std::to_string(n), "個ゲットしました！"})
                                        : Append({"You got Coin x", std::to_string(n), "!"});
}

// Handlers are looked up by these strings, so renaming a method must leave its string unchanged.
void LoginBonus::RegisterMessages(engine::MessageTable& t) {
    t.Add("close", &LoginBonus::close);
    t.Add("FinishClose", &LoginBonus::FinishClose);
    t.Add("Open", &LoginBonus::Open);
    t.Add("ResultFadeFinish", &LoginBonus::ResultFadeFinish);
}
