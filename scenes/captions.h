#pragma once
// The captions the screens set, in English and in Japanese. A text that reads the same in both
// (a name, a common abbreviation) is written twice on purpose.
#include <string_view>

namespace scenes::captions {

struct Entry {
    std::string_view english;
    std::string_view japanese;
};

inline constexpr Entry kCaptions[] = {
    {"PLAY", "プレイ"},
    {"UNLOCK", "アンロック"},
    {"STAGE", "ステージ"},
    {"TOUCH TO START", "タッチしてスタート"},
    {"MORE APPS", "ほかのアプリ"},
    {"Exit the app?", "アプリを終了しますか？"},
    {"Yes", "はい"},
    {"No", "いいえ"},
    {"OK", "OK"},
    {"Cancel", "キャンセル"},
    {"Loading...", "読み込み中..."},
    {"SALE", "セール"},
    {"EVENT", "イベント"},
    {"WEEKEND", "週末"},
    {"MONDAY", "月曜日"},
    {"TUESDAY", "火曜日"},
    {"WEDNESDAY", "水曜日"},
    {"THURSDAY", "木曜日"},
    {"FRIDAY", "金曜日"},
    {"MAP", "マップ"},
    {"LINE", "LINE"},
    {"BGM", "BGM"},
    {"SE", "SE"},
    {"MAX", "MAX"},
    {"PAUSE", "ポーズ"},
    {"Resume", "つづける"},
    {"Stage select", "ステージ選択"},
    {"Retry", "もう一度"},
    {"Back to the map", "マップへもどる"},
    {"ON", "ON"},
    {"Normal", "ノーマル"},
    {"Color", "カラー"},
    {"Privacy policy", "プライバシーポリシー"},
    {"RANKING", "ランキング"},
    {"BACK", "もどる"},
    {"STAR", "スター"},
    {"BADGE", "バッジ"},
    {"STROKE", "なでなで"},
    {"WORLD", "ワールド"},
    {"TODAY", "今日"},
    {"YESTERDAY", "昨日"},
    {"ALL", "全期間"},
    {"SHOP", "ショップ"},
    {"COIN", "コイン"},
    {"FREE", "無料"},
    {"DOGS", "わんこ"},
    {"MENU", "メニュー"},
    {"HELP", "ヘルプ"},
    {"Random", "ランダム"},
    {"Close", "閉じる"},
    {"VIDEO", "動画"},
    {"You got a life!", "ライフをゲット！"},
    {"ITEM", "アイテム"},
    {"FURNITURE", "家具"},
    {"PUPPY", "こども"},
    {"NEXT", "つぎへ"},
    {"ACHIEVE", "達成"},
    {"Get", "受け取る"},
    {"Received", "受取済み"},
    {"Record", "記録"},
    {"Trophy", "トロフィー"},
    {"Issue code", "コード発行"},
    {"Take over", "引き継ぐ"},
    {"Contact", "お問い合わせ"},
    {"Send", "送信"},
    {"Delete account", "アカウント削除"},
    {"Delete", "削除する"},
    {"Quit", "終了"},
    {"Delete your account and this device's game data?", "アカウントとこの端末のゲームデータを削除しますか？"},
    {"All progress is lost. Are you sure?", "すべての進行状況が失われます。よろしいですか？"},
    {"Your account was deleted.", "アカウントを削除しました。"},
    {"The account could not be deleted.", "アカウントを削除できませんでした。"},
};

// The entry whose English or Japanese text is `text`; null for a text that is not a caption.
inline const Entry* Find(std::string_view text) {
    for (const Entry& e : kCaptions)
        if (e.english == text || e.japanese == text) return &e;
    return nullptr;
}

}  // namespace scenes::captions
