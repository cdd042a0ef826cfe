#pragma once
// One store product or coin pack of the shops' lists.
#include <string>

#include "engine/core/clock.h"

struct DiamondInfo {
    std::string productId;  // store product id; empty for a coin pack
    int valueJP = 0;        // yen price, or the diamond price of a coin pack
    std::string valueEN;    // price text for other countries, without currency sign
    int num = 0;            // diamonds or coins obtained
    std::string descriptionJP;
    std::string descriptionEN;
    std::string itemSpriteName;
    int index = 0;  // position in the server list it came from
    std::string successMethodName;
    bool saleFlag = false;
    engine::DateTime end;
    int mstProductId = 0;

    DiamondInfo() = default;
    DiamondInfo(std::string productId_, int valueJP_, std::string valueEN_, int num_, std::string descriptionJP_,
                std::string descriptionEN_, std::string itemSpriteName_, int index_, std::string successMethodName_,
                bool saleFlag_, int mstProductId_)
        : productId(std::move(productId_)),
          valueJP(valueJP_),
          valueEN(std::move(valueEN_)),
          num(num_),
          descriptionJP(std::move(descriptionJP_)),
          descriptionEN(std::move(descriptionEN_)),
          itemSpriteName(std::move(itemSpriteName_)),
          index(index_),
          successMethodName(std::move(successMethodName_)),
          saleFlag(saleFlag_),
          mstProductId(mstProductId_) {}
};
