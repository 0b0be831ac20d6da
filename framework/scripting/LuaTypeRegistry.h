#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMetaMethod>
#include <QPair>
#include <QString>

struct QMetaObject;

namespace hx::scripting {

/// A parameter or property: its name and its native type name, spelled as Qt's meta-type system spells it ("int",
/// "QString", a class name).
using NamedType = QPair<QByteArray, QByteArray>;
using NamedTypeList = QList<NamedType>;

/// One method of a value type, or one free function. The receiver of a method is not among `params`.
struct ValueMethodInfo {
    QByteArray name;
    NamedTypeList params;
    QByteArray returnType = "void";
};

/// What a script engine tells about one exposed type: a `QObject` class described by its meta-object, or a value type
/// described member by member.
struct TypeMetadata {
    QString className;
    QString luaName;
    NamedTypeList properties;
    /// Public plain methods and slots of the class itself.
    QList<QMetaMethod> methods;
    /// Public signals of the class itself; neither export writes them.
    QList<QMetaMethod> signalMethods;
    /// Every key of every enumerator, those of base classes included, in one list.
    QList<QPair<QString, int>> enums;
    QList<ValueMethodInfo> valueMethods;
    /// Constructor overloads, each given by its parameters.
    QList<NamedTypeList> constructors;
};

/// The catalogue of what a script engine exposes to Luau: descriptions only, the binding is made elsewhere. A name
/// keeps its first description: registering it again changes nothing, except that `RegisterConstructor` replaces
/// the constructor list. Use it from the thread of its engine.
class LuaTypeRegistry
{
public:
    [[nodiscard]] static TypeMetadata BuildMetadata(const QMetaObject* meta, const QString& luaName);

    /// A `QObject` class, with one constructor that takes "parent" of type "any?".
    void Register(const QMetaObject* meta, const QString& luaName);
    /// Does nothing for a name that is not registered.
    void RegisterConstructor(const QString& luaName, const QList<NamedTypeList>& overloads);
    /// An empty `nativeName` stands for `luaName`.
    void RegisterValueType(const QString& luaName, const QString& nativeName);
    void RegisterValueType(const QString& luaName, const QString& nativeName, const NamedTypeList& properties,
                           const QList<ValueMethodInfo>& methods, const QList<NamedTypeList>& constructors);
    void RegisterFunction(const QString& nameSpace, const ValueMethodInfo& function);

    /// Null for a name that is not registered; valid until the next registration.
    [[nodiscard]] const TypeMetadata* Find(const QString& luaName) const;

    /// {"types": [...], "functions": [...]}, types and namespaces by name.
    [[nodiscard]] QJsonObject ToJson() const;
    /// Luau type definitions: an exported table type per type, a `declare` of the constructors of each type that has
    /// some, and a table type with a `declare` per namespace of free functions.
    [[nodiscard]] QString ToLuauTypeDefinitions() const;

private:
    QHash<QString, TypeMetadata> m_types;
    QHash<QString, QList<ValueMethodInfo>> m_functions;
};

/// {"name", "signature"} of one meta-object method.
[[nodiscard]] QJsonObject MethodToJsonObject(const QMetaMethod& method);

/// The Luau name of a native type name ("QString" gives "string", "int" "number", "void" "()"); names it does not
/// know pass unchanged. Compares the whole name exactly.
[[nodiscard]] QString CppTypeToLuau(const QString& nativeType);

/// The return type name of a meta-object method; empty when the meta-object reports none.
[[nodiscard]] QString MethodReturnType(const QMetaMethod& method);

} // namespace hx::scripting
