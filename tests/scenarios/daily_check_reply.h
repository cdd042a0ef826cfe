#pragma once
// The game server's answer to the daily log-in check on the first visit of a new day: a run of
// consecutive days, and today's roulette wheel for the dog room.
#include <string>
#include <utility>

namespace scenarios {

inline std::pair<std::string, std::string> NewDayCheckReply() {
    return {"/user/checkUtil", R"({"bonus_flg":1,"is_renzoku":1,"roulette_haba_type":1,"roulette_list":[)"
                               R"({"id":11,"r_id":1,"name":"gem","weight":10,"e_cat":21,"e_id":1,"e_vol":3},)"
                               R"({"id":12,"r_id":1,"name":"coin","weight":40,"e_cat":1,"e_id":0,"e_vol":100},)"
                               R"({"id":13,"r_id":1,"name":"hammer","weight":25,"e_cat":11,"e_id":0,"e_vol":1},)"
                               R"({"id":14,"r_id":1,"name":"ticket","weight":25,"e_cat":3,"e_id":0,"e_vol":1}]})"};
}

}  // namespace scenarios
