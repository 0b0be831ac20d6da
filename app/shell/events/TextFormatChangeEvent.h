#pragma once

#include <QEvent>
#include <QTextCharFormat>

/// Posted by a text item to its canvas when the format at the text cursor may have changed.
class TextFormatChangeEvent : public QEvent
{
public:
    explicit TextFormatChangeEvent(const QTextCharFormat& format)
        : QEvent(type())
        , m_format(format)
    {
    }

    static QEvent::Type type()
    {
        static const auto s_type = static_cast<QEvent::Type>(registerEventType());
        return s_type;
    }

    QTextCharFormat format() const { return m_format; }

private:
    QTextCharFormat m_format;
};
