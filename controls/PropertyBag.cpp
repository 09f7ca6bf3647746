/*
 * Entries are kept in a vector and searched front to back with case-blind key matching. Writing an
 * existing key replaces its value in place and keeps its first spelling and position.
 */
#include "controls/PropertyBag.h"

#include <QStringList>

int PropertyBag::indexOf(const QString& key) const {
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].key.compare(key, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

QVariant PropertyBag::ReadProperty(const QString& key, const QVariant& defaultValue) const {
    const int i = indexOf(key);
    return i < 0 ? defaultValue : m_entries[i].value;
}

void PropertyBag::WriteProperty(const QString& key, const QVariant& value,
                                const QVariant& defaultValue) {
    const int i = indexOf(key);
    // A dropped key reads back as the reader's default, which matches only while reader and writer
    // pass the same default.
    if (defaultValue.isValid() && value == defaultValue) {
        if (i >= 0) m_entries.remove(i);
        return;
    }
    if (i >= 0) {
        m_entries[i].value = value;
    } else {
        m_entries.append({key, value});
    }
}

bool PropertyBag::Contains(const QString& key) const {
    return indexOf(key) >= 0;
}

QStringList PropertyBag::Keys() const {
    QStringList keys;
    for (const Entry& e : m_entries)
        keys << e.key;
    return keys;
}
