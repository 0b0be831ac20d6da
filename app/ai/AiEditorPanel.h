#pragma once

#include "framework/ui/components/containers/PanelWithHeader.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPixmap>
#include <QString>

#include <memory>

struct AiModelInfo;
class QVBoxLayout;

namespace ai_form {
struct AiFormField;
}

/// The floating panel in which the user sets up one AI edit: the model, the prompt, one strip of media for each media
/// input of the model, the model's other parameters (the optional ones in a popup) and Run.
///
/// Run checks that every required input is filled, and that no attached file would be left out of the request;
/// what is missing has its title coloured, otherwise `runRequested` carries the request's input object and the panel
/// hides. It is refilled with `Setup` for every edit; closing only hides it.
class AiEditorPanel : public hx::ui::components::PanelWithHeader
{
    Q_OBJECT

public:
    AiEditorPanel(const QList<AiModelInfo>& models, const QList<QString>& imagePaths,
                  const QHash<QString, QPixmap>& thumbnails, const QString& presetModelId, QWidget* parent = nullptr);
    ~AiEditorPanel() override;

    /// Rebuilds the panel for a new edit; nothing of the previous one stays. An unknown preset selects the first model.
    void Setup(const QList<AiModelInfo>& models, const QList<QString>& imagePaths,
               const QHash<QString, QPixmap>& thumbnails, const QString& presetModelId);
    QString SelectedModelId() const;
    /// The inference request's body for the current form.
    QJsonObject BuildInput() const;

signals:
    void runRequested(const QString& modelId, const QJsonObject& input);

public slots:
    void OnModelChanged(int index);
    void ResetOptionalFields();

protected:
    void changeEvent(QEvent* event) override;

private:
    /// Sets the panel's own texts; the model's come from the platform as they are.
    void Translate();
    void OnRunRequested();
    void RebuildForm(const AiModelInfo& model);
    void UpdateModelInfo(int index);
    void InsertMediaWidgets(const AiModelInfo& model, const QJsonObject& properties,
                            const QList<QString>& requiredNames);
    void InsertFormField(QVBoxLayout* layout, const ai_form::AiFormField& field);
    void ShowAdditionalPopup();
    void ShowMediaLimit(const QString& message);

    struct Self;
    std::unique_ptr<Self> m_self;
};
