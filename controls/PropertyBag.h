#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

// The design-time property store of one placed control: its keys and values in the order they
// were written. Keys match without regard to letter case, because stored layouts hold them in
// lower case while the control asks for them in mixed case.
class PropertyBag {
  public:
    // The stored value of the key, or defaultValue when the key is not stored.
    QVariant ReadProperty(const QString& key, const QVariant& defaultValue = QVariant()) const;

    // Stores the value under the key, or drops the key when the value equals its default.
    // An invalid default (none given) never equals a value: the value is always stored.
    void WriteProperty(const QString& key, const QVariant& value,
                       const QVariant& defaultValue = QVariant());

    bool Contains(const QString& key) const;
    // The stored keys in writing order, as they were spelled when written.
    QStringList Keys() const;
    int Count() const { return static_cast<int>(m_entries.size()); }

  private:
    struct Entry {
        QString key;
        QVariant value;
    };
    int indexOf(const QString& key) const;

    QVector<Entry> m_entries;
};
