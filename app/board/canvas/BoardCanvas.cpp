#include "app/board/canvas/BoardCanvas.h"

#include "app/board/canvas/BoardCanvasSelf.h"
#include "app/board/canvas/drop/AudioDragAndDropHandler.h"
#include "app/board/canvas/drop/FolderDragAndDropHandler.h"
#include "app/board/canvas/drop/ImageDragAndDropHandler.h"
#include "app/board/canvas/drop/VideoDragAndDropHandler.h"
#include "app/board/canvas/drop/WebLinkDragAndDropHandler.h"
#include "app/board/canvas/drop/YtdlpUrlDragAndDropHandler.h"
#include "app/board/canvas/import/ImportRun.h"
#include "app/board/canvas/media/VoiceMemoController.h"
#include "app/canvas/dragdrop/DragAndDropManager.h"
#include "app/canvas/statemachine/CanvasStateMachine.h"
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/BaseRectItem.h"
#include "app/projects/ContentFileUtils.h"
#include "app/projects/Project.h"
#include "framework/input/HotbarConfig.h"
#include "framework/input/InputManager.h"
#include "framework/settings/UserPreferences.h"

#include <QDir>
#include <QMetaMethod>
#include <QTimer>
#include <QUndoStack>

#include <utility>

BoardCanvas::BoardCanvas(hx::ui::UserPreferences* preferences, QUndoGroup* undoGroup, QWidget* parent)
    : Canvas(preferences, undoGroup, parent)
    , m_self(std::make_unique<Self>())
{
    using hx::ui::widgets::HotbarConfig;
    RegisterDropHandlers();
    connect(this, &Canvas::propertiesWidgetCreated, this, &BoardCanvas::ConnectPropertiesPanel);
    connect(HotbarConfig::Get(), &HotbarConfig::configChanged, this, &BoardCanvas::ConfigureTopBar);
    if (hx::input::InputManager* input = hx::input::InputManager::Get())
        connect(input, &hx::input::InputManager::registrationChanged, this, &BoardCanvas::FollowHotbarAction);
    // The corners of the top bar's buttons show the slots' keys. A bar not built yet waits for the actions to be made.
    connect(preferences, &hx::ui::UserPreferences::settingChanged, this,
            [this](const QString& category, const QString& key) {
                if (HotbarConfig::Get()->IsSlotKeySetting(category, key) && !GetTopToolbar()->actions().isEmpty())
                    ConfigureTopBar();
            });
    connect(GetUndoStack(), &QUndoStack::indexChanged, this, [this] { m_self->contentFileNamesInUse.reset(); });
    // Typing is left otherwise than by its own end when a tool, a menu entry or a script takes the board to another
    // state. The editor then stayed open, and what was typed changed the board with no undo step.
    connect(GetStateMachine(), &CanvasStateMachine::stateChanged, this,
            [this, typing = false](const QString& state) mutable {
                if (std::exchange(typing, state == stateids::TEXT_EDITING) && state != stateids::TEXT_EDITING) {
                    CommitAllTextItemsEditing(/*spareUnderMouse=*/false);
                    CommitAllGroupLabelsEditing(/*spareUnderMouse=*/false);
                }
            });
}

BoardCanvas::~BoardCanvas()
{
    qDebug("~BoardCanvas()");
    // The canvas's own actions, and those of its children, leave the registry as the bases destroy them.
    if (hx::input::InputManager* input = hx::input::InputManager::Get())
        disconnect(input, nullptr, this, nullptr);
    delete std::exchange(m_self->voiceMemos, nullptr);
    // Nobody is to hear of the board being emptied. QObject's own signals stay connected: Qt relies on destroyed().
    for (int index = QObject::staticMetaObject.methodCount(); index < staticMetaObject.methodCount(); ++index) {
        if (const QMetaMethod method = staticMetaObject.method(index); method.methodType() == QMetaMethod::Signal)
            disconnect(this, method, nullptr, QMetaMethod());
    }
}

const QObject* BoardCanvas::BoardJobs() const
{
    return m_self->boardJobs.get();
}

void BoardCanvas::EndBoardJobs()
{
    m_self->boardJobs = std::make_unique<QObject>();
}

bool BoardCanvas::IsImporting() const
{
    return !m_self->imports.isEmpty();
}

void BoardCanvas::RegisterDropHandlers()
{
    // Of two handlers that support the same data, the earlier one gets it.
    DragAndDropManager* manager = GetDragAndDropManager();
    manager->registerHandler(new ImageDragAndDropHandler(this));
    manager->registerHandler(new VideoDragAndDropHandler(this));
    manager->registerHandler(new AudioDragAndDropHandler(this));
    manager->registerHandler(new FolderDragAndDropHandler(this));
    manager->registerHandler(new YtdlpUrlDragAndDropHandler(this));
    manager->registerHandler(new WebLinkDragAndDropHandler(this));
}

void BoardCanvas::SetProject(const Project& project)
{
    m_self->project = project;
    m_self->projectGiven = true;
    SetContentFolder(project.IsValid() ? project.GetContentFolder() : QDir(QString()));
}

const Project* BoardCanvas::EffectiveProject() const
{
    return m_self->projectGiven || m_self->project.IsValid() ? &m_self->project : Project::GetCurrent();
}

QDir BoardCanvas::EffectiveContentFolder() const
{
    if (const QDir folder = GetContentFolder(); contentfileutils::HasContentFolder(folder) && !folder.isEmpty())
        return folder;
    const Project* project = EffectiveProject();
    return project->IsValid() ? project->GetContentFolder() : QDir(QString());
}

QDir BoardCanvas::WritableContentFolder() const
{
    const QDir folder = EffectiveContentFolder();
    return contentfileutils::HasContentFolder(folder) && folder.mkpath(QStringLiteral(".")) ? folder
                                                                                            : GetProgramCacheFolder();
}

QDir BoardCanvas::GetWritableContentFolder() const
{
    return WritableContentFolder();
}

QList<QFileInfo> BoardCanvas::FilesInUse() const
{
    const QDir content = WritableContentFolder();
    QList<QFileInfo> files;
    for (const QString& path : PathsInUse()) {
        if (!path.isEmpty())
            files.append(QFileInfo(content, path));
    }
    return files;
}

QSet<QString> BoardCanvas::ContentFileNamesInUse() const
{
    if (m_self->contentFileNamesInUse)
        return *m_self->contentFileNamesInUse;

    const QSet<QString> names = Canvas::ContentFileNamesInUse();
    m_self->contentFileNamesInUse = names;
    QTimer::singleShot(0, this, [this] {
        if (!m_self->contentFileNamesHeld)
            m_self->contentFileNamesInUse.reset();
    });
    return names;
}

void BoardCanvas::Translate()
{
    GetStateMachine()->Translate();
    // The top bar's buttons took their texts when it was built. One not built yet waits for the actions to be made,
    // which asking for them here would do early.
    if (!GetTopToolbar()->actions().isEmpty())
        ConfigureTopBar();
}

QSharedPointer<BaseRectItem> BoardCanvas::AddSelectedItem(const QUuid& uid, const QJsonObject& record)
{
    if (IsReadOnly())
        return {};
    PushCommand(new AddItemToCanvasCommand(this, uid, record, /*select=*/true));
    return GetItemByUuid(uid).lock();
}
