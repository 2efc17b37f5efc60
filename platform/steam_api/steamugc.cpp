#include "steamugc.h"

#include "steamcallbackqueue.h"
#include "steamclientstate.h"

#include <algorithm>
#include <cstring>

namespace SteamApi {

namespace {

// The description a query returns unless the full one is asked for.
constexpr std::size_t kShortDescriptionSize = 255;

// Copies as much of `text` as fits; the terminator only when there is room for it.
void copyText(char *field, std::size_t fieldSize, const std::string &text, std::size_t limit)
{
    const std::size_t length = std::min({text.size(), fieldSize, limit});
    std::memcpy(field, text.data(), length);
    if (length < fieldSize)
        field[length] = '\0';
}

UgcQuery *findQuery(ClientState &state, UGCQueryHandle handle)
{
    if (handle == 0)
        return nullptr;
    const auto it = std::find_if(state.ugcQueries.begin(), state.ugcQueries.end(),
                                 [handle](const UgcQuery &query) { return query.handle == handle; });
    return it == state.ugcQueries.end() || it->released ? nullptr : &*it;
}

std::pair<UgcFault, int> faultOf(const ClientState &state, std::size_t queryIndex)
{
    return queryIndex < state.ugcFaults.size() ? state.ugcFaults[queryIndex] : std::make_pair(UgcFault::None, 0);
}

} // namespace

std::uint32_t UGC::getNumSubscribedItems() const
{
    ClientState &state = clientState();
    if (!state.initialized.load())
        return 0;
    const std::lock_guard<std::mutex> lock(state.mutex);
    return static_cast<std::uint32_t>(state.subscribedItems.size());
}

std::uint32_t UGC::getSubscribedItems(PublishedFileId *ids, std::uint32_t maxEntries) const
{
    ClientState &state = clientState();
    if (!ids || !state.initialized.load())
        return 0;
    const std::lock_guard<std::mutex> lock(state.mutex);
    const std::uint32_t count = std::min(maxEntries, static_cast<std::uint32_t>(state.subscribedItems.size()));
    for (std::uint32_t i = 0; i < count; ++i)
        ids[i] = state.subscribedItems[i].id;
    return count;
}

UGCQueryHandle UGC::createQueryUGCDetailsRequest(const PublishedFileId *ids, std::uint32_t count) const
{
    ClientState &state = clientState();
    if (!state.initialized.load())
        return 0;
    const std::lock_guard<std::mutex> lock(state.mutex);
    UgcQuery query;
    if (ids)
        query.ids.assign(ids, ids + count);
    const bool refused = !ids || count == 0 || faultOf(state, state.ugcQueries.size()).first == UgcFault::CreateFails;
    if (!refused)
        query.handle = state.nextQueryHandle++;
    // Refused requests are listed too (with handle 0), so that tests see every attempt.
    state.ugcQueries.push_back(query);
    return query.handle;
}

bool UGC::setReturnLongDescription(UGCQueryHandle handle, bool returnLongDescription) const
{
    ClientState &state = clientState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    UgcQuery *query = findQuery(state, handle);
    if (!query || query->call != 0)
        return false;
    query->longDescription = returnLongDescription;
    return true;
}

SteamAPICall UGC::sendQueryUGCRequest(UGCQueryHandle handle) const
{
    ClientState &state = clientState();
    if (!state.initialized.load())
        return 0;
    SteamUGCQueryCompleted_t completion;
    bool ioFailure = false;
    SteamAPICall call = 0;
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        UgcQuery *query = findQuery(state, handle);
        if (!query || query->call != 0)
            return 0;
        const auto fault = faultOf(state, static_cast<std::size_t>(query - state.ugcQueries.data()));
        if (fault.first == UgcFault::SendFails)
            return 0;
        call = query->call = state.nextCall++;
        completion.handle = handle;
        switch (fault.first) {
        case UgcFault::CompletesWithResult:
            completion.result = fault.second;
            break;
        case UgcFault::IOFailure:
            completion.result = fault.second;
            ioFailure = true;
            break;
        default:
            completion.result = ResultOK;
            completion.numResultsReturned = static_cast<std::uint32_t>(query->ids.size());
            completion.totalMatchingResults = completion.numResultsReturned;
            query->succeeded = true;
            break;
        }
    }
    if (!state.clientSilent.load())
        postRecord(SteamUGCQueryCompleted_t::callbackId, call, ioFailure, &completion, sizeof completion);
    return call;
}

bool UGC::getQueryUGCResult(UGCQueryHandle handle, std::uint32_t index, SteamUGCDetails_t *details) const
{
    ClientState &state = clientState();
    if (!details || !state.initialized.load())
        return false;
    const std::lock_guard<std::mutex> lock(state.mutex);
    const UgcQuery *query = findQuery(state, handle);
    if (!query || !query->succeeded || index >= query->ids.size())
        return false;
    *details = SteamUGCDetails_t();
    details->publishedFileId = query->ids[index];
    const auto item = std::find_if(state.subscribedItems.begin(), state.subscribedItems.end(),
                                   [details](const UgcItem &candidate) { return candidate.id == details->publishedFileId; });
    if (item == state.subscribedItems.end()) {
        details->result = ResultFail;
        return true;
    }
    details->result = ResultOK;
    copyText(details->title, sizeof details->title, item->title, item->title.size());
    copyText(details->description, sizeof details->description, item->description,
             query->longDescription ? item->description.size() : kShortDescriptionSize);
    copyText(details->tags, sizeof details->tags, item->tags, item->tags.size());
    return true;
}

bool UGC::releaseQueryUGCRequest(UGCQueryHandle handle) const
{
    ClientState &state = clientState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    UgcQuery *query = findQuery(state, handle);
    if (!query)
        return false;
    query->released = true;
    return true;
}

std::uint32_t UGC::getItemState(PublishedFileId id) const
{
    ClientState &state = clientState();
    if (!state.initialized.load())
        return 0;
    const std::lock_guard<std::mutex> lock(state.mutex);
    for (const UgcItem &item : state.subscribedItems) {
        if (item.id == id)
            return item.state;
    }
    return 0;
}

const UGC *ugc(const char *version)
{
    return offeredInterface<UGC>(version, UGCInterfaceVersion);
}

} // namespace SteamApi
