#pragma once
// Wire records of the store-purchase library's server.
#include <string>
#include <vector>

#include "engine/json/record.h"

namespace BV::Purchase {

// One store product as the server lists it.
struct ProductDto {
    int id = 0;
    std::string productId;
    int productType = 0;  // 0 consumable, 1 non-consumable, 2 subscription
    ENGINE_JSON_FIELDS(id, productId, productType)
};

// The product list. A reply counts only with eof set and no error.
struct ProductJson {
    bool eof = false;
    std::string error;
    std::string serverDateTime;
    std::vector<ProductDto> productList;
    ENGINE_JSON_FIELDS(eof, error, serverDateTime, productList)
};

// A completed purchase.
struct PurchaseJson {
    bool eof = false;
    std::string error;
    std::string serverDateTime;
    int id = 0;
    int status = -1;
    std::string transactionId;
    std::string productId;
    ENGINE_JSON_FIELDS(eof, error, serverDateTime, id, status, transactionId, productId)
};

}  // namespace BV::Purchase
