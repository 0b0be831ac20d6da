/*
 * Pins down what LuaTypeRegistry stores about types and free functions, and the two texts it
 * produces from that: JSON and Luau type definitions. Types enter either by hand through
 * RegisterValueType or from a Qt meta-object through Register, and both are looked up by their Lua
 * name. The expected texts are compared literally, so a change in spacing, order or punctuation of
 * the output fails here. One test reads the same exports through ScriptEngine, and the last covers
 * the type name mapping alone.
 */
#include "framework/scripting/LuaTypeRegistry.h"
#include "framework/scripting/ScriptEngine.h"
#include "tests/framework/scripting/TestTypes.h"

#include "tests/framework/scripting/ScriptTesting.h"
#include "tests/support/Testing.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using namespace hx::scripting;

TEST(LuaTypeRegistry, DescribesNothingWhenEmpty)
{
    const LuaTypeRegistry registry;
    // Both keys are present even when there is nothing to list, so a reader need not test for
    // them.
    EXPECT_EQ(test::JsonText(registry.ToJson()), R"({"functions":[],"types":[]})");
    EXPECT_EQ(registry.ToLuauTypeDefinitions(), "-- Auto-generated Luau type definitions\n\n");
    EXPECT_EQ(registry.Find("QPoint"), nullptr);
}

TEST(LuaTypeRegistry, KeepsTheFirstDescriptionOfAName)
{
    LuaTypeRegistry registry;
    registry.RegisterValueType("QPoint", "QPoint", {{"x", "int"}}, {}, {});
    // Neither this call nor the meta-object registration after it changes the entry: "x" stays the
    // only property, and "y" and "z" are not merged in.
    registry.RegisterValueType("QPoint", "QPoint", {{"y", "int"}, {"z", "int"}}, {}, {});
    registry.Register(&test::ScriptDerived::staticMetaObject, "QPoint");
    ASSERT_NE(registry.Find("QPoint"), nullptr);
    EXPECT_EQ(registry.Find("QPoint")->properties, (NamedTypeList{{"x", "int"}}));

    // Constructors follow the opposite rule to descriptions: a later call replaces the whole list.
    // The overload taking "a" is gone afterwards, leaving one taking "b" and one without
    // parameters.
    registry.RegisterConstructor("QPoint", {{{"a", "int"}}});
    registry.RegisterConstructor("QPoint", {{{"b", "int"}}, {}});
    EXPECT_EQ(registry.Find("QPoint")->constructors, (QList<NamedTypeList>{{{"b", "int"}}, {}}));
    // Constructors attach only to a type that is already registered, so the type has to come
    // first.
    registry.RegisterConstructor("Unknown", {{}});
    EXPECT_EQ(registry.Find("Unknown"), nullptr);

    // An empty class name falls back to the Lua name.
    registry.RegisterValueType("Plain", "");
    EXPECT_EQ(registry.Find("Plain")->className, "Plain");
}

TEST(LuaTypeRegistry, DescribesAQObjectClassByItsOwnMembers)
{
    LuaTypeRegistry registry;
    registry.Register(&test::ScriptDerived::staticMetaObject, "Derived");
    const TypeMetadata* type = registry.Find("Derived");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->className, "test::ScriptDerived");
    // Inherited members are left out: objectName, which every QObject has, is not listed here, nor
    // is deleteLater among the methods below.
    EXPECT_EQ(type->properties, (NamedTypeList{{"name", "QString"}}));
    QStringList methods;
    for (const QMetaMethod& method : type->methods)
        methods.append(QString::fromUtf8(method.methodSignature()));
    EXPECT_EQ(methods, (QStringList{"publicSlot(QString)", "nothing()", "scale(int,double)"}));
    // Signals are kept apart from the methods, and neither the JSON nor the Luau text below
    // mentions them.
    ASSERT_EQ(type->signalMethods.size(), 1);
    // Two keys may share a value: "Alias" repeats the 1 of "First" and both stay, in order of
    // declaration.
    EXPECT_EQ(type->enums, (QList<QPair<QString, int>>{{"First", 1}, {"Second", 2}, {"Alias", 1}}));

    const QJsonObject json = registry.ToJson()["types"].toArray().at(0).toObject();
    // QJsonObject keeps its keys sorted, which is why "class" comes first and "properties" last
    // whatever the order of insertion.
    EXPECT_EQ(test::JsonText(json),
              R"({"class":"test::ScriptDerived","enums":[{"key":"First","value":1},{"key":"Second","value":2},)"
              R"({"key":"Alias","value":1}],"lua_name":"Derived","methods":[{"name":"publicSlot","signature":)"
              R"j("publicSlot(QString)"},{"name":"nothing","signature":"nothing()"},{"name":"scale","signature":)j"
              R"j("scale(int,double)"}],"properties":[{"name":"name","type":"QString"}]})j");

    // The first parameter of scale has no name in the meta-object, so it is written as arg1 after
    // its position, while factor keeps its own. The declared constructor takes an optional parent,
    // which value types do not have.
    EXPECT_EQ(registry.ToLuauTypeDefinitions(), "-- Auto-generated Luau type definitions\n\n"
                                                "export type Derived = {\n"
                                                "    name: string,\n"
                                                "    publicSlot: (self: Derived, text: string) -> (),\n"
                                                "    nothing: (self: Derived) -> (),\n"
                                                "    scale: (self: Derived, arg1: number, factor: number) -> number,\n"
                                                "}\n\n"
                                                "declare Derived: ((parent: any?) -> Derived)\n\n");
}

TEST(LuaTypeRegistry, WritesFreeFunctionsByNamespace)
{
    LuaTypeRegistry registry;
    registry.RegisterFunction("Geometry", {"area", {{"w", "double"}, {"h", "double"}}, "double"});
    registry.RegisterFunction("Geometry", {"name", {}, "QString"});
    registry.RegisterFunction("Alpha", {"ping", {}, "void"});
    // Namespaces come out sorted: Alpha leads although it was registered last.
    EXPECT_EQ(test::JsonText(registry.ToJson()),
              R"({"functions":[{"name":"ping","namespace":"Alpha","params":[],"return":"void"},)"
              R"({"name":"area","namespace":"Geometry","params":[{"name":"w","type":"double"},)"
              R"({"name":"h","type":"double"}],"return":"double"},)"
              R"({"name":"name","namespace":"Geometry","params":[],"return":"QString"}],"types":[]})");
    // Each namespace becomes a table type with the suffix Def and a global whose name starts in
    // lower case, so scripts reach GeometryDef as geometry. Unlike in the exported types, no comma
    // follows the last member.
    EXPECT_EQ(registry.ToLuauTypeDefinitions(), "-- Auto-generated Luau type definitions\n\n"
                                                "type AlphaDef = {\n"
                                                "    ping: () -> ()\n"
                                                "}\n"
                                                "declare alpha: AlphaDef\n\n"
                                                "type GeometryDef = {\n"
                                                "    area: (w: number, h: number) -> number,\n"
                                                "    name: () -> string\n"
                                                "}\n"
                                                "declare geometry: GeometryDef\n\n");
}

TEST(LuaTypeRegistry, ExportsTheEnginesValueTypes)
{
    const ScriptEngine engine;
    const QJsonObject json = QJsonDocument::fromJson(engine.ExportTypeMetadataJson().toUtf8()).object();
    QStringList names;
    for (const QJsonValue& type : json["types"].toArray())
        names.append(type["lua_name"].toString());
    // The order matters beyond this line: index 3 below picks QSize, and the definitions are
    // expected to open with QColor and close with QSize.
    EXPECT_EQ(names, (QStringList{"QColor", "QPoint", "QRect", "QSize"}));
    EXPECT_EQ(json["functions"].toArray().size(), 0);
    // Methods of value types carry params and a return_type, where those read from a meta-object
    // carry a single signature string.
    EXPECT_EQ(test::JsonText(json["types"].toArray().at(3).toObject()),
              R"({"class":"QSize","enums":[],"lua_name":"QSize","methods":[)"
              R"({"name":"isValid","params":[],"return_type":"bool"},)"
              R"({"name":"isEmpty","params":[],"return_type":"bool"},)"
              R"({"name":"isNull","params":[],"return_type":"bool"}],)"
              R"("properties":[{"name":"width","type":"int"},{"name":"height","type":"int"}]})");

    const QString definitions = engine.ExportTypeDefinitions();
    EXPECT_TRUE(definitions.startsWith("-- Auto-generated Luau type definitions\n\nexport type QColor = {\n"));
    EXPECT_TRUE(definitions.contains("export type QPoint = {\n"
                                     "    x: number,\n"
                                     "    y: number,\n"
                                     "    manhattanLength: (self: QPoint) -> number,\n"
                                     "}\n\n"
                                     "declare QPoint: ((x: number, y: number) -> QPoint)\n\n"));
    // Several constructors are joined with &, Luau's notation for an overloaded function: here one
    // with and one without alpha.
    EXPECT_TRUE(definitions.contains("    toHsl: (self: QColor) -> QColor,\n}\n\n"
                                     "declare QColor: ((r: number, g: number, b: number) -> QColor) & "
                                     "((r: number, g: number, b: number, a: number) -> QColor)\n\n"));
    EXPECT_TRUE(definitions.contains("    united: (self: QRect, other: QRect) -> QRect,\n"));
    EXPECT_TRUE(definitions.endsWith("declare QSize: ((width: number, height: number) -> QSize)\n\n"));
}

TEST(LuaTypeRegistry, MapsNativeTypeNamesToLuau)
{
    // Names without a mapping pass through unchanged, including the empty one and a type marked
    // optional with a question mark. Matching is case-sensitive, so "Int" stays as it is.
    const struct {
        const char* native;
        const char* luau;
    } cases[] = {
        {"QString", "string"},
        {"QByteArray", "string"},
        {"bool", "boolean"},
        {"ulong long", "number"},
        {"float", "number"},
        {"void", "()"},
        {"QVariant", "QVariant"},
        {"QStringList", "QStringList"},
        {"QObject?", "QObject?"},
        {"Int", "Int"},
        {"", ""},
    };
    for (const auto& [native, luau] : cases)
        EXPECT_EQ(CppTypeToLuau(native), luau) << native;
}

} // namespace
