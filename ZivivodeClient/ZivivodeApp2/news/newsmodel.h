/*
 * Declares the list model that news pages are read into, with its roles, its count and a flag for
 * news that concern all games. Rows change only through Add and clear, which makes CountChanged
 * the one signal to follow for the number of items.
 */
#pragma once

#include "zivivodeapp_export.h"

#include "news/news.h"

#include <QAbstractListModel>
#include <QVector>

// A news list in arrival order.
class ZIVIVODEAPP_EXPORT NewsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY CountChanged)
    Q_PROPERTY(bool isHasAllGamesNews READ isHasAllGamesNews WRITE setIsHasAllGamesNews NOTIFY isHasAllGamesNewsChanged)

public:
    // Starts above Qt::UserRole so that no role collides with Qt's own. The names views use are
    // set in roleNames.
    enum Roles { IdRole = Qt::UserRole + 1, DateRole, TextShortRole, TitleRole, TextLongRole, ImageRole };

    explicit NewsModel(QObject *parent = nullptr);

    // The default argument lets this method also serve as the reader of count.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isHasAllGamesNews() const { return m_isHasAllGamesNews; }
    void setIsHasAllGamesNews(bool isHasAllGamesNews);

    // A copy of the first news with this id, or an empty News.
    News newsById(int id) const;
    QVariant toVariantList() const;

public slots:
    void Add(News news);
    void clear();

signals:
    void CountChanged();
    void isHasAllGamesNewsChanged(bool isHasAllGameNews);

private:
    QVector<News> m_news;
    bool m_isHasAllGamesNews = false;
};
