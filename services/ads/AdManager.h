#pragma once
// The maker's ad-placement component: it keeps the server's ad table (loaded on its first frame,
// the last good one kept in the settings store for the next run, a built-in one before either),
// takes the two interstitial chances from it and offers the placement lottery. The table and the
// chances are statics: they outlive the component, which is a plain scene singleton.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/static_reset.h"
#include "foundation/core/Singleton.h"
#include "foundation/net/brivo/JsonOperation.h"
#include "services/ads/AdSetting.h"
#include "services/ads/AdTable.h"

namespace Brivo::Android::Ad {

class AdManager : public Brivo::Singleton<AdManager> {
    ENGINE_COMPONENT(AdManager)
public:
    using Table = std::shared_ptr<::Brivo::AdTable>;
    using Row = ::Brivo::AdTable::Status;
    using TableCallback = std::function<void(const Table&)>;
    // The lottery's result: the slot drawn (0: none) and the row it was drawn from (none without one).
    using JudgeCallback = std::function<void(int slot, const Row* row)>;

    // The settings of the ad networks, filled in the scene; read by nothing.
    struct AdInfomation {
        struct Mediation {
            struct Banner {
                std::string adUnitId;
            };
            struct Interstitial {
                std::string adUnitId;
            };
            Banner banner;
            Interstitial interstitial;
        };
        struct AdMob {
            enum class Size : int { Banner = 0, MediumRectangle = 1, FullBanner = 2, Leaderboad = 3, SmartBanner = 4 };
            struct Interstitial {
                std::string adUnitId;
            };
            struct Dialog {
                std::string adUnitId;
                Size size = Size::MediumRectangle;
            };
            Interstitial interstitial;
            Dialog dialog;
        };
        struct Nend {
            struct Spot {
                std::string apiKey;
                int spotID = 0;
            };
            Spot banner, interstitial, icon, dialog;
        };
        struct Aster {
            struct Icon {
                std::string mediaCode;
            };
            Icon icon;
        };
        struct GameFeat {
            struct Icon {
                int span = 30;
            };
            std::string androidManifest;  // a text asset
            std::string siteId;
            Icon icon;
            void OnValidate() {}
        };
        struct DirectTap {
            struct Icon {
                std::string appCode;
            };
            Icon icon;
        };
        struct AppliPromotion {
            struct Interstitial {
                std::string androidAppKey;
            };
            Interstitial interstitial;
        };
        struct InMobi {
            struct Banner {
                std::string appId;
            };
            Banner banner;
        };
        struct iMobile {
            struct Interstitial {
                std::string publisherID, mediaId, spotId;
            };
            Interstitial interstitial;
        };
        struct Zucks {
            struct Interstitial {
                std::string mediaId;
            };
            Interstitial interstitial;
        };
        Mediation mediation;
        AdMob adMob;
        Nend nend;
        Aster aster;
        GameFeat gameFeat;
        DirectTap directTap;
        AppliPromotion appliPromotion;
        InMobi inMobi;
        iMobile imobile;
        Zucks zucks;
        void OnValidate() { gameFeat.OnValidate(); }
    };

    // ---- Statics: they outlive the component ----
    // The table in use; none until a component was created.
    static inline Table AdTable;
    // Run once with the table when the first frame's load ends, then cleared; nothing sets it.
    static inline TableCallback StartExecute;
    // The last server reply gave a table.
    static inline bool IsConnect = false;
    static bool IsLoaded() { return static_cast<bool>(AdTable); }
    // The chance in percent of an interstitial after a stage result; 0 until the table is applied.
    static inline int ResultInterStatialPercent = 0;
    // The chance in percent of an interstitial at a scene change; 0 until the table is applied.
    static inline int SceneChangeInterStatialPercent = 0;
    static inline const std::string OldAdTableKey = "Brivo.AdManager.OldAdTableKey";
    static constexpr bool UpdateAdTable = false;

    // The stored table, read once a process: later writes of the key do not change what it gives.
    // Without a stored text, the built-in table.
    static Table OldAdTable();
    // Stores the table's stored form and saves the settings store at once; false when it was not saved.
    static bool OldAdTable(const Table& table);
    static std::string CountryCode();
    static const AdInfomation* AdInfomationData();
    static engine::GameObject* SceneObject();

    AdInfomation adInfomation;

    // ---- Lifecycle ----
    // The registered copy takes the stored table.
    bool CreationStep() override;
    // Loads the server's table, then takes the chances from the table in use.
    void OnFirstFrame() override;
    void OnValidate() { adInfomation.OnValidate(); }

    // ---- The table ----
    // One request of the older client; result gets the table in use once it has ended.
    static void LoadAdTable(TableCallback result);
    static void LoadAdTable(JsonCallback success, JsonCallback failure, JsonCallback finally);
    static void OnAdTableLoaded(JsonOperation* request);
    static void OnAdTableFailed(JsonOperation* request);
    static void OnAdTableFinished(JsonOperation* request, const TableCallback& result);
    // The chances of rows 8 and 30 when they are active; a later row of the same id wins.
    static void ApplyInterstitialPercents(const Table& table);

    // ---- The library's placement operations ----
    // The lottery of a placement (see Lottery); result runs exactly once.
    static void Judge(::Brivo::AdSetting setting, const JudgeCallback& result);
    static void Judge(int setting, const JudgeCallback& result);
    // The same lottery drawing from `draws` (the forms above draw from the rules stream).
    static void Judge(int setting, const JudgeCallback& result, engine::RandomSource& draws);
    // The row at that position of the table, or none.
    static const Row* GetAdStatus(int index);
    static const Row* GetAdStatus(::Brivo::AdSetting setting);
    // Some row of that number has active exactly 1.
    static bool AdEnabled(::Brivo::AdSetting setting);

    // The placement's row: the first with its number, replaced outside Japan by the first with the
    // number + 1000 when there is one. None without.
    static const Row* FindRow(const ::Brivo::AdTable& table, int setting, bool japanese);
    // The slot drawn from a row: for each weight above 0 in order, draw(remaining) gives a whole
    // number in [0, remaining); below the weight wins its slot, else the weight leaves the rest.
    // 0 for an inactive row or when no slot is drawn.
    static int Lottery(const Row& row, const std::function<int(int)>& draw);

    // The stored form: per row id, active, state01 .. state05 and string01 .. string05, each
    // followed by ","; the last "," dropped. Texts are escaped ("%" as "%25", "," as "%2C").
    static std::string ToStoredForm(const ::Brivo::AdTable* table);
    static ::Brivo::AdTable FromStoredForm(const std::string& text);

private:
    static inline std::optional<Table> oldAdTableCache;
    ENGINE_STATIC_RESET_MEMBER([] {
        AdTable = nullptr;
        StartExecute = nullptr;
        IsConnect = false;
        ResultInterStatialPercent = 0;
        SceneChangeInterStatialPercent = 0;
        oldAdTableCache.reset();
    });
};

}  // namespace Brivo::Android::Ad
