#pragma once

#include "framework/ui/theme/UiEnums.h"

#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QVBoxLayout;

namespace hx::ui::components {
class Button;
}

namespace hx::ui::widgets {

/// The themed dialog for every question, report and short input. It dims its parent while it is open.
///
/// Every standard button accepts the dialog: ask `GetResult()` which one it was. The modal functions give `NoButton`
/// after Escape, and when the dialog was destroyed with its parent while it ran.
///
/// Return presses the default button, which alone is drawn as the primary one. When the default is not among the
/// buttons shown, the first one that backs out (Cancel, No, Close; never Discard) takes its place.
class MessageBoxDialog : public QDialog
{
    Q_OBJECT

public:
    using StandardButton = QMessageBox::StandardButton;
    using StandardButtons = QMessageBox::StandardButtons;
    /// Fills the body: `content` is the parent for new widgets, `layout` the place for them.
    using ContentCallback = std::function<void(QWidget* content, QVBoxLayout* layout)>;
    using ConfigureCallback = std::function<void(MessageBoxDialog*)>;

    class Builder;

    explicit MessageBoxDialog(QWidget* parent = nullptr);
    ~MessageBoxDialog() override;

    // Ready-made modal boxes. `parent` may be null.
    static StandardButton Question(QWidget* parent, const QString& title, const QString& text,
                                   StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                   StandardButton defaultButton = QMessageBox::NoButton,
                                   const ConfigureCallback& configure = {});
    static StandardButton Info(QWidget* parent, const QString& title, const QString& text,
                               StandardButtons buttons = QMessageBox::Ok,
                               StandardButton defaultButton = QMessageBox::Ok);
    static StandardButton Warning(QWidget* parent, const QString& title, const QString& text,
                                  StandardButtons buttons = QMessageBox::Ok,
                                  StandardButton defaultButton = QMessageBox::Ok);
    static StandardButton Error(QWidget* parent, const QString& title, const QString& text,
                                StandardButtons buttons = QMessageBox::Ok,
                                StandardButton defaultButton = QMessageBox::Ok);

    /// Gives the edited text whichever button closed the box.
    static std::pair<QString, StandardButton> GetText(QWidget* parent, const QString& title, const QString& label,
                                                      const QString& text = {});
    /// Both give a number within the range after OK, and `value` otherwise.
    static std::pair<qint64, StandardButton> GetIntLineEdit(QWidget* parent, const QString& title, const QString& label,
                                                            qint64 value, qint64 minimum, qint64 maximum);
    static std::pair<int, StandardButton> GetIntSlider(QWidget* parent, const QString& title, int value, int minimum,
                                                       int maximum);

    // Title and body
    void SetTitleIcon(const QString& svgPath);
    void SetTitle(const QString& title);
    QString Title() const;
    /// Shows only while the body is the standard message.
    void SetText(const QString& text);
    /// Replaces the body with what `callback` builds.
    void RebuildWithExternalDelegate(const ContentCallback& callback);
    /// `widget` takes the focus when the dialog shows.
    void SetFocusWidget(QWidget* widget);

    // The panel's own layout, whose items are the title row, the body and the button row.
    void addWidget(QWidget* widget, int stretch = 0, Qt::Alignment alignment = {});
    void insertWidget(QWidget* widget, int index, int stretch = 0, Qt::Alignment alignment = {});
    void addSpacing(int size);

    // These three rebuild the button row, which discards what was set on single buttons.
    void SetStandardButtons(StandardButtons buttons);
    void SetDefaultButton(StandardButton button);
    /// `order` is given with the affirmative button first.
    void SetButtonOrder(const QList<StandardButton>& order);

    // Single buttons; those that are not shown are ignored.
    void SetButtonText(StandardButton button, const QString& text);
    void SetButtonIcon(StandardButton button, const QIcon& icon);
    void SetButtonRole(StandardButton button, ERole role);
    components::Button* GetButton(StandardButton button) const;

    // Moving and resizing
    void SetHeaderDragHeight(int height);
    void MakeResizable(bool resizable = true);
    /// The size to open at, kept when the content is built anew, which otherwise starts from the size of a short
    /// message. Bounded by the screen.
    void SetInitialSize(const QSize& size);

    // Outcome
    StandardButton GetResult() const;
    /// The text of the input field, or the slider's value once it was moved.
    QVariant GetInputResult() const;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildContentForTextInput(const QString& label, const QString& text, const QString& validatorPattern);
    void BuildContentForIntSliderInput(int value, int minimum, int maximum);

    struct Self;
    std::unique_ptr<Self> m_self;
};

/// Puts a message box together in one chain of calls. It never deletes the dialog, so the widgets of a custom body can
/// still be read after `exec()`.
class MessageBoxDialog::Builder
{
public:
    explicit Builder(QWidget* parent = nullptr);

    Builder& withTitleIcon(const QString& svgPath);
    Builder& withTitle(const QString& title);
    Builder& withText(const QString& text);
    Builder& withButtons(StandardButtons buttons);
    Builder& withDefaultButton(StandardButton button);
    Builder& withButtonText(StandardButton button, const QString& text);
    Builder& withButtonIcon(StandardButton button, const QIcon& icon);
    Builder& withButtonRole(StandardButton button, ERole role);
    Builder& withHeaderDragHeight(int height);
    Builder& resizable(bool resizable = true);

    // The body. Custom content wins over a text input, and a text input over a slider.
    Builder& withCustomContent(ContentCallback callback);
    Builder& withTextInput(const QString& label, const QString& text = {}, const QString& validatorPattern = {});
    Builder& withIntSliderInput(int value, int minimum, int maximum);

    MessageBoxDialog* build();
    StandardButton exec();
    std::pair<QString, StandardButton> execAndGetText();

private:
    struct TextInput {
        QString label;
        QString text;
        QString validatorPattern;
    };
    struct SliderInput {
        int value;
        int minimum;
        int maximum;
    };

    QPointer<MessageBoxDialog> m_dialog;
    ContentCallback m_content;
    std::optional<TextInput> m_textInput;
    std::optional<SliderInput> m_sliderInput;
    QHash<StandardButton, QString> m_buttonTexts;
    QHash<StandardButton, QIcon> m_buttonIcons;
    QHash<StandardButton, ERole> m_buttonRoles;
};

} // namespace hx::ui::widgets
