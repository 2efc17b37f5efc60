#pragma once

#include <string>

namespace PelkoZivivodeSDK {

// The SDK's deployment settings: the shop's origin and signing keys, the package server and the
// browser window program. Read once from "PelkoZivivodeSDK.json" beside the library (or the file
// named by PELKO_SDK_SETTINGS); a missing key keeps its built-in value.
struct SdkSettings
{
    std::string shopOrigin = "https://shop.pelkoskyhall.example";
    std::string goodsKey = "Pk3zGdsLst7Qw9Xe";  // 16 characters, shared with the shop
    std::string paymentKey = "Pk3zPayPg5Rt8Lm"; // 15 characters, shared with the shop
    std::string packageBase = "http://update.pelkoskyhall.example/Pelko/test/";
    std::string browserProgram;  // empty: "pelko-browser-window" beside the library
    std::string caFile;          // extra CA bundle for TLS (empty: the system's)
    long shopTimeoutSeconds = 20;

    std::string goodsBase() const { return shopOrigin + "/goods/"; }
    std::string paymentBase() const { return shopOrigin + "/dravo/"; }
    std::string browserProgramPath() const;

    static SdkSettings load();
    static SdkSettings fromJson(const std::string &json, bool *ok = nullptr);
};

} // namespace PelkoZivivodeSDK
