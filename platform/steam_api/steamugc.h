#pragma once

#include "steamapi.h"

#include <cstddef>
#include <cstdint>

// The Workshop (user-generated content) interface: the items the user subscribed to, details
// queries about items, and the items' install state.
namespace SteamApi {

using PublishedFileId = std::uint64_t;
// Handle of a details query; 0 is none. Each handle is released with `releaseQueryUGCRequest`.
using UGCQueryHandle = std::uint64_t;

// Sizes of the text fields of an item record, terminating zero included. A text that fills its
// field has no terminator.
inline constexpr std::size_t UGCTitleSize = 129;
inline constexpr std::size_t UGCDescriptionSize = 8000;
inline constexpr std::size_t UGCTagsSize = 1025;

// One item of a completed details query. The texts are UTF-8.
struct SteamUGCDetails_t
{
    PublishedFileId publishedFileId = 0;
    std::int32_t result = 0; // ResultOK when the client knows the item
    char title[UGCTitleSize] = {};
    char description[UGCDescriptionSize] = {};
    char tags[UGCTagsSize] = {}; // comma-separated
};

// The completion of `UGC::sendQueryUGCRequest`, delivered to the call result bound to its call.
struct SteamUGCQueryCompleted_t
{
    static constexpr int callbackId = 3401;

    UGCQueryHandle handle = 0;
    std::int32_t result = 0; // ResultOK when the query succeeded
    std::uint32_t numResultsReturned = 0;
    std::uint32_t totalMatchingResults = 0;
};

// The Workshop interface of the connected client.
class STEAMAPI_EXPORT UGC
{
public:
    // How many items the user subscribed to for the running application.
    std::uint32_t getNumSubscribedItems() const;
    // Writes up to `maxEntries` subscribed item ids, in the client's order; returns how many.
    std::uint32_t getSubscribedItems(PublishedFileId *ids, std::uint32_t maxEntries) const;

    // A details query for `count` items; 0 when it cannot be made.
    UGCQueryHandle createQueryUGCDetailsRequest(const PublishedFileId *ids, std::uint32_t count) const;
    // Asks for the full description instead of its first 255 bytes; false for an unknown handle.
    bool setReturnLongDescription(UGCQueryHandle handle, bool returnLongDescription) const;
    // Sends the query; its completion (SteamUGCQueryCompleted_t) comes later through the call
    // handle. 0 when it cannot be sent.
    SteamAPICall sendQueryUGCRequest(UGCQueryHandle handle) const;
    // The record of the item at `index` of a completed query; false past the last one, for an
    // unknown or released handle, or a query that failed.
    bool getQueryUGCResult(UGCQueryHandle handle, std::uint32_t index, SteamUGCDetails_t *details) const;
    // Frees the query; false for an unknown or already released handle.
    bool releaseQueryUGCRequest(UGCQueryHandle handle) const;

    // The item's state flags (subscribed, installed, needs update, ...); 0 for an unknown item.
    std::uint32_t getItemState(PublishedFileId id) const;
};

// The Workshop interface of the given version, or null when the client is not initialised or does
// not offer that version.
STEAMAPI_EXPORT const UGC *ugc(const char *version = UGCInterfaceVersion);

} // namespace SteamApi
