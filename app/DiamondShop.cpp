// The remote settings: the request, the reset and the reply's entries by id.
#include "app/DiamondShop.h"

#include <charconv>
#include <string>
#include <string_view>

#include "economy/CoinShop.h"
#include "engine/core/random.h"
#include "foundation/android/Utility.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/core/String.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/URL.h"
#include "online/ContactManager.h"
#include "services/ads/AdmobManager.h"
#include "storage/SaveData.h"

namespace {

using Brightvale::Runtime::Web::Json::Callback;
using Brightvale::Runtime::Web::Json::JsonManager;
using Brightvale::Runtime::Web::Json::URL;

// A non-zero version number is the highest app version that gets the feature.
bool ForThisVersion(int volume) { return volume == 0 || volume <= DiamondShop::AppVersion; }

}  // namespace

// ---- Loading ----

void DiamondShop::LoadProductInfo() {
    // Later loads skip this block, so the switches of the previous reply stay in force until the
    // new reply is applied, and a start-of-run video already used up is not offered again.
    if (firstLoad) {
        InitFlag();
        VideoAdsStart(true);
        firstLoad = false;
    }
    auto operation = JsonManager::Create(URL::LoadProductInfo(), Callback(&DiamondShop::SuccessLoadProductInfo),
                                         Callback(&DiamondShop::FailureLoadProductInfo), Callback(),
                                         {"device_id", Global::deviceId});
    // Without an operation no callback runs, and the settings stay as they are.
    if (operation) operation->Start();
}

void DiamondShop::SuccessLoadProductInfo(Request* request) {
    ApplyProductInfo(request ? request->GetJson<ProductInfo>() : nullptr);
}

// An unreadable reply still causes the reset, because InitFlag runs before the null test; a failed
// request never gets here and keeps the current values. The coin packs, CoinSaleFlag and the item
// pack's price and texts are outside the reset, so a null reply leaves them alone.
void DiamondShop::ApplyProductInfo(const ProductInfo* reply) {
    InitFlag();
    if (!reply) return;
    CoinSaleFlag = false;

    bool anyCoinPack = false;
    // Packs under 1 coin or 1 diamond are left out; a list of only those keeps the packs there are.
    for (const auto& entry : reply->coinList)
        anyCoinPack = anyCoinPack || (entry && entry->volume >= 1 && entry->priceJp >= 1);
    // The list is cleared only once at least one usable pack is known, so a reply with an empty
    // coinList does not empty the coin shop.
    if (anyCoinPack) {
        CoinShop::coinInfoList.clear();
        for (std::size_t i = 0; i < reply->coinList.size(); ++i) {
            const auto& entry = reply->coinList[i];
            if (!entry) continue;
            if (entry->volume < 1 || entry->priceJp < 1) {
                Debug::LogWarning("loadProductInfo: coin pack " + std::to_string(i) +
                                  " left out (under 1 coin or 1 diamond)");
                continue;
            }
            const bool sale = entry->deleteFlg == 2;
            // The index passed on is the position in the reply, not in the finished list: when
            // entry 1 of three is left out, the remaining packs carry 0 and 2.
            CoinShop::coinInfoList.emplace_back(entry->productId, entry->priceJp, entry->price, entry->volume,
                                                entry->descriptionJp, entry->description, entry->spriteName,
                                                static_cast<int>(i), "", sale, 0);
            if (sale) CoinSaleFlag = true;
        }
    }

    for (const auto& entry : reply->othersList)
        if (entry) ApplyOther(*entry);
}

void DiamondShop::ApplyOther(const ProductInfo::ProductData& entry) {
    // Many entries switch a feature on just by being present, so an id missing from the reply
    // leaves its switch at the reset value. Values in the settings store, apart from the ad-user
    // number, keep what an earlier reply stored.
    switch (entry.id) {
        case 101:
            RewardDispFlag = true;
            RewardTopFlag = entry.volume != 0;
            break;
        case 107:
            ItemPackPriceJp = entry.priceJp;
            ItemPackPriceEn = entry.price;
            ItemPackDesJp = entry.descriptionJp;
            ItemPackDesEn = entry.description;
            ItemPackNum = entry.volume;
            break;
        case 108:
            // Entry 108 is the stage count for everyone but the ad user, and 113 the one for the
            // ad user. If 113 comes first, its number makes this check skip the ad user; if it
            // comes later, its own valid count replaces the one stored here.
            if (!AdUserCheck()) AdDispStage(entry.volume);
            break;
        case 109: EventButtonActive = true; break;
        case 110: WeeklyEventButtonActive = true; break;
        case 111:
            DifficultStageButtonActive = true;
            DifficultStageFree = entry.volume != 0;
            break;
        case 112:
            if (ForThisVersion(entry.volume)) VisitButtonActive = true;
            break;
        case 113:
            // The number has to be stored before the check, which compares the save's adUser with
            // the stored value.
            AdUserNo(entry.priceJp);
            if (AdUserCheck()) AdDispStage(entry.volume);
            break;
        case 114:
            ResultFooterNormalPercentage = entry.volume;
            ResultFooterNormalNum = entry.priceJp;
            break;
        case 115:
            ResultFooterAdPercentage = entry.volume;
            ResultFooterAdNum = entry.priceJp;
            break;
        case 116: RouletteTwitterFlag = entry.volume != 0; break;
        case 117: {
            // Volume 1 selects the first pair of share addresses, 2 the second pair on a Japanese
            // device only, and 3 a random choice. Any other case leaves the share switches as they
            // were, yet the addresses below are still stored.
            if (entry.volume == 1) {
                ResultSocialFlag = true;
                ResultSocialLineFlag = false;
            } else if (entry.volume == 2 && Utility::Japanese()) {
                ResultSocialFlag = true;
                ResultSocialLineFlag = true;
            } else if (entry.volume == 3) {
                ResultSocialFlag = true;
                ResultSocialRandomFlag = true;
                // The random flag must already be set, because the shuffle does nothing without
                // it. Off a Japanese device it leaves ResultSocialLineFlag unchanged.
                ResultSocialLineFlagRnadomShuffle();
            }
            ResultSocial1URL = entry.descriptionJp;
            ResultSocial2URL = entry.description;
            if (!entry.productId.empty()) {
                const std::string_view ids = entry.productId;
                // The product id packs both iOS values, split at underscores: "111_222_333" gives
                // "111" and "222", and the rest is dropped. Without an underscore the whole text
                // becomes the first value and the second is not written.
                const std::size_t cut = ids.find('_');
                ResultSocial1URLiOS = std::string(ids.substr(0, cut));
                if (cut != std::string_view::npos) {
                    const std::string_view rest = ids.substr(cut + 1);
                    ResultSocial2URLiOS = std::string(rest.substr(0, rest.find('_')));
                }
            }
            break;
        }
        case 118:
            // The range test keeps the cast within None to AnyTime; a 4 or a negative number
            // leaves the current type. The two lines below likewise keep the current limit or
            // percentage when the entry has no usable value.
            if (entry.volume >= 0 && entry.volume <= 3) videoAdsType = static_cast<VideoAdsType>(entry.volume);
            if (entry.priceJp > 0) VideoAdsDailyDispNum = entry.priceJp;
            if (auto percentage = ReadWholeNumber(entry.price)) VideoAdsPercentage = *percentage;
            break;
        case 119:
            if (ForThisVersion(entry.volume)) FacebookFlag = true;
            break;
        case 121:
            ResultHeaderPercentage = entry.volume;
            ResultHeaderNum = entry.priceJp;
            break;
        case 122:
            ContactManager::ContactFlag = true;
            ContactManager::MAIL_ADRESS = entry.descriptionJp;
            break;
        case 123: VideoAdsParcent = entry.volume; break;
        // This empty case keeps id 124 out of the default branch, which can close the banner.
        case 124: break;
        case 125: AppLovinParcent = entry.volume; break;
        case 126: {
            using Brightvale::Basic::String;
            // Each country group reads its own field: volume for Japan, priceJp for Taiwan and the
            // price text elsewhere. In all three, 0 shows the banner; a price text that is no
            // number leaves the stored choice alone.
            if (String::CompareLikeSize(Global::country, "jp")) {
                BannerDisp(entry.volume == 0);
            } else if (String::CompareLikeSize(Global::country, "tw")) {
                BannerDisp(entry.priceJp == 0);
            } else if (auto n = ReadWholeNumber(entry.price)) {
                BannerDisp(*n == 0);
            }
            // Here 1 turns banners off for players who have bought something and any other number
            // turns them on again. Unreadable text changes nothing.
            if (auto m = ReadWholeNumber(entry.descriptionJp)) BannerNoDispAdUser(*m == 1);
            break;
        }
        default:
            // This runs for 128 and for every id without a case of its own. It acts on the stored
            // setting, so an entry 126 earlier in the list already counts.
            if (BannerNoDispAdUser()) AdmobManager::CloseBanner();
            if (entry.id == 128) {
                FirstSaleFlag(entry.volume == 1);
                FirstSaleTimer(entry.priceJp);
                // A stage count that is not a number keeps the stored one; the entries after it
                // still apply.
                if (auto stage = ReadWholeNumber(entry.descriptionJp))
                    FirstSaleStage(*stage);
                else
                    Debug::LogWarning("loadProductInfo: entry 128 carries no stage number");
            }
            break;
    }
}

// Both ends are allowed, so 0 and max are returned as stored. A bad value is not corrected in the
// store: a stage count of -1 reads as its default, with a warning, at each call until a valid one
// is written.
int DiamondShop::InRange(const std::string& key, int fallback, int max) {
    const int value = engine::Settings::GetInt(key, fallback);
    if (value >= 0 && value <= max) return value;
    Debug::LogWarning("Setting out of range, the default is used: " + key);
    return fallback;
}

// A refused value leaves the previous one in place. The sale length, for example, may be at most
// 366 * 86400 = 31622400 seconds, so 40000000 is logged and dropped.
void DiamondShop::SetInRange(const std::string& key, int value, int max) {
    if (value >= 0 && value <= max)
        engine::Settings::SetInt(key, value);
    else
        Debug::LogWarning("Remote setting out of range, not stored: " + key);
}

// The static reset also calls this, so writes to the settings store belong in InitFlag instead. A
// new switch that a reply can turn on needs a line here, or it stays on after a later reply omits
// its entry.
void DiamondShop::ResetSwitches() {
    RewardDispFlag = false;
    RewardTopFlag = false;
    InitTapjoyAndCAReward();
    ItemPackFlag = false;
    EventButtonActive = false;
    WeeklyEventButtonActive = false;
    VisitButtonActive = false;
    DifficultStageButtonActive = false;
    DifficultStageFree = false;
    ResultFooterAdPercentage = 0;
    ResultFooterNormalPercentage = 0;
    ResultFooterAdNum = 0;
    ResultFooterNormalNum = 0;
    ResultHeaderPercentage = 0;
    ResultHeaderNum = 0;
    RouletteTwitterFlag = false;
    ResultSocialFlag = false;
    ResultSocialLineFlag = false;
    ResultSocialRandomFlag = false;
    ResultSocial1URL.clear();
    ResultSocial2URL.clear();
    ResultSocial1URLiOS.clear();
    ResultSocial2URLiOS.clear();
    videoAdsType = VideoAdsType::None;
    VideoAdsDailyDispNum = 1;
    VideoAdsHeartMaxNum = 1;
    VideoAdsParcent = 0;
    AppLovinParcent = 0;
    VideoAdsPercentage = VideoAdsDefaultPercentage;
    FacebookFlag = false;
}

void DiamondShop::InitFlag() {
    ResetSwitches();
    // This write reaches the settings store, so the number from an earlier reply is forgotten
    // until an entry 113 sets it again.
    AdUserNo(AdUserNoDefault);
    ContactManager::ContactFlag = false;
}

void DiamondShop::InitTapjoyAndCAReward() {
    // The loop goes by reference to change the stored entries themselves, and leaves each
    // tapjoyPlace as it is.
    for (TapjoyAndCAReward& entry : TapjoyAndCARewardList) {
        entry.show = false;
        entry.caRewardPercentage = 0;
    }
}

// ---- Derived settings ----

bool DiamondShop::AdUserCheck() {
    // With no save loaded the player does not count as the ad user, so entry 108 applies.
    const SaveData* save = SaveData::instance.get();
    return save && save->data.adUser == AdUserNo();
}

void DiamondShop::ResultSocialLineFlagRnadomShuffle() {
    if (Utility::Japanese() && ResultSocialRandomFlag) ResultSocialLineFlag = engine::Random::Range(0, 2) == 0;
}

bool DiamondShop::BannerDisp() { return engine::Settings::GetInt(BannerDispKey, 0) == 0 && !BannerNoDispAdUser(); }

bool DiamondShop::BannerNoDispAdUser() {
    // A missing key reads as 0, which leaves banners allowed; so does a missing save.
    if (engine::Settings::GetInt(BannerNoDispAdUserKey, 0) != 1) return false;
    const SaveData* save = SaveData::instance.get();
    return save && save->data.isPurchase != 0;
}

bool DiamondShop::VideoAdsCheck() {
    const SaveData* save = SaveData::instance.get();
    // A player whose chancePoint is at the maximum gets no offer, whatever the schedule says.
    if (!save || save->data.chancePoint >= SaveData::chanceMax) return false;
    switch (videoAdsType) {
        case VideoAdsType::AnyTime: return true;
        // With the limit at 1, a count of 0 offers the video and a count of 1 ends the offer for
        // the day.
        case VideoAdsType::Daily: return save->data.videoAdsDaily < VideoAdsDailyDispNum;
        case VideoAdsType::Start: return VideoAdsStart();
        default: return false;
    }
}

bool DiamondShop::VideoAdsActive() { return VideoAdsPercentage > 0 && VideoAdsCheck(); }

void DiamondShop::VideoAdsActive(bool value) {
    // True changes nothing; the offer itself comes from the schedule and the percentage.
    if (value) return;
    SaveData* save = SaveData::instance.get();
    // The count stops at the limit: with a limit of 3 it goes from 2 to 3 and then stays there.
    if (save && videoAdsType == VideoAdsType::Daily && save->data.videoAdsDaily < VideoAdsDailyDispNum) {
        save->data.videoAdsDaily += 1;
        (void)save->Save();  // on failure the count goes with the next save
    }
    // The end of the offer is written to the settings store and holds until the first load of a
    // run sets it back.
    if (videoAdsType == VideoAdsType::Start && VideoAdsStart()) VideoAdsStart(false);
}

// "+5" gives 5 and "-5" gives -5, while "", "12a", " 12" and 99999999999 give no value. Callers
// use that to tell a missing number from a real 0.
std::optional<int> DiamondShop::ReadWholeNumber(const std::string& text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    // from_chars takes a leading "-" itself; "+-5" is refused.
    if (digits.empty() || (digits.size() < text.size() && digits.front() == '-')) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops quietly at the first character it cannot use, so the end position must be
    // checked as well as the error; otherwise "12a" would read as 12.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}
