/*
 * Collects descriptions of types and free functions under their Luau names and writes them out as
 * JSON or as Luau type definitions. Types come either from a Qt meta-object, read by
 * BuildMetadata, or from hand-written lists given to RegisterValueType; both end as TypeMetadata
 * in m_types. Functions are kept apart in m_functions, grouped by namespace. The two writers only
 * read, so what they give reflects the registrations made up to that call.
 */
#include "framework/scripting/LuaTypeRegistry.h"

#include <QJsonArray>
#include <QMetaEnum>
#include <QMetaObject>
#include <QMetaProperty>

#include <algorithm>

namespace hx::scripting {

namespace {

// Both writers walk sorted keys, so their output does not depend on the container's order or on
// the order in which types were registered.
QStringList SortedKeys(const QStringList& keys)
{
    QStringList sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

QJsonArray NamedTypesToJson(const NamedTypeList& list)
{
    QJsonArray array;
    for (const auto& [name, type] : list)
        array.append(QJsonObject{{"name", QString::fromUtf8(name)}, {"type", QString::fromUtf8(type)}});
    return array;
}

QJsonObject TypeToJson(const TypeMetadata& type)
{
    // The array mixes two shapes: methods from a meta-object carry a name and a signature, value
    // methods a name, a return type and a parameter list. A reader of the JSON must accept both.
    // Signals and constructors are not written.
    QJsonArray methods;
    for (const QMetaMethod& method : type.methods)
        methods.append(MethodToJsonObject(method));
    for (const ValueMethodInfo& method : type.valueMethods) {
        methods.append(QJsonObject{{"name", QString::fromUtf8(method.name)},
                                   {"return_type", QString::fromUtf8(method.returnType)},
                                   {"params", NamedTypesToJson(method.params)}});
    }
    QJsonArray enums;
    for (const auto& [key, value] : type.enums)
        enums.append(QJsonObject{{"key", key}, {"value", value}});
    return QJsonObject{{"class", type.className},
                       {"lua_name", type.luaName},
                       {"properties", NamedTypesToJson(type.properties)},
                       {"methods", methods},
                       {"enums", enums}};
}

} // namespace

TypeMetadata LuaTypeRegistry::BuildMetadata(const QMetaObject* meta, const QString& luaName)
{
    TypeMetadata type;
    type.luaName = luaName;
    // Without a meta-object the entry has its Luau name and nothing else.
    if (!meta)
        return type;
    type.className = QString::fromUtf8(meta->className());
    // Starts at the offset, so inherited properties are left out. ExposableWidget yields label and
    // value, but not the objectName of QObject.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isReadable() && property.isScriptable())
            type.properties.append(NamedType(property.name(), property.typeName()));
    }
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // Signals pass this test, because Qt declares them public.
        if (method.access() != QMetaMethod::Public)
            continue;
        if (method.methodType() == QMetaMethod::Signal)
            type.signalMethods.append(method);
        else if (method.methodType() == QMetaMethod::Method || method.methodType() == QMetaMethod::Slot)
            type.methods.append(method);
    }
    // Unlike the two loops above, this one starts at 0 and so takes in inherited enumerators as
    // well. The keys of all enumerators go into one flat list without the name of their
    // enumerator.
    for (int i = 0; i < meta->enumeratorCount(); ++i) {
        const QMetaEnum enumerator = meta->enumerator(i);
        for (int k = 0; k < enumerator.keyCount(); ++k)
            type.enums.append({QString::fromUtf8(enumerator.key(k)), enumerator.value(k)});
    }
    return type;
}

void LuaTypeRegistry::Register(const QMetaObject* meta, const QString& luaName)
{
    // The first registration of a name wins. Returning here also keeps constructors that were set
    // since, which the call below would otherwise replace.
    if (m_types.contains(luaName))
        return;
    m_types.insert(luaName, BuildMetadata(meta, luaName));
    // One overload with a single optional parent; "any?" is already Luau and passes through
    // CppTypeToLuau unchanged.
    RegisterConstructor(luaName, {{{"parent", "any?"}}});
}

void LuaTypeRegistry::RegisterConstructor(const QString& luaName, const QList<NamedTypeList>& overloads)
{
    // The type must be registered first, as an unknown name is ignored. The overloads replace the
    // earlier ones rather than add to them.
    const auto it = m_types.find(luaName);
    if (it != m_types.end())
        it->constructors = overloads;
}

void LuaTypeRegistry::RegisterValueType(const QString& luaName, const QString& nativeName)
{
    RegisterValueType(luaName, nativeName, {}, {}, {});
}

void LuaTypeRegistry::RegisterValueType(const QString& luaName, const QString& nativeName,
                                        const NamedTypeList& properties, const QList<ValueMethodInfo>& methods,
                                        const QList<NamedTypeList>& constructors)
{
    if (m_types.contains(luaName))
        return;
    TypeMetadata type;
    type.luaName = luaName;
    type.className = nativeName.isEmpty() ? luaName : nativeName;
    type.properties = properties;
    type.valueMethods = methods;
    type.constructors = constructors;
    m_types.insert(luaName, type);
}

void LuaTypeRegistry::RegisterFunction(const QString& nameSpace, const ValueMethodInfo& function)
{
    // The first function of a namespace creates its list. Names are not compared, so registering
    // one twice lists it twice, in the order of the calls.
    m_functions[nameSpace].append(function);
}

const TypeMetadata* LuaTypeRegistry::Find(const QString& luaName) const
{
    const auto it = m_types.constFind(luaName);
    // The pointer leads into m_types and must not outlive the registry.
    return it == m_types.constEnd() ? nullptr : &it.value();
}

QJsonObject LuaTypeRegistry::ToJson() const
{
    QJsonArray types;
    for (const QString& name : SortedKeys(m_types.keys()))
        types.append(TypeToJson(m_types.value(name)));
    QJsonArray functions;
    for (const QString& nameSpace : SortedKeys(m_functions.keys())) {
        for (const ValueMethodInfo& function : m_functions.value(nameSpace)) {
            functions.append(QJsonObject{{"namespace", nameSpace},
                                         {"name", QString::fromUtf8(function.name)},
                                         {"params", NamedTypesToJson(function.params)},
                                         {"return", QString::fromUtf8(function.returnType)}});
        }
    }
    return QJsonObject{{"types", types}, {"functions", functions}};
}

QString LuaTypeRegistry::ToLuauTypeDefinitions() const
{
    // Builds a parameter list behind the items already given: methods pass their self entry,
    // constructors and free functions an empty list.
    const auto parameters = [](QStringList items, const NamedTypeList& params) {
        for (const auto& [name, type] : params)
            items.append(QStringLiteral("%1: %2").arg(QString::fromUtf8(name), CppTypeToLuau(QString::fromUtf8(type))));
        return items.join(QStringLiteral(", "));
    };

    QString text = QStringLiteral("-- Auto-generated Luau type definitions\n\n");
    for (const QString& name : SortedKeys(m_types.keys())) {
        // The name comes from the keys of this same container, so the lookup cannot miss.
        const TypeMetadata& type = *m_types.constFind(name);
        const QStringList self{QStringLiteral("self: %1").arg(name)};
        text += QStringLiteral("export type %1 = {\n").arg(name);
        for (const auto& [property, propertyType] : type.properties) {
            text += QStringLiteral("    %1: %2,\n")
                        .arg(QString::fromUtf8(property), CppTypeToLuau(QString::fromUtf8(propertyType)));
        }
        // For ExposableWidget registered under its own name, add becomes "add: (self:
        // ExposableWidget, a: number, b: number) -> number,".
        for (const QMetaMethod& method : type.methods) {
            NamedTypeList params;
            const QList<QByteArray> names = method.parameterNames();
            const QList<QByteArray> types = method.parameterTypes();
            // Runs over the types, which decide how many parameters there are. The fallback names
            // count from 1, so an unnamed second parameter is arg2.
            for (qsizetype i = 0; i < types.size(); ++i) {
                // Luau needs a name where the meta-object kept none.
                const QByteArray parameter =
                    i < names.size() && !names.at(i).isEmpty() ? names.at(i) : "arg" + QByteArray::number(i + 1);
                params.append({parameter, types.at(i)});
            }
            text += QStringLiteral("    %1: (%2) -> %3,\n")
                        .arg(QString::fromUtf8(method.name()), parameters(self, params),
                             CppTypeToLuau(MethodReturnType(method)));
        }
        for (const ValueMethodInfo& method : type.valueMethods) {
            text += QStringLiteral("    %1: (%2) -> %3,\n")
                        .arg(QString::fromUtf8(method.name), parameters(self, method.params),
                             CppTypeToLuau(QString::fromUtf8(method.returnType)));
        }
        text += QStringLiteral("}\n\n");
        if (!type.constructors.isEmpty()) {
            QStringList overloads;
            // Each overload is a function type in parentheses, and " & " joins them into an
            // intersection, which Luau treats as an overloaded function. The parentheses keep a
            // return type from running into the next overload.
            for (const NamedTypeList& overload : type.constructors)
                overloads.append(QStringLiteral("((%1) -> %2)").arg(parameters({}, overload), name));
            text += QStringLiteral("declare %1: %2\n\n").arg(name, overloads.join(QStringLiteral(" & ")));
        }
    }
    for (const QString& nameSpace : SortedKeys(m_functions.keys())) {
        // A namespace "Math" gives the type MathDef and the global "math": the type keeps the
        // case, the declared table is in lower case.
        const QString tableType = nameSpace + QStringLiteral("Def");
        text += QStringLiteral("type ") + tableType + QStringLiteral(" = {\n");
        const QList<ValueMethodInfo>& functions = *m_functions.constFind(nameSpace);
        for (qsizetype i = 0; i < functions.size(); ++i) {
            const ValueMethodInfo& function = functions.at(i);
            text += QStringLiteral("    ") + QString::fromUtf8(function.name) + QStringLiteral(": (") +
                    parameters({}, function.params) + QStringLiteral(") -> ") +
                    CppTypeToLuau(QString::fromUtf8(function.returnType)) +
                    (i + 1 < functions.size() ? QStringLiteral(",") : QString()) + QStringLiteral("\n");
        }
        text += QStringLiteral("}\n");
        text += QStringLiteral("declare ") + nameSpace.toLower() + QStringLiteral(": ") + tableType +
                QStringLiteral("\n\n");
    }
    return text;
}

QJsonObject MethodToJsonObject(const QMetaMethod& method)
{
    return QJsonObject{{"name", QString::fromUtf8(method.name())},
                       {"signature", QString::fromUtf8(method.methodSignature())}};
}

QString CppTypeToLuau(const QString& nativeType)
{
    static const QHash<QString, QString> kLuauTypes = {
        {"QString", "string"},    {"QByteArray", "string"}, {"bool", "boolean"},  {"int", "number"},
        {"uint", "number"},       {"long", "number"},       {"ulong", "number"},  {"long long", "number"},
        {"ulong long", "number"}, {"short", "number"},      {"ushort", "number"}, {"char", "number"},
        {"uchar", "number"},      {"double", "number"},     {"float", "number"},  {"void", "()"},
    };
    // A type not in the table comes back as it is, which lets names of registered types and Luau
    // types stand in metadata. The match is exact, so "const QString&" would not become string.
    return kLuauTypes.value(nativeType, nativeType);
}

QString MethodReturnType(const QMetaMethod& method)
{
    const char* name = method.typeName();
    // A method without a type name gives an empty string.
    return name ? QString::fromUtf8(name) : QString();
}

} // namespace hx::scripting
