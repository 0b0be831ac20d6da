#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace hx::paint {

/// An open set of tools, brushes or effects: a display name and a factory for each id.
template <typename T>
class PaintRegistry
{
public:
    using Factory = std::function<T*(QObject* parent)>;

    /// `context` is the translation context of the display names.
    explicit PaintRegistry(const char* context)
        : m_context(context)
    {
    }

    /// A known id is replaced and keeps its place.
    void Register(const QString& id, const QString& displayName, Factory factory)
    {
        if (!Contains(id))
            m_order.append(id);
        m_entries.insert(id, {displayName, std::move(factory)});
    }

    /// In the order of registration.
    QList<QString> Ids() const { return m_order; }
    bool Contains(const QString& id) const { return m_entries.contains(id); }
    QString DisplayName(const QString& id) const { return m_entries.value(id).displayName; }

    QString TranslatedDisplayName(const QString& id) const
    {
        return Contains(id) ? QCoreApplication::translate(m_context, DisplayName(id).toUtf8().constData()) : QString();
    }

    /// Null for an unknown id.
    T* Create(const QString& id, QObject* parent) const
    {
        const Factory factory = m_entries.value(id).factory;
        return factory ? factory(parent) : nullptr;
    }

private:
    struct Entry {
        QString displayName;
        Factory factory;
    };

    QHash<QString, Entry> m_entries;
    QList<QString> m_order;
    const char* m_context;
};

} // namespace hx::paint
