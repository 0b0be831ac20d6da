/*
 * Keeps one preference and brings each stored value into the form its kind needs: a key name for
 * an enum, a QColor for a colour, an entry in the credential store for a secret. SetValue() stores
 * through StoreValue() and then runs the callbacks, and ResetToDefault() takes the same path
 * before it emits. The enum metadata and the credential name steer the conversion, so they must be
 * set before values that depend on them are stored.
 */
#include "framework/settings/SettingItem.h"

#include "framework/platform/CredentialStore.h"
#include "framework/settings/EditorTypes.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/ui/UiHelpers.h"

#include <QColor>
#include <QDebug>
#include <QStringList>

#include <array>
#include <utility>

namespace hx::ui {
namespace {

constexpr int kMaxChannel = 255;

/// Red, green, blue and an optional alpha; an invalid variant for anything else.
QVariant ColorFromChannels(const QStringList& texts)
{
    if (texts.size() < 3)
        return {};
    // Alpha starts at 255, so "10", "20", "30" gives an opaque colour. Entries past the fourth are
    // ignored, and one bad channel rejects the whole list.
    std::array channels = {0, 0, 0, kMaxChannel};
    for (qsizetype i = 0; i < qMin(texts.size(), std::ssize(channels)); ++i) {
        bool isNumber = false;
        channels[i] = texts[i].toInt(&isNumber);
        if (!isNumber || channels[i] < 0 || channels[i] > kMaxChannel)
            return {};
    }
    return QColor(channels[0], channels[1], channels[2], channels[3]);
}

/// The colour that `name` names; an invalid variant for a name of none.
QVariant ColorFromName(const QString& name)
{
    const QColor color = QColor::fromString(name);
    return color.isValid() ? QVariant(color) : QVariant();
}

bool IsEnumeratorOf(const QVariant& value, const QMetaEnum& metaEnum)
{
    // enumName() carries no scope while the variant's type name does, so only the part after the
    // last "::" is compared.
    return value.metaType().flags().testFlag(QMetaType::IsEnumeration) &&
           QString::fromLatin1(value.typeName()).section(QLatin1String("::"), -1) == QLatin1String(metaEnum.enumName());
}

} // namespace

SettingItem::SettingItem(QObject* parent, const QString& key, TextFunction nameFn, const QVariant& value,
                         const QVariant& defaultValue, TextFunction descriptionFn, const QString& editorType)
    : SettingItem(parent, key, QString(), value, defaultValue, QString(), editorType)
{
    // Both functions must be in place before Translate(), which calls them to fill the texts that
    // the other constructor left empty.
    m_nameFn = std::move(nameFn);
    m_descriptionFn = std::move(descriptionFn);
    Translate();
}

SettingItem::SettingItem(QObject* parent, const QString& key, const QString& name, const QVariant& value,
                         const QVariant& defaultValue, const QString& description, const QString& editorType)
    : QObject(parent)
    , m_dataType(QString::fromLatin1(value.typeName()))
    , m_key(key)
    , m_name(name)
    , m_value(value)
    , m_defaultValue(defaultValue)
    , m_description(description)
    , m_editorType(editorType)
{
}

QString SettingItem::GetParentCategoryKey() const
{
    const auto* category = qobject_cast<const SettingsCategory*>(parent());
    return category ? category->id() : QString();
}

QVariant SettingItem::Value() const
{
    // A refused secret exists only in memory, so it must be answered from there. An empty entry in
    // the store counts as none and gives the default.
    if (!IsSecret() || m_hasUnsavedSecret)
        return m_value;
    const QString secret = platform::credentials::Read(m_credentialName);
    return secret.isEmpty() ? m_defaultValue : QVariant(secret);
}

void SettingItem::SetValue(const QVariant& value)
{
    // The callbacks get the stored form, not the argument: an enum index reaches them as a key
    // name. A rejected value still runs them, with the value that was kept.
    StoreValue(value);
    CallSetCallbacks(QVariant(m_value)); // A copy: a callback may set the value again.
}

void SettingItem::StoreValue(const QVariant& value)
{
    const auto storeIfValid = [this](const QVariant& converted) {
        if (converted.isValid())
            m_value = converted;
    };
    const int type = value.typeId();
    const bool isColor = m_dataType == QLatin1String("QColor");

    // Secrets come first, so that no other branch handles their text. The data type stays that of
    // the construction value, even after text has been stored.
    if (IsSecret())
        StoreSecret(value.toString());
    else if (m_editorType == settings::editortypes::ENUM)
        storeIfValid(ToEnumKey(value));
    else if (isColor && type == QMetaType::QString)
        // A name that names no colour keeps the colour, as a short list of channels does: it was stored as no colour,
        // which the board drew black and the next save wrote to the file as black.
        storeIfValid(ColorFromName(value.toString()));
    else if (isColor && (type == QMetaType::QStringList || type == QMetaType::QVariantList))
        storeIfValid(ColorFromChannels(value.toStringList()));
    else
        m_value = value;
}

QVariant SettingItem::ToEnumKey(const QVariant& value) const
{
    if (value.typeId() == QMetaType::QString)
        return value;
    // A plain int is a position, not an enumerator's value: with A = 10 and B = 20, 1 gives "B".
    // -1 falls through to the invalid variant, which keeps the old value.
    if (value.typeId() == QMetaType::Int && value.toInt() != -1)
        return QString::fromLatin1(m_metaEnum.key(value.toInt()));
    if (IsEnumeratorOf(value, m_metaEnum))
        return QString::fromLatin1(m_metaEnum.valueToKey(value.toInt()));
    return {};
}

void SettingItem::StoreSecret(const QString& secret)
{
    // Kept in memory even when the store accepts it, because SetValue() hands m_value to the
    // callbacks.
    m_value = secret;
    m_hasUnsavedSecret = !platform::credentials::Write(m_credentialName, secret);
    if (m_hasUnsavedSecret)
        qWarning() << "[Preferences] The credential store refused the value of" << m_key;
}

void SettingItem::ResetToDefault()
{
    SetValue(m_defaultValue);
    emit onReset(m_defaultValue);
}

void SettingItem::AddSetCallback(SetCallback callback)
{
    m_setCallbacks.append(std::move(callback));
}

void SettingItem::CallSetCallbacks(const QVariant& value) const
{
    // Iterates over a copy, so a callback may add another one without disturbing the loop; the new
    // one first runs at the next call.
    const QList<SetCallback> callbacks = m_setCallbacks;
    for (const SetCallback& callback : callbacks)
        callback(value);
}

void SettingItem::UpdateName()
{
    if (m_nameFn)
        m_name = m_nameFn();
}

void SettingItem::UpdateDescription()
{
    if (m_descriptionFn)
        m_description = m_descriptionFn();
}

void SettingItem::Translate()
{
    UpdateName();
    UpdateDescription();
    if (m_translateCallback)
        m_translateCallback(this);
}

void SettingItem::SetTranslateCallback(TranslateCallback callback)
{
    m_translateCallback = std::move(callback);
}

QString SettingItem::GetMetaEnumDisplayName(int index) const
{
    // Display names are filed by the enumerator's position, as key() expects, not by its value.
    return m_enumDisplayNames.value(index, UpperCamelCaseToDisplayName(QString::fromLatin1(m_metaEnum.key(index))));
}

void SettingItem::SetMetaEnumDisplayName(int index, const QString& text)
{
    m_enumDisplayNames.insert(index, text);
}

} // namespace hx::ui
