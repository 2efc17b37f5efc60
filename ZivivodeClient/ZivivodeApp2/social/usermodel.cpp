/*
 * Turns pages of relationships into rows of a list model. initModel() and uploadNext() choose an
 * address, loadPage() fetches it, and the reply's users go through addUser() to append(), which
 * also forwards their later changes to the views. Rows and the id hash are joined by insertion
 * numbers and must be changed together, between the model's begin and end calls. Whether the model
 * is loading follows from the pending requests alone.
 */
#include "usermodel.h"

#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"
#include "settings/sdksettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrl>

#include <algorithm>

Q_LOGGING_CATEGORY(lcUserModel, "UserModel")

UserModel::UserModel(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent)
    : QAbstractListModel(parent)
    , m_requester(std::move(requester))
{
}

UserModel::~UserModel() = default;

QString UserModel::sortTypeKey(SortType type)
{
    return type == ST_BY_UPDATED ? QStringLiteral("by_updated") : QStringLiteral("by_name");
}

QString UserModel::sortOrderKey(SortOrder order)
{
    return order == SO_DESC ? QStringLiteral("desc") : QStringLiteral("asc");
}

int UserModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant UserModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return QVariant();
    const User &user = *m_rows.at(std::size_t(index.row())).user;
    switch (role) {
    case IdRole:
        return user.getId();
    case NickNameRole:
        return user.nickName();
    case AvatarRole:
        return user.avatar();
    case NetworkStatusRole:
        return int(user.networkStatus());
    case ColorRole:
        return user.color();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> UserModel::roleNames() const
{
    return {{IdRole, "id"},
            {NickNameRole, "nickName"},
            {AvatarRole, "avatar"},
            {NetworkStatusRole, "networkStatus"},
            {ColorRole, "color"}};
}

// Rows already present stay, and users they hold are skipped when the page arrives; a fresh list
// needs reset() first.
void UserModel::initModel(const QString &type, SortType sortType, SortOrder sortOrder)
{
    if (type.isEmpty())
        qCDebug(lcUserModel) << "Can't call" << Q_FUNC_INFO << "type is empty";
    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    const QString address = VantelSDK::UrlsManager::fillUrl(core.urlsManager()->changeRelationshipsUrl(),
                                                           {core.settingsManager()->accessKey()})
        + QStringLiteral("?type=") + type + QStringLiteral("&sort_by=") + sortTypeKey(sortType)
        + QStringLiteral("&sort_order=") + sortOrderKey(sortOrder);
    loadPage(address);
}

void UserModel::loadPage(const QString &url)
{
    // Compared with the state after the request is added, so overlapping pages announce one start,
    // and one end when the last of them finishes.
    const bool wasLoading = loading();
    VantelSDK::HttpApiRequest *request = m_requester->get(QUrl(url));
    m_pending.add(request);
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [this, request](const QByteArray &data) {
        // Released before loading() is asked below; otherwise this request would still count and
        // the end would not be announced.
        m_pending.release(request);
        const QJsonDocument document = QJsonDocument::fromJson(data);
        if (request->noErrors() && document.isObject()) {
            const QJsonObject page = document.object();
            // A page without "next_url" leaves an empty string, which ends the paging in
            // uploadNext(). After a failure the old address stays, so uploadNext() can try again;
            // if the first page after a reset failed there is none, and initModel() is needed.
            m_nextUrl = page.value(QStringLiteral("next_url")).toString();
            const QJsonArray relationships = page.value(QStringLiteral("relationships")).toArray();
            for (const QJsonValue &entry : relationships)
                addUser(entry.toObject().value(QStringLiteral("user")).toObject().toVariantMap());
        } else {
            const QString error = request->errorString();
            qCWarning(lcUserModel).noquote() << "Relationship page failed:" << request->httpStatusCode() << request->errorForLog();
            emit pageLoadFailed(error);
        }
        // Comes after the users were added, so a listener finds the whole page in the list.
        if (!loading())
            emit loadingChanged(false);
    });
    if (!wasLoading)
        emit loadingChanged(true);
}

void UserModel::uploadNext()
{
    // The address changes only when a page arrives, so asking again while one is loading would
    // fetch the same page twice.
    if (m_nextUrl.isEmpty() || loading())
        return;
    loadPage(m_nextUrl);
}

// Removing a row renumbers nothing. If numbers 0, 1, 2, 3 lose 1, the rows hold 0, 2, 3, and the
// search for 3 ends at row 2.
int UserModel::rowOf(const QString &id) const
{
    const auto found = m_orderById.constFind(id);
    if (found == m_orderById.constEnd())
        return -1;
    const quint64 order = found.value();
    const auto it = std::lower_bound(m_rows.cbegin(), m_rows.cend(), order,
                                     [](const Row &row, quint64 value) { return row.order < value; });
    return it != m_rows.cend() && it->order == order ? int(it - m_rows.cbegin()) : -1;
}

// The caller must have checked that the id is new: a second insert would overwrite the number in
// the hash and leave the first row unreachable by id.
void UserModel::append(const User_ptr &user)
{
    const int row = count();
    const QString id = user->getId();
    beginInsertRows(QModelIndex(), row, row);
    m_rows.push_back(Row{m_nextOrder, user});
    m_orderById.insert(id, m_nextOrder);
    // The counter only grows, even across clear(), which keeps the rows in ascending order for the
    // binary search.
    ++m_nextOrder;
    endInsertRows();
    // Presence and names that arrive later reach the views.
    connect(user.data(), &User::networkStatusChanged, this, [this, id] { onUserChanged(id, NetworkStatusRole); });
    connect(user.data(), &User::nickNameChanged, this, [this, id] { onUserChanged(id, NickNameRole); });
    connect(user.data(), &User::avatarChanged, this, [this, id] { onUserChanged(id, AvatarRole); });
    emit countChanged(count());
}

void UserModel::onUserChanged(const QString &id, int role)
{
    // The row is looked up when the change arrives, because removals may have moved it since the
    // user was added.
    const int row = rowOf(id);
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {role});
}

void UserModel::addUser(User_ptr usr)
{
    if (!usr || m_orderById.contains(usr->getId()))
        return;
    append(usr);
}

void UserModel::addUser(const QVariantMap &usrMap)
{
    const QString id = usrMap.value(QStringLiteral("id")).toString();
    if (id.isEmpty()) {
        qCDebug(lcUserModel) << "Relationship entry without a user id ignored";
        return;
    }
    // Checked before the user is made, so a known user reads no presence again.
    if (m_orderById.contains(id))
        return;
    // Filled in before append() connects the signals and inserts the row, so views see a complete
    // user at once and get no dataChanged for it.
    User_ptr user(new User(id, m_requester));
    user->setAvatar(usrMap.value(QStringLiteral("picture")).toString());
    user->setName(usrMap.value(QStringLiteral("name")).toString());
    user->setNickName(usrMap.value(QStringLiteral("nickname")).toString());
    append(user);
}

void UserModel::rmUser(const QString &usrId)
{
    const int row = rowOf(usrId);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    // This copy keeps the user alive after its row is erased, for the disconnect below.
    const User_ptr user = m_rows.at(std::size_t(row)).user;
    m_rows.erase(m_rows.begin() + row);
    m_orderById.remove(usrId);
    endRemoveRows();
    // Cuts only the connections to this model; another holder of the same user keeps its own.
    user->disconnect(this);
    emit countChanged(count());
}

bool UserModel::userExists(const QString &userId) const
{
    return m_orderById.contains(userId);
}

User_ptr UserModel::getUser(const QString &id) const
{
    const int row = rowOf(id);
    return row < 0 ? User_ptr() : m_rows.at(std::size_t(row)).user;
}

UserList UserModel::getUserList() const
{
    UserList users;
    users.reserve(count());
    for (const Row &row : m_rows)
        users.append(row.user);
    return users;
}

void UserModel::clear()
{
    // An empty list has no valid range to remove: the last row would be -1.
    if (m_rows.empty())
        return;
    beginRemoveRows(QModelIndex(), 0, count() - 1);
    for (const Row &row : m_rows)
        row.user->disconnect(this);
    m_rows.clear();
    m_orderById.clear();
    endRemoveRows();
    emit countChanged(0);
}

void UserModel::reset()
{
    // Read before the requests are cancelled, so that the end of loading can still be announced,
    // once the list is already empty.
    const bool wasLoading = loading();
    m_pending.cancelAll();
    m_nextUrl.clear();
    clear();
    if (wasLoading)
        emit loadingChanged(false);
}
