/*
 * Holds news items in memory and serves them to item views by role name. Items enter one at a time
 * through Add and leave all together through clear; both wrap the change in the model's begin and
 * end calls and then emit CountChanged, so views and bindings to count stay in step. Other code
 * can also read the items as a copy found by id or as a list of maps.
 */
#include "news/newsmodel.h"

// An address that starts with two slashes gets its scheme here, while an https address already
// contains "http" and passes unchanged. An empty string comes out as "http:".
QString newsImageUrl(const QString &image)
{
    return image.contains(QLatin1String("http")) ? image : QStringLiteral("http:") + image;
}

// NewsPicker publishes this map as its news, so the keys have to match those that parseOneNews
// builds from a reply.
QVariantMap News::toVariantMap() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("gameId"), gameId},
            {QStringLiteral("date"), date},
            {QStringLiteral("text_short"), text_short},
            {QStringLiteral("title"), title},
            {QStringLiteral("text_long"), text_long},
            {QStringLiteral("image"), image}};
}

NewsModel::NewsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int NewsModel::rowCount(const QModelIndex &) const
{
    return m_news.size();
}

QVariant NewsModel::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1 and ends here too.
    if (index.row() < 0 || index.row() >= m_news.size())
        return QVariant();
    const News &news = m_news.at(index.row());
    switch (role) {
    case IdRole: return QString::number(news.id);
    case DateRole: return news.date;
    case TextShortRole: return news.text_short;
    case TitleRole: return news.title;
    case TextLongRole: return news.text_long;
    case ImageRole: return news.image;
    default: return QVariant();
    }
}

QHash<int, QByteArray> NewsModel::roleNames() const
{
    return {{IdRole, "id"}, {DateRole, "date"}, {TextShortRole, "text_short"},
            {TitleRole, "title"}, {TextLongRole, "text_long"}, {ImageRole, "image"}};
}

void NewsModel::setIsHasAllGamesNews(bool isHasAllGamesNews)
{
    if (m_isHasAllGamesNews == isHasAllGamesNews)
        return;
    m_isHasAllGamesNews = isHasAllGamesNews;
    emit isHasAllGamesNewsChanged(isHasAllGamesNews);
}

// An id of 0 in the result means that nothing matched; NewsPicker relies on this to go on to its
// next source.
News NewsModel::newsById(int id) const
{
    for (const News &news : m_news) {
        if (news.id == static_cast<quint32>(id))
            return news;
    }
    return News();
}

QVariant NewsModel::toVariantList() const
{
    QVariantList list;
    list.reserve(m_news.size());
    for (const News &news : m_news)
        list.append(news.toVariantMap());
    return list;
}

void NewsModel::Add(News news)
{
    // The new row's number is the size before the append: with 3 items held, first and last are
    // both 3.
    beginInsertRows(QModelIndex(), m_news.size(), m_news.size());
    m_news.append(news);
    endInsertRows();
    // A single item for all games is enough to raise the flag; items of one game leave it as it
    // is.
    if (news.gameId == 0)
        setIsHasAllGamesNews(true);
    emit CountChanged();
}

void NewsModel::clear()
{
    beginResetModel();
    m_news.clear();
    endResetModel();
    emit CountChanged();
}
