#pragma once

#include "zivivodeapp_export.h"

#include "regions/region.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariantList>

// The regions of the current game in the update service's order, for the QML region selector.
// Rows carry no game (-1). A region object may name the region in the interface languages besides
// its "name": "names" maps a language code to the region's name in that language; rows show the
// name in the model's language, or "name" when the object has none for it. GUI thread only.
class ZIVIVODEAPP_EXPORT RegionsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { CodeRole = Qt::UserRole + 1, NameRole };

    explicit RegionsModel(QObject *parent = nullptr);

    int count() const { return m_regions.size(); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // No rows; announces a count of 0.
    void clear();
    // One row per entry ("code" and the name read as text), added as one block; an empty list
    // changes nothing.
    void appendRegions(const QVariantList &regions);
    // Names the rows in the language of this code from now on; rows whose name changes are
    // announced.
    void setLanguage(const QString &code);
    QString language() const { return m_language; }
    // The name of a region object in the language of `code`: its entry of "names", else "name".
    static QString regionName(const QVariantMap &region, const QString &code);
    // A copy of the row; the default region for an index outside the list.
    Region regionAt(int index) const;
    // The first row with exactly this code; the default region when none has it.
    Region regionByCode(const QString &code) const;
    // Whether a row has exactly this code.
    bool containsCode(const QString &code) const;

signals:
    void countChanged(int count);

private:
    QList<Region> m_regions;
    QList<QVariantMap> m_sources; // each row's "name" and "names", as listed
    QString m_language;
};
