/*
 * Checks the order in which the registry starts, closes, stops and deletes subsystems. Test
 * subsystems append each step to one shared journal, and the tests compare the whole journal as
 * text, so an extra or misplaced step fails too.
 */
#include "app/shell/subsystems/SubsystemRegistry.h"

#include "tests/support/Testing.h"

#include <memory>

namespace {

/// Writes each step of its life into a shared journal.
template <typename Base, char Name>
class Journalled : public Base
{
public:
    Journalled(QStringList* journal, QObject* parent)
        : Base(parent)
        , m_journal(journal)
    {
        // One signal serves both directions, so the state at that moment decides the word. The
        // base class is a template parameter, hence the explicit this.
        this->connect(this, &Base::initializedChanged, [this] { Note(this->IsInitialized() ? "start" : "stop"); });
    }
    ~Journalled() override { Note("delete"); }

    QString GetSubsystemName() const override { return QChar(Name); }

protected:
    void Note(const QString& step) { m_journal->append(step + ' ' + Name); }

private:
    QStringList* m_journal;
};

template <char Name>
class ProjectService : public Journalled<ProjectSubsystem, Name>
{
public:
    using Journalled<ProjectSubsystem, Name>::Journalled;
    void OnProjectClosing() override { this->Note("closing"); }
};

using AppService = Journalled<AppSubsystem, 'x'>;

} // namespace

TEST(SubsystemRegistry, StopsEveryProjectSubsystemBeforeDeletingAny)
{
    // Declared before the registry and so destroyed after it: the subsystems still write "delete"
    // while the registry goes.
    QStringList journal;
    SubsystemRegistry registry;
    auto* app = registry.RegisterAppSubsystem<AppService>(&journal);
    auto* first = registry.RegisterProjectSubsystem<ProjectService<'a'>>(&journal);
    EXPECT_EQ(registry.GetProjectSubsystem<ProjectService<'b'>>(), nullptr);
    registry.RegisterProjectSubsystem<ProjectService<'b'>>(&journal);
    EXPECT_EQ(registry.GetProjectSubsystem<ProjectService<'a'>>(), first);

    // At this signal the registry no longer finds the subsystems, yet the journal shows that they
    // are deleted only afterwards.
    QObject::connect(&registry, &SubsystemRegistry::projectSubsystemsCleared, [&] {
        journal.append("cleared");
        EXPECT_EQ(registry.GetProjectSubsystem<ProjectService<'a'>>(), nullptr);
    });
    registry.ClearProjectSubsystems();

    EXPECT_EQ(journal.join(", "), "start x, start a, start b, closing a, stop a, closing b, stop b, cleared, "
                                  "delete a, delete b");
    EXPECT_EQ(registry.GetAppSubsystem<AppService>(), app);
}

TEST(SubsystemRegistry, EndsReplacedSubsystemsAndApplicationSubsystemsLast)
{
    QStringList journal;
    auto registry = std::make_unique<SubsystemRegistry>();
    registry->RegisterAppSubsystem<AppService>(&journal)->Initialize();
    registry->RegisterProjectSubsystem<ProjectService<'a'>>(&journal);
    // Registering the same type again closes, stops and deletes the first one before the new one
    // starts.
    registry->RegisterProjectSubsystem<ProjectService<'a'>>(&journal);
    // Ends the registry while the journal can still be read.
    registry.reset();

    EXPECT_EQ(journal.join(", "), "start x, start a, closing a, stop a, delete a, "
                                  "start a, closing a, stop a, delete a, stop x, delete x");
}
