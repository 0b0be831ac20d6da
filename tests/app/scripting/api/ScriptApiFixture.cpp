/*
 * Drives the scripting service as a script's caller would: Eval and ErrorOf both go through Run,
 * then check that the outcome succeeded or failed and hand back its value or its error text. The
 * option builders start from ConsoleRun and change only what sets another caller apart. Log
 * messages gather in one list for the fixture's whole life, across runs.
 */
#include "tests/app/scripting/api/ScriptApiFixture.h"

#include "app/items/BaseRectItem.h"
#include "app/shell/factories/ItemFactory.h"

#include <QRegularExpression>

#include "framework/scripting/ScriptLog.h"

namespace test {

using tessary::scripting::ScriptRunOptions;
using tessary::scripting::ScriptRunOutcome;

ScriptApiFixture::ScriptApiFixture()
{
    ItemFactory::Get()->RegisterItemType<BaseRectItem>();
    service.Initialize();
    QObject::connect(&service, &tessary::scripting::ScriptingService::scriptLog, &service,
                     [this](const QString&, int level, const QString& message) {
                         m_log.append({level, message});
                     });
    window.NewBoard();
}

QStringList ScriptApiFixture::LogLines(bool errorsOnly) const
{
    QStringList lines;
    for (const auto& [level, message] : m_log) {
        if (!errorsOnly || level == int(hx::scripting::ScriptLogLevel::Error))
            lines << message;
    }
    return lines;
}

ScriptApiFixture::~ScriptApiFixture()
{
    // Runs before the members are destroyed, so a line logged during shutdown still finds m_log
    // alive.
    service.Deinitialize();
}

ScriptRunOptions ScriptApiFixture::ConsoleRun()
{
    ScriptRunOptions options;
    options.name = "test";
    options.showConsoleOnError = false;
    return options;
}

ScriptRunOptions ScriptApiFixture::ReadOnlyRun()
{
    ScriptRunOptions options = ConsoleRun();
    options.allowSceneWrite = false;
    return options;
}

ScriptRunOptions ScriptApiFixture::PluginRun(bool mayWrite)
{
    ScriptRunOptions options = ConsoleRun();
    // The id is fixed, so separate runs count as one plug-in: a subscription made in one can be
    // ended in the next.
    options.pluginId = "test.plugin";
    options.ephemeral = false;
    options.allowSceneWrite = mayWrite;
    return options;
}

ScriptRunOutcome ScriptApiFixture::Run(const QString& source, const ScriptRunOptions& options)
{
    return service.RunSource(source, options);
}

QJsonValue ScriptApiFixture::Eval(const QString& source, const ScriptRunOptions& options)
{
    const ScriptRunOutcome outcome = Run(source, options);
    // Not fatal: after a failure the test goes on with whatever value the outcome holds.
    EXPECT_TRUE(outcome.ok) << outcome.traceback << "\nin: " << source;
    return outcome.value;
}

QString ScriptApiFixture::ErrorOf(const QString& source, const ScriptRunOptions& options)
{
    const ScriptRunOutcome outcome = Run(source, options);
    EXPECT_FALSE(outcome.ok) << "ran: " << source;
    // Anchored, so only the leading location goes: "test:1: Board is read-only" becomes "Board is
    // read-only", and a message without one stays whole.
    static const QRegularExpression kLocation(R"(^[^:]*:\d+: )");
    return QString(outcome.error).remove(kLocation);
}

BaseRectItem* ScriptApiFixture::AddBox(const QPointF& scenePos, const QSizeF& size)
{
    const auto item = QSharedPointer<BaseRectItem>::create();
    item->SetWidth(float(size.width()));
    item->SetHeight(float(size.height()));
    item->SetItemTransform(QTransform::fromTranslate(scenePos.x(), scenePos.y()));
    ActiveCanvas().AddItem(item);
    // The local share ends here, so the pointer is good only while the canvas keeps the item.
    return item.data();
}

QString ScriptApiFixture::HandleOf(const BaseRectItem* item)
{
    return QStringLiteral("tessary.items.get('%1')").arg(item->GetUID().toString(QUuid::WithoutBraces));
}

} // namespace test
