#pragma once

#include "common/sdksettings.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace PelkoZivivodeSDK {

// The signed-in user's data kept for the shop (filled by GetLoginInfo and OpenPaymentPage).
struct PaymentParams
{
    int32_t opaqueValue = 0;
    std::string userName;
    std::string userId;
    std::string gameIdText;
    std::string serverId;
    std::string roleId;
    std::string goodsId;
    int32_t amount = 0;
};

// Inputs of the second payment page.
struct SecondPageParams
{
    std::string userId;
    std::string gameIdText;
    std::string language;
    std::string currency;
    std::string orderId;
    std::string sign;
    std::string goodsData;
};

// The partner web shop: the goods list (a signed POST) and the two payment pages, which open in
// the browser window program (or the user's browser when that program is missing). Query values
// are percent-encoded; the signatures cover the raw values.
class ShopClient
{
public:
    struct GoodsList
    {
        int32_t code = 0; // 0, -1 (request failed) or -4 (answer not JSON)
        std::string text;
    };

    explicit ShopClient(SdkSettings settings);

    const SdkSettings &settings() const { return m_settings; }

    GoodsList FetchGoodsList(const PaymentParams &params, const std::string &language,
                             const std::string &goodsType = "1") const;
    static GoodsList ParseGoodsList(const std::string &body);

    // The concatenation of names and values, then the key; upper-case hexadecimal MD5 of it.
    static std::string signature(const std::vector<std::pair<std::string, std::string>> &params,
                                 const std::string &key);
    // Names and values of the goods-list request, as sent in its query and its body.
    std::string goodsListQuery(const PaymentParams &params, const std::string &language,
                               const std::string &goodsType = "1") const;

    std::string firstPageAddress(const PaymentParams &params, const std::string &language) const;
    std::string secondPageAddress(const SecondPageParams &params) const;

    // Opens the page on a thread of its own; the thread ends when the window is closed.
    void ShowPaymentPage(const PaymentParams &params, const std::string &language) const;
    void ShowPaymentPage2(const SecondPageParams &params) const;

    // Opens `address` and waits until its window is closed; 20001 for an empty address.
    static int32_t RunPaymentWindow(const SdkSettings &settings, const std::string &address,
                                    const std::string &headers);

private:
    static void openOnThread(const SdkSettings &settings, const std::string &address, const std::string &headers);

    SdkSettings m_settings;
};

} // namespace PelkoZivivodeSDK
