/*
 * Turns the Lua table a script passes for an input form into a ScriptInputForm, checking it on the
 * way. ParseInputForm reads the texts and hands 'fields' to ParseInputFields, which accepts a list
 * or a table keyed by name and passes each entry through AppendField to ParseInputField. There the
 * type is settled first, because it decides how the default is converted. The first problem stops
 * the parse: a translated message goes to `error` and false travels back up. The helpers leave the
 * Lua stack as deep as they found it, on failure too, since their callers go on using positions
 * relative to its top.
 */
#include "app/scripting/api/ScriptApiInternal.h"

#include "app/scripting/input/ScriptInputForm.h"
#include "framework/scripting/LuaStack.h"
#include "framework/scripting/LuaValueConversion.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

#include "lua.h"

namespace tessary::scripting::api_detail {

namespace {

// Both limits are also written out as digits in the messages below, so a change here needs the
// same change there.
constexpr int kMaxFields = 64;
constexpr int kMaxChoiceValues = 256;

// Lower case, because a field's type is lowered before it is looked up here. A type added to this
// list also needs its own branch in ParseInputField, whose last branch treats what is left as a
// choice.
const QStringList kFieldTypes = {"string", "int", "float", "bool", "choice"};

// Returns false in every case, so that a caller can set the message and leave in one statement.
bool Fail(QString* error, const QString& message)
{
    *error = message;
    return false;
}

/// Towards zero, within the bounds; 0 for NaN.
qint64 TruncatedInteger(double value, qint64 lowest, qint64 highest)
{
    // Clamping does not remove a NaN, and converting one to an integer is undefined behaviour.
    if (std::isnan(value))
        return 0;
    // Clamped before the cast, as a double outside the integer's range cannot be converted either.
    // 2.9 gives 2 and -2.9 gives -2.
    return qint64(std::trunc(std::clamp(value, double(lowest), double(highest))));
}

bool IsNumberVariant(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Used when the script names no type. A 'values' table outweighs the default, whatever that is;
// without either the field is a string. Lua does not tell 3 from 3.0, so a whole number means int:
// 3.0 gives int, 2.5 gives float.
QString InferredType(const QVariant& defaultValue, bool hasValues)
{
    if (hasValues)
        return QStringLiteral("choice");
    if (!defaultValue.isValid())
        return QStringLiteral("string");
    if (defaultValue.typeId() == QMetaType::Bool)
        return QStringLiteral("bool");
    if (IsNumberVariant(defaultValue)) {
        const double number = defaultValue.toDouble();
        return number == std::floor(number) ? QStringLiteral("int") : QStringLiteral("float");
    }
    return QStringLiteral("string");
}

// Appends the strings of the field's 'values' list to `values`. The list stays on the stack while
// it is read, so each return pops it first.
bool ParseChoiceValues(lua_State* L, int fieldIndex, const QString& key, QStringList& values, QString* error)
{
    lua_getfield(L, fieldIndex, "values");
    // Something other than a table counts as length 0, so a missing list, a wrong type and an
    // empty list share one message.
    const int length = lua_istable(L, -1) ? lua_objlen(L, -1) : 0;
    if (length < 1) {
        lua_pop(L, 1);
        return Fail(error,
                    QCoreApplication::translate("ScriptingApi", "Input field '%1' must have a non-empty 'values' list.")
                        .arg(key));
    }
    if (length > kMaxChoiceValues) {
        lua_pop(L, 1);
        return Fail(error,
                    QCoreApplication::translate("ScriptingApi", "Input field '%1' has too many values (maximum 256).")
                        .arg(key));
    }
    for (int i = 1; i <= length; ++i) {
        lua_rawgeti(L, -1, i);
        // The exact type is asked for because lua_isstring also accepts numbers: {1, 2} is refused
        // here.
        const bool isString = lua_type(L, -1) == LUA_TSTRING;
        if (isString)
            values.append(LuaString(L, -1));
        lua_pop(L, 1);
        if (!isString) {
            lua_pop(L, 1);
            return Fail(
                error,
                QCoreApplication::translate("ScriptingApi", "Input field '%1' values must be strings.").arg(key));
        }
    }
    lua_pop(L, 1);
    return true;
}

// A bound that is absent or not a number leaves its flag false and its value as it was, so read
// the flag before the value.
void ReadBounds(lua_State* L, int fieldIndex, ScriptInputField& field)
{
    field.hasMin = FormTableNumber(L, fieldIndex, "min", field.min);
    field.hasMax = FormTableNumber(L, fieldIndex, "max", field.max);
}

// Settles a choice's default as one of its values. With values {"a", "b"}, no default gives "a",
// the number 2 gives "b" by its position counted from 1, and the text "b" gives itself. The number
// 3 or the text "c" fails.
bool NormalizeChoiceDefault(lua_State* L, int fieldIndex, const QVariant& defaultValue, ScriptInputField& field,
                            QString* error)
{
    if (!ParseChoiceValues(L, fieldIndex, field.key, field.values, error))
        return false;
    if (!defaultValue.isValid()) {
        // There is a first value, since ParseChoiceValues refuses an empty list.
        field.defaultValue = field.values.first();
        return true;
    }
    if (IsNumberVariant(defaultValue)) {
        // Bounded only to what an integer holds, so that the message names the index the script gave.
        const qint64 index = TruncatedInteger(defaultValue.toDouble(), std::numeric_limits<qint32>::min(),
                                              std::numeric_limits<qint32>::max());
        // Lua counts from 1 and QStringList from 0, hence the subtraction below. A NaN has become
        // 0 and is refused here.
        if (index < 1 || index > field.values.size())
            return Fail(
                error, QCoreApplication::translate("ScriptingApi", "Input field '%1' default index %2 is out of range.")
                           .arg(field.key, QString::number(index)));
        field.defaultValue = field.values.at(index - 1);
        return true;
    }
    const QString text = defaultValue.toString();
    if (!field.values.contains(text))
        return Fail(error,
                    QCoreApplication::translate("ScriptingApi", "Input field '%1' default '%2' is not in its values.")
                        .arg(field.key, text));
    field.defaultValue = text;
    return true;
}

bool ParseInputField(lua_State* L, int fieldIndex, const QString& key, ScriptInputField& field, QString* error)
{
    if (key.isEmpty())
        return Fail(error, QCoreApplication::translate("ScriptingApi", "An input field is missing its key."));
    // The caller passes -1. Each lua_getfield below pushes a value, after which -1 would mean that
    // value and not the field's table.
    fieldIndex = hx::scripting::AbsoluteIndex(L, fieldIndex);
    field.key = key;
    field.label = FormTableString(L, fieldIndex, "label");
    field.placeholder = FormTableString(L, fieldIndex, "placeholder");
    QString type = FormTableString(L, fieldIndex, "type").toLower();

    // A missing default stays an invalid QVariant, which keeps it apart from a given false, 0 or
    // empty string.
    lua_getfield(L, fieldIndex, "default");
    const QVariant defaultValue = lua_isnil(L, -1)
                                      ? QVariant()
                                      : hx::scripting::LuaToQVariant(L, -1, hx::scripting::kDefaultJsonMaxDepth,
                                                                     hx::scripting::kDefaultJsonMaxItems);
    lua_pop(L, 1);
    // Only looked at here, to infer the type; the list itself is read and checked once the field
    // is known to be a choice.
    lua_getfield(L, fieldIndex, "values");
    const bool hasValues = lua_istable(L, -1);
    lua_pop(L, 1);

    // FormTableString also gives an empty text for a 'type' that is no string, so such a type is
    // inferred as well.
    if (type.isEmpty())
        type = InferredType(defaultValue, hasValues);
    if (!kFieldTypes.contains(type))
        return Fail(error, QCoreApplication::translate(
                               "ScriptingApi",
                               "Input field '%1' has an unsupported type '%2'. Use string, int, float, bool or choice.")
                               .arg(key, type));
    field.type = type;

    if (type == "string") {
        field.defaultValue = defaultValue.isValid() ? defaultValue.toString() : QString();
    } else if (type == "bool") {
        field.defaultValue = defaultValue.isValid() && defaultValue.toBool();
    } else if (type == "int") {
        // A missing default converts to 0. 3.7 becomes 3, and 1e12 becomes the largest int,
        // 2147483647.
        field.defaultValue = int(TruncatedInteger(defaultValue.toDouble(), std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
        ReadBounds(L, fieldIndex, field);
    } else if (type == "float") {
        field.defaultValue = defaultValue.isValid() ? defaultValue.toDouble() : 0.0;
        ReadBounds(L, fieldIndex, field);
    } else {
        return NormalizeChoiceDefault(L, fieldIndex, defaultValue, field, error);
    }
    return true;
}

/// Parses the field table on the top of the stack under `key` and appends it.
bool AppendField(lua_State* L, const QString& key, QSet<QString>& seen, QList<ScriptInputField>& fields, QString* error)
{
    // Two entries of a list can carry the same 'key'. An empty key passes here and is refused by
    // ParseInputField.
    if (seen.contains(key))
        return Fail(error, QCoreApplication::translate("ScriptingApi", "Input field '%1' is duplicated.").arg(key));
    ScriptInputField field;
    if (!ParseInputField(L, -1, key, field, error))
        return false;
    seen.insert(key);
    fields.append(field);
    // Checked after appending, so the 65th field fails and a longer table is not parsed to its
    // end.
    if (fields.size() > kMaxFields)
        return Fail(error,
                    QCoreApplication::translate("ScriptingApi", "An input form cannot have more than 64 fields."));
    return true;
}

// A table with a list part is read as a list, in order, each entry giving its own 'key'; its named
// entries are then ignored. Otherwise the names are the keys, and the fields come in the order
// lua_next yields them, which Lua does not define. An empty table gives no fields and succeeds.
bool ParseInputFields(lua_State* L, int index, QList<ScriptInputField>& fields, QString* error)
{
    index = hx::scripting::AbsoluteIndex(L, index);
    QSet<QString> seen;
    const int length = lua_objlen(L, index);
    if (length > 0) {
        for (int i = 1; i <= length; ++i) {
            lua_rawgeti(L, index, i);
            if (!lua_istable(L, -1)) {
                lua_pop(L, 1);
                return Fail(
                    error, QCoreApplication::translate("ScriptingApi", "Input form field #%1 must be a table.").arg(i));
            }
            const bool ok = AppendField(L, FormTableString(L, -1, "key"), seen, fields, error);
            lua_pop(L, 1);
            if (!ok)
                return false;
        }
        return true;
    }

    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        // The key's type is checked before it is read as text: lua_tolstring would turn a number
        // key into a string in place, which confuses the next lua_next.
        if (lua_type(L, -2) != LUA_TSTRING || !lua_istable(L, -1)) {
            lua_pop(L, 2);
            return Fail(error, QCoreApplication::translate(
                                   "ScriptingApi", "Input form 'fields' must contain tables keyed by field name."));
        }
        const bool ok = AppendField(L, LuaString(L, -2), seen, fields, error);
        // Only the value goes; lua_next needs the key to find the next entry. When the walk is
        // abandoned, the key has to be popped too.
        lua_pop(L, 1);
        if (!ok) {
            lua_pop(L, 1);
            return false;
        }
    }
    return true;
}

} // namespace

// Gives an empty text when the entry is missing or no string; a number is not converted.
QString FormTableString(lua_State* L, int index, const char* key)
{
    lua_getfield(L, index, key);
    // Whole, with its length: a NUL in it would otherwise end it there.
    const QString text = lua_type(L, -1) == LUA_TSTRING ? LuaString(L, -1) : QString();
    lua_pop(L, 1);
    return text;
}

// Writes `number` only when it returns true. A numeric string such as "5" does not count as a
// number.
bool FormTableNumber(lua_State* L, int index, const char* key, double& number)
{
    lua_getfield(L, index, key);
    const bool isNumber = lua_type(L, -1) == LUA_TNUMBER;
    if (isNumber)
        number = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return isNumber;
}

// On failure `form` may already hold the title, the text and some of the fields, so use it only
// when this returns true.
bool ParseInputForm(lua_State* L, int index, ScriptInputForm& form, QString* error)
{
    if (!lua_istable(L, index))
        return Fail(error, QCoreApplication::translate(
                               "ScriptingApi", "tessary.input.form expects a table with title, text and fields."));
    index = hx::scripting::AbsoluteIndex(L, index);
    form.title = FormTableString(L, index, "title");
    form.text = FormTableString(L, index, "text");

    lua_getfield(L, index, "fields");
    // Without 'fields' the form is still valid and shows no inputs; any other type than a table is
    // an error.
    const int fieldsType = lua_type(L, -1);
    bool ok = true;
    if (fieldsType == LUA_TTABLE)
        ok = ParseInputFields(L, -1, form.fields, error);
    else if (fieldsType != LUA_TNIL)
        ok = Fail(error, QCoreApplication::translate("ScriptingApi", "Input form 'fields' must be a table."));
    lua_pop(L, 1);
    return ok;
}

} // namespace tessary::scripting::api_detail
